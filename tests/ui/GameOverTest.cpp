/*
 * Checks what a finished game leaves behind: a record in the stored ratings, a score line, a
 * report to the ads SDK and the choice of the next screen. Records with known scores go through
 * RatingTable, which keeps its own list in the settings and fills up the shown list with built-in
 * results. The end screens are created from QML against the current game, so a test first sets
 * deaths and winner, then creates the screen, and reads it after the event loop has run. The
 * fixture holds the engine and the ads recorder that the screens depend on.
 */
#include "GameLogic/GameEvents/StatisticManager.h"
#include "SaveGameFixture.h"
#include "Screens/RatingTable.h"
#include "Screens/ScrGameOver.h"
#include "Screens/ScrRatings.h"
#include "Settings.h"
#include "UiFixture.h"
#include "platform/gui/Ads.h"
#include "platform/gui/AdsCalls.h"
#include "utils/Str.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>
#include <stdexcept>

namespace {

// Writes each call down as one line of text, so a test can compare the whole traffic at once. It
// stands in for a failing SDK when `throws` is set.
class RecordingAds : public Ads
{
public:
    Platform platform() const override { return Platform::Other; }
    void start(QObject*, const QString&, const QString&) override {}
    void showInterstitial(const QString& location) override { calls << "show " + location; }
    void trackLevel(const QString& event, const QStringList& values) override
    {
        // Thrown before the call is recorded, so a failed report leaves no entry.
        if (throws)
            throw std::runtime_error("sdk down");
        calls << event + ": " + values.join(',');
    }
    QStringList calls;
    bool throws = false;
};

// Keeps the order of the list and equal scores, so one comparison checks sorting, length and
// duplicates together.
QList<int> scores(const QList<RatingRecord>& list)
{
    QList<int> out;
    for (const RatingRecord& r : list)
        out << torUtils::CalculateScores(r);
    return out;
}

// A defeat that scores s exactly: (size + 5 * countries + 7) / 1 with no science and no kills.
RatingRecord scoring(int s)
{
    RatingRecord r;
    r.ruler = QStringLiteral("Tester");
    r.country = 1;
    // Solves the formula for the size: for 300 it is 283, and 283 + 10 + 7 gives 300 again.
    r.size = s - 7 - 5 * 2;
    r.countries = 2;
    r.neibs = 0;
    return r;
}

// Sets up language, ads and engine on top of the base fixture and takes them down in reverse.
// Screens are locals of the test bodies, so they are gone before TearDown destroys the engine they
// were made with.
class GameOverTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The score line is compared with English text, so the language must not depend on the
        // machine.
        Str::setLocaleChain({QStringLiteral("en_US")});
        AdsCalls::setAds(&ads);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
    }
    void TearDown() override
    {
        // The recorder is a member of the fixture and dies with it; the pointer to it must be
        // cleared before that.
        AdsCalls::setAds(nullptr);
        engine.reset();
        UiFixture::TearDown();
    }
    // Creates a QML type by name and hands its ownership to the caller. The answer is null when
    // the QML does not load or the object is no T. Only EXPECT can be used here, since ASSERT
    // needs a function returning void, so callers check the pointer themselves where they need it.
    template <class T>
    std::unique_ptr<T> make(const char* type)
    {
        QQmlComponent c(engine.get());
        c.setData(QByteArray("import Torvane\n") + type + " {}", QUrl("qrc:/test/Made.qml"));
        std::unique_ptr<QObject> obj(c.create());
        EXPECT_TRUE(obj) << c.errorString().toStdString();
        return std::unique_ptr<T>(qobject_cast<T*>(obj.release()));
    }
    std::unique_ptr<ScrGameOver> gameOver()
    {
        auto s = make<ScrGameOver>("ScrGameOverBase");
        QCoreApplication::processEvents(); // the screen settles once the model call returned
        return s;
    }

    RecordingAds ads;
    std::unique_ptr<QQmlEngine> engine;
};

TEST_F(GameOverTest, TheBuiltInRatingsShowInScoreOrder)
{
    // With nothing stored, the built-in results fill all ten places.
    EXPECT_EQ(scores(RatingTable::shown()),
              QList<int>({1027, 635, 529, 413, 296, 272, 174, 174, 114, 70}));
    auto screen = make<ScrRatings>("ScrRatingsBase");
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->ratings().size(), 10);
    const QVariantMap first = screen->ratings().first().toMap();
    EXPECT_EQ(first.value("score").toInt(), 1027);
    EXPECT_EQ(first.value("place").toInt(), 1);
    EXPECT_FALSE(first.value("ruler").toString().isEmpty());
}

