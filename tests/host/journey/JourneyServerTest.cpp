// A server that goes away while somebody works: he is told in one line, nothing is half stored, and nothing that he has
// written is lost.

#include "JourneyFolder.h"
#include "PumpProject.h"
#include "WindowClient.h"
#include "host/project/StoredProject.h"

#include <QElapsedTimer>

namespace schedules::host::testing {

namespace {

// What he has written, as it is shown and as it is stored.
constexpr const char* kShown = "| P-1 | P-2 / Flow | 21 | 13 / Head | 48 | 22";
constexpr const char* kSaved = "P-1: 21, 48\nP-2: 13, 22\nBoth.xml: Flow, Head";

constexpr const char* kRefused = "password authentication failed for user \"guarded\"";

struct JourneyServer : StoredProject
{
    JourneyServer()
    {
        const auto project = Project::Create(Address());
        FillWithPumps(*project);
        m_before = Drawn(*project);
    }

    /// Somebody has edited two values.
    void Edit()
    {
        EXPECT_EQ(client.Done({"open", Address()}), "opened");
        EXPECT_EQ(client.Done({"pick", "P-1", "P-2"}), "picked");
        EXPECT_EQ(client.Done({"edit", "P-1", "Flow", "21"}), "edited");
        EXPECT_EQ(client.Done({"edit", "P-2", "Head", "22"}), "edited");
    }

