// Making, filling and listing a project from the command line.

#include "host/ProjectProgram.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace schedules::host::testing {

namespace {

struct SchedhostProject : ProjectProgram
{
    /// Makes a project, and gives what it holds: the numbers of categories, tags, data items and templates.
    QList<qsizetype> New(const QStringList& options = {})
    {
        const Outcome run = Schedhost(QStringList{"new", "new.schedules"} + options);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, (Path("new.schedules") + '\n').toLocal8Bit());
        const auto project = Project::Open(Path("new.schedules"));
        return {project->Categories().size(), project->Tags().size(), project->Items().size(),
                project->Templates().size()};
    }

    Outcome Import(const QStringList& files) { return On("import", files); }

    std::string Tags() const
    {
        QStringList names;
        for (const Tag& tag : Stored()->Tags())
            names << tag.name;
        return names.join(u' ').toStdString();
    }

    QJsonArray Json(const QStringList& options)
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(Printed("list", options))).array();
    }

    static QJsonArray Array(const char* json) { return QJsonDocument::fromJson(json).array(); }
};

} // namespace

TEST_F(SchedhostProject, ANewOneHasCategoriesDataItemsAndTemplatesButNoTags)
{
    const QList<qsizetype> made = New();
    EXPECT_EQ(made[0], 6);
    EXPECT_EQ(made[1], 0);
    EXPECT_GE(made[2], 40);
    EXPECT_GE(made[3], 20);
}

TEST_F(SchedhostProject, AnEmptyOneHasNothing)
{
    EXPECT_EQ(New({"--empty"}), (QList<qsizetype>{0, 0, 0, 0}));
}

TEST_F(SchedhostProject, ASampleHasTagsAsWell)
{
    const QList<qsizetype> made = New({"--sample"});
    EXPECT_EQ(made[0], 6);
    EXPECT_GE(made[1], 300);
}

TEST_F(SchedhostProject, AFileThatIsThereIsNotMadeAnew)
{
    const QString there = Written(QStringLiteral("there.schedules"), "something else");
    const Outcome run = Schedhost({"new", there});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, ("there is a file " + Path(there) + " already\n").toLocal8Bit());
    EXPECT_EQ(Read(there), "something else");
}

TEST_F(SchedhostProject, AFolderThatIsNotThereIsToldInOneLine)
{
    const Outcome run = Schedhost({"new", "no/new.schedules"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.startsWith("cannot make ") && run.err.count('\n') == 1) << run.err.constData();
}

TEST_F(SchedhostProject, EachTableThatIsImportedGetsALine)
{
    const QString categories = Written(QStringLiteral("c.csv"), "name\nVALVES\n");
    const QString tags = Written(QStringLiteral("t.csv"), "tag,category,PUMPS/Design/Flow,PUMPS/Design/Head\n"
                                                          "P-3,PUMPS,14,\nP-1,,12.5,50\n");
    const Outcome run = Import({categories, tags});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "") << "no progress where there is no terminal";
    EXPECT_EQ(run.out, "c.csv: 1 category, 0 data items, 0 tags, 0 values\n"
                       "t.csv: 0 categories, 0 data items, 2 tags, 3 values\n");
    EXPECT_EQ(Tags(), "P-1 P-2 F-1 P-3");
    EXPECT_EQ(StoredText("P-1", kFlow), "12.5");
}