TEST_F(GameOverTest, AStoredResultTakesItsPlaceAmongTheBuiltInOnes)
{
    // The list stays at ten: 300 goes in between 413 and 296, and the lowest built-in result, 70,
    // falls out.
    RatingTable::enter(scoring(300));
    EXPECT_EQ(scores(RatingTable::shown()),
              QList<int>({1027, 635, 529, 413, 300, 296, 272, 174, 174, 114}));
}

TEST_F(GameOverTest, TheStoredListKeepsNineResults)
{
    // Nine results, 100 to 180, fill the list exactly.
    for (int s = 100; s < 190; s += 10)
        RatingTable::enter(scoring(s));
    ASSERT_EQ(RatingTable::stored().size(), 9);
    // The tenth is removed after sorting: here the new one itself, the lowest.
    RatingTable::enter(scoring(50));
    EXPECT_EQ(scores(RatingTable::stored()),
              QList<int>({180, 170, 160, 150, 140, 130, 120, 110, 100}));
    // Now the new result stays and the lowest old one, 100, is the tenth that goes.
    RatingTable::enter(scoring(500));
    EXPECT_EQ(scores(RatingTable::stored()),
              QList<int>({500, 180, 170, 160, 150, 140, 130, 120, 110}));
}

// One bad entry costs only itself. Of the seven in the first list, a number, a string, a year
// given as text, a country of 99 and a record without its victory field are skipped, and the two
// good ones remain, although they are equal. The shown list is still ten long, since built-in
// results fill the rest.
TEST_F(GameOverTest, StoredRatingsFromOutsideAreReadWithCare)
{
    const QJsonObject good = RatingTable::toJson(scoring(300));
    QJsonObject badType = good;
    badType.insert("year", "soon");
    QJsonObject outOfRange = good;
    outOfRange.insert("country", 99);
    QJsonObject noVictory = good;
    noVictory.remove("victory");
    // what is stored under "Ratings", how many records read from it
    const std::pair<QVariantMap, int> cases[] = {
        {QJsonObject{{"r", QJsonArray{good, 3, "x", badType, outOfRange, noVictory, good}}}
             .toVariantMap(),
         2},
        {QJsonObject{{"r", "not a list"}}.toVariantMap(), 0},
        {QJsonObject{{"list", QJsonArray{good}}}.toVariantMap(), 0},
    };
    for (const auto& [stored, count] : cases) {
        Settings::setRatings(stored);
        EXPECT_EQ(RatingTable::stored().size(), count);
        EXPECT_EQ(RatingTable::shown().size(), 10);
    }
    // A stored string value is no list at all.
    Settings::saveSetting("Ratings", QStringLiteral("garbage"));
    EXPECT_TRUE(RatingTable::stored().isEmpty());
    // Entering a result over the unreadable value starts a new list.
    RatingTable::enter(scoring(200));
    EXPECT_EQ(RatingTable::stored().size(), 1);
}

TEST_F(GameOverTest, SinglePlayerResultsEnterTheRatings)
{
    struct Case
    {
        const char* name;
        bool playerWins;
        const char* result;
    };
    for (const Case& c : {Case{"won", true, "victory"}, Case{"lost", false, "defeat"}}) {
        // Both cases run in one test, so ratings and recorded calls are emptied first; otherwise
        // the second would find two records.
        Settings::setRatings({});
        ads.calls.clear();
        Game* g = smallGame();
        World& w = *g->world();
        if (c.playerWins) {
            g->setWinner(1);
        } else {
            // The human plays country 1, so this is the defeat, with country 2 as victor.
            w.Countries[1]->Die(w.Countries[2]);
            g->setWinner(2);
        }
        auto screen = gameOver();
        ASSERT_TRUE(screen->settled()) << c.name;
        EXPECT_EQ(screen->result(), c.result) << c.name;
        ASSERT_TRUE(screen->scored()) << c.name;
        const QList<RatingRecord> stored = RatingTable::stored();
        ASSERT_EQ(stored.size(), 1) << c.name;
        const RatingRecord& r = stored.first();
        EXPECT_EQ(r.country, 1);
        EXPECT_EQ(r.ruler, "Ann");
        // Countries and size are the same for the won and the lost game: the player's fall takes
        // nothing from the record.
        EXPECT_EQ(r.countries, 3);
        EXPECT_EQ(r.size, 10);
        EXPECT_EQ(r.year, g->curYear());
        EXPECT_EQ(r.victory, c.playerWins);
        // The neighbours are those counted in startNeibs, not a count taken at the end.
        EXPECT_EQ(r.neibs, w.Countries[1]->startNeibs);
        EXPECT_EQ(screen->score(), torUtils::CalculateScores(r));
        EXPECT_EQ(screen->scoreLine(), "Score: " + QString::number(screen->score()));
        // The comparison covers the whole list, so it also shows that there was one report and no
        // interstitial.
        EXPECT_EQ(
            ads.calls,
            QStringList{QString("%1: area,%2,0,game result").arg(c.result).arg(screen->score())});
        EXPECT_EQ(screen->nextScreen(), Screen::History);
    }
}

