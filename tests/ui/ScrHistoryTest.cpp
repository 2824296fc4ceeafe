// The replay as a player sees it: the slider picks a year and the map shows that year's owners,
// held inside the stored years; the ways on to the chart and the main menu.
#include "Screens/ScrHistory.h"
#include "../core/support/Fixtures.h"
#include "../core/support/TestWorld.h"
#include "GameLogic/Draw/WorldDrawer.h"
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/StatisticManager.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "ScreenFixture.h"
#include "Screens/ScrMainMenu.h"
#include "Screens/ScrStats.h"
#include "UIcontrols/MapControl.h"
#include "platform/gui/Ads.h"
#include "platform/gui/AdsCalls.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {

// Opens the replay screen over a real game whose history the tests fill by hand, then moves it
// with the slider or changeYear. playedGame builds the game, and storeYear repaints its world and
// appends an encoded snapshot. The result is compared with yearPicture, drawn from the same stored
// snapshot, so a wrong index shows up as a different picture. Slider values count from 1, while
// years inside the screen and the history count from 0.
class RecordingAds : public Ads
{
public:
    Platform platform() const override { return Platform::Other; }
    void start(QObject*, const QString&, const QString&) override {}
    void showInterstitial(const QString& location) override { calls << location; }
    void trackLevel(const QString&, const QStringList&) override {}
    QStringList calls;
};

// Three years of a small game: country 1 spreads over the map year by year.
const std::vector<std::vector<std::string>> kYears = {
    {"1122", "1122", "3333", "3333"},
    {"1112", "1112", "3333", "3333"},
    {"1111", "1111", "1333", "3333"},
};

class ScrHistoryTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        AdsCalls::setAds(&ads);
    }
    void TearDown() override
    {
        // The recorder is a member of the fixture and dies with it, so the global pointer is
        // cleared first; the base TearDown then destroys the screens with no recorder set.
        AdsCalls::setAds(nullptr);
        ScreenFixture::TearDown();
    }

    // A game whose world has stored one snapshot for each of the given years.
    Game* playedGame(std::size_t years)
    {
        Game* game = testing_support::makeGame(kYears.front(), 3);
        // `years` may be at most 3, the length of kYears, since storeYear indexes it unchecked.
        // With 0 the world exists but its history stays empty.
        for (std::size_t y = 0; y < years; ++y)
            storeYear(y);
        return game;
    }
    void storeYear(std::size_t y)
    {
        World* world = Kavo::game()->world();
        // Painting changes the live world, so after playedGame(3) the map itself holds the last
        // year and the first two remain just as snapshots.
        testing_support::paint(*world, kYears[y]);
        world->history.append(World::EncodeMapForOnline(*world, false));
    }
    ScrHistory* openReplay() { return open<ScrHistory>(Screen::History); }
    static MapImage* canvas(ScrHistory* s)
    {
        auto* map = s->findChild<MapControl*>("Map");
        return map ? map->mapCanvas() : nullptr;
    }
    static QImage yearPicture(int index)
    {
        const World* world = Kavo::game()->world();
        return WorldDrawer::DrawHistory(world->history.at(index), world->size());
    }

    RecordingAds ads;
};

TEST_F(ScrHistoryTest, ALoadedGameNamesItsYearsByTheirRealYears)
{
    auto* game = new Game;
    Kavo::setGame(game);
    game->random().seed(testing_support::kTestSeed);
    ASSERT_TRUE(game->loadGame(testing_support::fixtureRecord("hot-seat-of-two.json")));
    ASSERT_EQ(game->curYear(), 31);
    // The players end their turns for three years.
    for (int press = 0; press < 6 && game->curYear() < 34 && game->curTurn() != 0; ++press)
        game->NextTurn();
    // The loop above gives up after six presses, so a game that fails to advance ends here instead
    // of hanging the run.
    ASSERT_EQ(game->curYear(), 34);
    // The snapshots are waited for, because the slider can reach no year that is not yet stored.
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->world()->history.size() == 3; }, 3000));

    ScrHistory* screen = openReplay();
    ASSERT_TRUE(screen);
    auto* slider = screen->findChild<QQuickItem*>("historySl");
    auto* label = screen->findChild<QQuickItem*>("valueLabel");
    ASSERT_TRUE(slider && label);
    // The game was loaded in year 31 and stores 32, 33 and 34, so position 1 stands for 32 and
    // position 3 for 34. The order 1, 3, 2 moves the slider both forwards and back.
    for (const auto& [value, year] : {std::pair{1, "32"}, {3, "34"}, {2, "33"}}) {
        slider->setProperty("value", value);
        EXPECT_EQ(screen->yearText(), year) << value;
        EXPECT_EQ(label->property("text").toString(), year) << value;
    }
}

TEST_F(ScrHistoryTest, OpeningShowsTheFirstYearAndTheInterstitial)
{
    playedGame(3);
    ScrHistory* screen = openReplay();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(canvas(screen));
    EXPECT_EQ(screen->curYear(), 0);
    EXPECT_EQ(screen->drawedYear(), 0);
    EXPECT_EQ(canvas(screen)->mapBmp(), yearPicture(0));
    // Comparing the whole list checks the location and also that the ad was requested exactly
    // once.
    EXPECT_EQ(ads.calls, QStringList({"game_over"}));
    EXPECT_TRUE(ScrHistory::isSliderFat());
}

