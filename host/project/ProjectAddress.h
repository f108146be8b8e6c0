#pragma once

#include <QString>
#include <QUrl>

namespace schedules::host {

/// Where a project is: in a file, or in a database on a server.
class ProjectAddress
{
public:
    /// A path, or "postgresql://user[:password]@host[:port]/database". Throws `HostError` for an address of that kind
    /// that lacks its host or its database, and for an empty text.
    explicit ProjectAddress(const QString& text);

    bool OnServer() const { return !m_url.isEmpty(); }

    /// The absolute path; empty for one on a server.
    const QString& File() const { return m_file; }
    const QUrl& Url() const { return m_url; }

    /// The address without a password; what opens it again, when the server asks for none.
    QString Text() const;

    /// The name of the file or of the database, for titles.
    QString Name() const;

private:
    QString m_file;
    QUrl m_url;
};

/// An address on a server with another password.
QString WithPassword(const QString& address, const QString& password);

/// Whether a text that somebody gave is the address of a project: one on a server, a file whose name ends in
/// ".schedules", or any other file that begins as databases do.
bool NamesProject(const QString& text);

} // namespace schedules::host