TEST_F(GameOverTest, TheResultIsReadOnceTheEndingCallHasReturned)
{
    // The human player's destruction raises the end before the victory check names a winner.
    Game* g = smallGame();
    std::unique_ptr<ScrGameOver> screen;
    // Uses make and not gameOver, because the latter runs the event loop, and the screen would
    // settle inside the signal, before a winner is set. The check for an existing screen keeps the
    // first one should the signal come again.
    QObject::connect(g, &Game::game_over, engine.get(), [&] {
        if (!screen)
            screen = make<ScrGameOver>("ScrGameOverBase");
    });
    World& w = *g->world();
    w.Countries[1]->Die(w.Countries[2]);
    ASSERT_TRUE(screen);
    // Created in the middle of the call, the screen has not read the result yet; it waits for the
    // event loop to run.
    EXPECT_FALSE(screen->settled());
    g->setWinner(2); // what the victory check does next, in the same call
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen->settled());
    EXPECT_EQ(screen->result(), "defeat");
    EXPECT_EQ(RatingTable::stored().size(), 1);
    // Settling again changes nothing.
    screen->settle();
    EXPECT_EQ(RatingTable::stored().size(), 1);
}

TEST_F(GameOverTest, HotSeatAndOnlineGamesRecordNothing)
{
    struct Case
    {
        const char* name;
        int humans;
        bool online;
        int destroyed; // 0: none
        int winner;
        const char* result;
        Screen next;
    };
    // A winner of 0 means nobody has won. Among two humans at one device, the fall of the first
    // leads back to the game, as the other still plays; once both have fallen it leads to the
    // history. An online player who falls goes to the history at once.
    const Case cases[] = {
        {"first of two humans falls", 2, false, 1, 0, "defeat", Screen::Game},
        {"both humans fell", 2, false, -1, 3, "defeat", Screen::History},
        {"hot-seat winner", 2, false, 3, 1, "victory", Screen::History},
        {"online win", 1, true, 0, 1, "victory", Screen::History},
        {"online loss", 1, true, 1, 0, "defeat", Screen::History},
    };
    for (const Case& c : cases) {
        Settings::setRatings({});
        ads.calls.clear();
        Game* g = smallGame("Ann", c.humans);
        World& w = *g->world();
        if (c.online)
            g->setOnlineID("room-1");
        // A positive number marks that one country as fallen, and a negative one marks both
        // humans' countries, 1 and 2.
        if (c.destroyed > 0) {
            w.Countries[std::size_t(c.destroyed)]->setKilledBy(3);
        } else if (c.destroyed < 0) {
            w.Countries[1]->setKilledBy(3);
            w.Countries[2]->setKilledBy(3);
        }
        g->setWinner(c.winner);
        auto screen = gameOver();
        EXPECT_EQ(screen->result(), c.result) << c.name;
        EXPECT_FALSE(screen->scored()) << c.name;
        EXPECT_TRUE(screen->scoreLine().isEmpty()) << c.name;
        EXPECT_TRUE(RatingTable::stored().isEmpty()) << c.name;
        EXPECT_TRUE(ads.calls.isEmpty()) << c.name;
        EXPECT_EQ(screen->nextScreen(), c.next) << c.name;
    }
}

TEST_F(GameOverTest, MustNotCrashWithPartialSetup)
{
    // Set before any screen exists, so each report in this test fails.
    ads.throws = true;
    // No game at all: a defeat with nothing to score.
    auto none = gameOver();
    EXPECT_EQ(none->result(), "defeat");
    EXPECT_FALSE(none->scored());
    none->leave(); // no root view: nothing to open
    // A winner id outside the map counts as nobody; an SDK that throws is ignored.
    Game* g = smallGame();
    g->setWinner(42);
    g->setLoser(1);
    auto odd = gameOver();
    EXPECT_EQ(odd->result(), "defeat");
    // The result counts as scored even though reporting it threw.
    EXPECT_TRUE(odd->scored());
}

} // namespace