TEST_F(ScrHistoryTest, SliderValuesPickTheirYearHeldInsideTheStoredOnes)
{
    playedGame(3);
    ScrHistory* screen = openReplay();
    ASSERT_TRUE(screen);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A value is rounded, lowered by 1 and held to 0..2: 2.4 becomes 2 and then index 1, 2.6
    // becomes 3 and then index 2. NaN falls to the first year and the infinities to the ends. 1e12
    // does not fit an int, so the range has to be applied before any conversion to one.
    const struct
    {
        double value;
        int year;
    } cases[] = {{2, 1},   {3, 2},   {1, 0},   {0, 0},   {-7, 0},   {4, 2},    {1e12, 2},
                 {2.4, 1}, {2.6, 2}, {nan, 0}, {inf, 2}, {-inf, 0}, {-1e12, 0}};
    for (const auto& c : cases) {
        screen->changeYear(c.value);
        EXPECT_EQ(screen->curYear(), c.year) << c.value;
        EXPECT_EQ(screen->drawedYear(), c.year) << c.value;
        EXPECT_EQ(canvas(screen)->mapBmp(), yearPicture(c.year)) << c.value;
    }
}

TEST_F(ScrHistoryTest, TheSliderDrivesTheYearAndTheSameYearIsNotRedrawn)
{
    playedGame(3);
    ScrHistory* screen = openReplay();
    ASSERT_TRUE(screen);
    QObject* slider = screen->findChild<QObject*>("historySl");
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->property("to").toDouble(), 3);
    // The spy is attached after opening, so the first picture, drawn by opening, is not counted.
    QSignalSpy redraws(canvas(screen), &MapImage::mapBmpChanged);
    slider->setProperty("value", 3);
    EXPECT_EQ(screen->curYear(), 2);
    EXPECT_EQ(redraws.size(), 1);
    screen->changeYear(3.2); // the same year again
    screen->changeYear(9);   // held to the same last year
    EXPECT_EQ(redraws.size(), 1);
    EXPECT_EQ(canvas(screen)->mapBmp(), yearPicture(2));
}

TEST_F(ScrHistoryTest, AYearStoredAfterOpeningCanBeReached)
{
    playedGame(1);
    ScrHistory* screen = openReplay();
    ASSERT_TRUE(screen);
    // Position 2 has no snapshot yet, so the request is held to index 0.
    screen->changeYear(2);
    EXPECT_EQ(screen->curYear(), 0);
    storeYear(1);
    // The same call now reaches index 1: the limit has to follow the history as it grows, not its
    // length at the moment of opening.
    screen->changeYear(2);
    EXPECT_EQ(screen->curYear(), 1);
    EXPECT_EQ(screen->yearsNum(), 2);
    EXPECT_EQ(canvas(screen)->mapBmp(), yearPicture(1));
}

TEST_F(ScrHistoryTest, WithoutYearsTheScreenStaysEmptyAndUsable)
{
    const std::function<void()> setups[] = {
        [] {},                                                // no game
        [] { Kavo::setGame(new Game); },                      // a game without a world
        [] { testing_support::makeGame(kYears.front(), 3); }, // loaded: nothing stored
    };
    for (std::size_t i = 0; i < std::size(setups); ++i) {
        Kavo::setGame(nullptr);
        setups[i]();
        ScrHistory* screen = openReplay();
        ASSERT_TRUE(screen) << i;
        for (double v : {1.0, 0.0, 5.0, -3.0})
            screen->changeYear(v);
        // -1 means that no year is chosen or drawn; index 0 would name a snapshot that does not
        // exist.
        EXPECT_EQ(screen->curYear(), -1) << i;
        EXPECT_EQ(screen->drawedYear(), -1) << i;
        EXPECT_FALSE(canvas(screen)->hasBitmap()) << i;
        EXPECT_FALSE(screen->hasChart()) << i;
        screen->openChart();
        EXPECT_EQ(view->curScreen(), screen) << i;
    }
}

TEST_F(ScrHistoryTest, TheChartButtonOnlyWithStatisticsAndTheMenuButtonGoesToTheMenu)
{
    for (bool withStats : {false, true}) {
        Game* game = playedGame(2);
        if (withStats)
            game->setStats(std::make_unique<StatisticManager>(3));
        ScrHistory* screen = openReplay();
        ASSERT_TRUE(screen);
        QObject* chart = screen->findChild<QObject*>("chartBut");
        ASSERT_TRUE(chart);
        EXPECT_EQ(chart->property("visible").toBool(), withStats);
        if (withStats) {
            QMetaObject::invokeMethod(chart, "clicked");
            EXPECT_TRUE(qobject_cast<ScrStats*>(view->curScreen()));
        }
        // In the round with statistics the chart has replaced the replay, so the screen is opened
        // anew before the menu button is looked up.
        screen = openReplay();
        ASSERT_TRUE(screen);
        QObject* menu = screen->findChild<QObject*>("menuBut");
        ASSERT_TRUE(menu);
        QMetaObject::invokeMethod(menu, "clicked");
        EXPECT_TRUE(qobject_cast<ScrMainMenu*>(view->curScreen())) << withStats;
    }
    playedGame(1);
    ASSERT_TRUE(openReplay());
    EXPECT_TRUE(view->handleBackKey());
    EXPECT_TRUE(qobject_cast<ScrMainMenu*>(view->curScreen()));
}

} // namespace
