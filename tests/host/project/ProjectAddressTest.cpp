#include "StoredProject.h"

#include <QDir>
#include <QFile>

namespace schedules::host::testing {

TEST(ProjectAddress, OfAFileIsItsAbsolutePath)
{
    const ProjectAddress address("a/../plant.schedules");
    EXPECT_FALSE(address.OnServer());
    EXPECT_EQ(address.File(), QDir::current().filePath("plant.schedules"));
    EXPECT_EQ(address.Text(), address.File());
    EXPECT_EQ(address.Name(), "plant.schedules");
}

TEST(ProjectAddress, OnAServerHasADatabase)
{
    const ProjectAddress address("postgresql://me@db.example.org:5433/north%20plant");
    EXPECT_TRUE(address.OnServer());
    EXPECT_EQ(address.File(), "");
    EXPECT_EQ(address.Url().host(), "db.example.org");
    EXPECT_EQ(address.Url().port(), 5433);
    EXPECT_EQ(address.Name(), "north plant");
    EXPECT_EQ(ProjectAddress(address.Text()).Url(), address.Url());
}

TEST(ProjectAddress, IsToldWithoutThePassword)
{
    EXPECT_EQ(ProjectAddress("PostgreSQL://me:secret@host/plant").Text(), "postgresql://me@host/plant");
    EXPECT_EQ(ProjectAddress("postgresql://me:secret@host/plant").Url().password(), "secret");
}

TEST(ProjectAddress, WithoutHostOrDatabaseFailsWithoutTellingThePassword)
{
    for (const char* text :
         {"postgresql://me:secret@host", "postgresql://me:secret@host/", "postgresql:///plant", "postgresql://",
          "postgresql://me:sec ret@host:port/plant", "postgresql://host/plant?password=secret"})
        EXPECT_EQ(Failure([&] { ProjectAddress{text}; }),
                  "the address of a project on a server is postgresql://user@host:port/database")
            << text;
}

TEST(ProjectAddress, OfNothingFails)
{
    EXPECT_EQ(Failure([] { ProjectAddress{QString()}; }), "no project is named");
}

TEST(NamesProject, KnowsServersDatabasesAndNewProjects)
{
    QTemporaryDir folder;
    Project::Create(folder.filePath("plant.db"));
    for (const char* name : {"table.xml", "table.schedules"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<TABLE/>");
    }
    EXPECT_TRUE(NamesProject("postgresql://host/plant"));
    EXPECT_TRUE(NamesProject(folder.filePath("plant.db")));
    EXPECT_TRUE(NamesProject(folder.filePath("new.Schedules")));
    EXPECT_TRUE(NamesProject(folder.filePath("table.schedules"))) << "that it is none is told when it is opened";
    EXPECT_FALSE(NamesProject(folder.filePath("table.xml")));
    EXPECT_FALSE(NamesProject(folder.filePath("new.xml")));
    EXPECT_FALSE(NamesProject(folder.path()));
    EXPECT_FALSE(NamesProject(""));
}

} // namespace schedules::host::testing