    /// Begins to save them, and returns when one is written and the other is about to be.
    void BeginToSave()
    {
        Raw().Run("CREATE FUNCTION lingering() RETURNS trigger LANGUAGE plpgsql AS"
                  " 'BEGIN PERFORM pg_sleep(3600); RETURN NEW; END'");
        Raw().Run("CREATE TRIGGER lingering BEFORE UPDATE ON value FOR EACH ROW WHEN (NEW.text = '22')"
                  " EXECUTE FUNCTION lingering()");
        client.Order({"save"});
        Database other = Raw();
        QElapsedTimer time;
        time.start();
        while (other.Text("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event = 'PgSleep'") != "1")
            ASSERT_LT(time.elapsed(), 60'000) << "nothing is being saved";
    }

    void GoOnSaving() const { Raw().Run("DROP FUNCTION lingering CASCADE"); }

    std::string Lost() const { return "the connection to " + Address().toStdString() + " was lost"; }

    std::string Refused() const { return Unreachable(Address(), "Connection refused"); }

    /// Why no connection is made to an address.
    static std::string Unreachable(const QString& address, const QString& why)
    {
        return QString("%1: connection to server at \"127.0.0.1\", port %2 failed: %3")
            .arg(address)
            .arg(QUrl(address).port())
            .arg(why)
            .toStdString();
    }

    /// A line that the tool tells, and the window with it.
    static std::string Told(const std::string& line) { return "box: " + line + "; told: " + line; }

    /// What he had written is still in his window, and he sees that it is not saved.
    void ExpectUnsaved()
    {
        EXPECT_EQ(client.Done({"unsaved"}), "yes");
        EXPECT_EQ(client.Done({"shown"}), kShown);
    }

    void ExpectNothingStored() const { EXPECT_EQ(Drawn(*Opened()), m_before); }

    void ExpectSaves()
    {
        EXPECT_EQ(client.Done({"save"}), "2 values saved");
        EXPECT_EQ(client.Done({"unsaved"}), "no");
        EXPECT_EQ(Drawn(*Opened()), kSaved);
    }

    /// The address with a user whom the server asks for a password.
    QString Guarded(const QString& password = {}) const
    {
        QUrl url(Address());
        url.setUserName("guarded");
        url.setPassword(password);
        return url.toString();
    }

    Outcome Schedhost(const QStringList& arguments) const
    {
        return host::testing::Run(QStringLiteral(SCHEDULES_BIN_DIR "/schedhost"), arguments, files.Path("."));
    }

    UserFiles files;
    WindowClient client{files.Home("data")};

private:
    std::string m_before;
};

/// The tests' server is away as long as it lives.
class Away
{
public:
    Away() { EXPECT_TRUE(TellTestServer("stop")); }
    ~Away() { EXPECT_TRUE(TellTestServer("start")); }
    Q_DISABLE_COPY_MOVE(Away)
};

} // namespace

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(JourneyServer);
INSTANTIATE_TEST_SUITE_P(On, JourneyServer, ::testing::ValuesIn(Servers()), PlaceName);

TEST_P(JourneyServer, ThatEndsTheSessionDuringASaveLosesNothing)
{
    Edit();
    BeginToSave();
    Raw().Run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE wait_event = 'PgSleep'");
    EXPECT_EQ(client.Answer(), Told(Lost()));
    ExpectUnsaved();
    ExpectNothingStored();
    GoOnSaving();
    ExpectSaves();
}

TEST_P(JourneyServer, ThatIsStoppedDuringASaveLosesNothing)
{
    Edit();
    BeginToSave();
    {
        const Away away;
        EXPECT_EQ(client.Answer(), Told(Lost()));
        ExpectUnsaved();
        EXPECT_EQ(client.Done({"save"}), Told(Refused())) << "it is still away";
        ExpectUnsaved();
    }
    ExpectNothingStored();
    GoOnSaving();
    ExpectSaves();
}

TEST_P(JourneyServer, ThatWasAwayBetweenTwoSavesIsNotNoticed)
{
    Edit();
    {
        const Away away;
    }
    ExpectSaves();
}

TEST_P(JourneyServer, ThatIsAwayWhenATemplateIsAppliedGetsItLater)
{
    Edit();
    ExpectSaves();
    EXPECT_EQ(client.Done({"customize"}), "open");
    EXPECT_EQ(client.Done({"rename", "Design", "Head", "Lift"}), "renamed");
    {
        const Away away;
        EXPECT_EQ(client.Done({"apply"}),
                  "applied; told: The list of schedule templates could not be read. " + Refused());
    }
    EXPECT_EQ(Drawn(*Opened()), kSaved);
    EXPECT_EQ(client.Done({"apply"}), "applied");
    EXPECT_EQ(Drawn(*Opened()), "P-1: 21, 48\nP-2: 13, 22\nBoth.xml: Flow, Lift");
}

TEST_P(JourneyServer, ThatIsAwayIsToldInTheWindowAndTheFormerProjectStays)
{
    const QString away = "postgresql://me:secret@127.0.0.1:1/plant"; // where nobody listens
    Edit();
    ExpectSaves();
    EXPECT_EQ(client.Done({"open server", away}),
              "done; box: " + Unreachable("postgresql://me@127.0.0.1:1/plant", "Connection refused"));
    EXPECT_EQ(client.Done({"shown"}), kShown);
}

TEST_P(JourneyServer, ThatRefusesTheLoginIsToldInTheWindowAndTheFormerProjectStays)
{
    Edit();
    ExpectSaves();
    const std::string asked = "done; asked: " + Unreachable(Guarded(), "no password supplied") + " Password:; box: ";
    EXPECT_EQ(client.Done({"open server", Guarded()}), asked + Unreachable(Guarded(), "no password supplied"));
    EXPECT_EQ(client.Done({"login", "wrong"}), "understood");
    EXPECT_EQ(client.Done({"open server", Guarded()}), asked + Unreachable(Guarded(), kRefused));
    EXPECT_EQ(client.Done({"shown"}), kShown);
}

TEST_P(JourneyServer, ThatAsksForAPasswordGetsItFromTheUser)
{
    Raw().Run("GRANT ALL ON ALL TABLES IN SCHEMA public TO guarded");
    Edit();
    ExpectSaves();
    EXPECT_EQ(client.Done({"login", "open"}), "understood");
    EXPECT_EQ(client.Done({"open server", Guarded()}),
              "done; asked: " + Unreachable(Guarded(), "no password supplied") + " Password:");
    EXPECT_EQ(client.Done({"pick", "P-1"}), "picked");
    EXPECT_EQ(client.Done({"edit", "P-1", "Flow", "31"}), "edited");
    EXPECT_EQ(client.Done({"save"}), "1 value saved");
}

TEST_P(JourneyServer, ThatRefusesTheLoginIsToldByEachCommandInOneLine)
{
    for (const QStringList& command : {QStringList{"list"}, {"get", "P-1"}, {"set", "P-1", "Flow", "1"}}) {
        QStringList arguments = command;
        arguments.insert(1, Guarded("wrong"));
        const Outcome run = Schedhost(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.toStdString(), Unreachable(Guarded(), kRefused) + '\n');
    }
}

} // namespace schedules::host::testing