TEST_F(SchedhostProject, ATableWithMistakesIsToldByLineAndCharacterAndNotImported)
{
    const Outcome run = Import({Written(QStringLiteral("bad.csv"), "tag,category,PUMPS/Design/Flow\n"
                                                                   "P-3,PUMPS,14\nP-4,PUMPZ,15\nP-5,,16\n")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    const QList<QByteArray> lines = run.err.split('\n');
    ASSERT_EQ(lines.size(), 3) << run.err.constData();
    EXPECT_EQ(lines[0], "bad.csv:3:5: there is no category PUMPZ");
    EXPECT_EQ(lines[1], "bad.csv:4:5: P-5 has no category");
    EXPECT_EQ(Tags(), "P-1 P-2 F-1");
}

TEST_F(SchedhostProject, TablesBeforeTheOneWithMistakesStayImported)
{
    const Outcome run = Import({Written(QStringLiteral("good.csv"), "tag,category\nP-3,PUMPS\n"),
                                Written(QStringLiteral("bad.csv"), "tag,category\nP-4,PUMPZ\n"),
                                Written(QStringLiteral("late.csv"), "tag,category\nP-5,PUMPS\n")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "good.csv: 0 categories, 0 data items, 1 tag, 0 values\n");
    EXPECT_EQ(Tags(), "P-1 P-2 F-1 P-3");
}

TEST_F(SchedhostProject, CategoriesAreListedWithNamesTagsAndTemplate)
{
    EXPECT_EQ(Printed("list"), "PUMPS\tPumps\t2 tags\tBoth.xml\nFANS\t\t1 tag\t\n");
}

TEST_F(SchedhostProject, TheTagsOfACategoryAreListedInTheirOrder)
{
    EXPECT_EQ(Printed("list", {"--category", "pumps"}), "P-1\nP-2\n");
}

TEST_F(SchedhostProject, CategoriesAreListedAsJson)
{
    EXPECT_EQ(Json({"--json"}), Array(R"([
        {"name": "PUMPS", "displayName": "Pumps", "tags": ["P-1", "P-2"],
         "templates": [{"name": "Both", "file": "Both.xml", "current": true},
                       {"name": "US units", "file": "PumpsUS.xml", "current": false}]},
        {"name": "FANS", "displayName": "", "tags": ["F-1"], "templates": []}])"));
}

TEST_F(SchedhostProject, TheTagsOfACategoryAreListedAsJson)
{
    EXPECT_EQ(Json({"--category", "FANS", "--json"}), Array(R"(["F-1"])"));
}

TEST_F(SchedhostProject, AnEmptyProjectIsAnEmptyListAndAnEmptyArray)
{
    New({"--empty"});
    EXPECT_EQ(Schedhost({"list", "new.schedules"}).out, "");
    EXPECT_EQ(Schedhost({"list", "new.schedules", "--json"}).out, "[]\n");
}

TEST_F(SchedhostProject, ACategoryThatIsNotThereIsTold)
{
    EXPECT_EQ(Failed("list", {"--category", "VALVES"}), "there is no category VALVES");
}

TEST_F(SchedhostProject, AProjectThatIsNotThereIsToldByEachCommandAndNotMade)
{
    const QString table = Written(QStringLiteral("t.csv"), "tag,category\nP-1,PUMPS\n");
    const QList<QStringList> commands{{"list", "no.schedules"},
                                      {"import", "no.schedules", table},
                                      {"get", "no.schedules", "P-1"},
                                      {"set", "no.schedules", "P-1", "Flow", "1"},
                                      {"schedule", "no.schedules", "--category", "PUMPS", "--csv", "out.csv"}};
    for (const QStringList& command : commands) {
        const Outcome run = Schedhost(command);
        EXPECT_EQ(run.exitCode, 1) << qPrintable(command.first());
        EXPECT_EQ(run.err, ("there is no project " + Path("no.schedules") + '\n').toLocal8Bit());
        EXPECT_FALSE(QFileInfo::exists(Path("no.schedules")));
    }
}

TEST_F(SchedhostProject, AFileThatIsNoProjectIsToldAndLeftAlone)
{
    const QString file = Written(QStringLiteral("file.schedules"), "no database");
    const Outcome run = Schedhost({"list", file});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    EXPECT_TRUE(run.err.contains("file.schedules")) << run.err.constData();
    EXPECT_EQ(Read(file), "no database");
}

TEST_F(SchedhostProject, AServerThatIsAwayIsToldWithoutThePassword)
{
    const Outcome run = Schedhost({"list", "postgresql://me:secret@127.0.0.1:1/plant"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
    EXPECT_FALSE(run.err.contains("secret")) << run.err.constData();
}

} // namespace schedules::host::testing
