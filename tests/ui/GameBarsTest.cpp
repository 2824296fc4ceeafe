// The game screen's bars and chat: which tabs merge on which stage, where a swipe leads, the
// selection line's travel, the bottom bar's texts and forms, and the chat log.
#include "Kavo.h"
#include "KavoGlobal.h"
#include "Screens/GameBottomBar.h"
#include "Screens/GameTabBar.h"
#include "UIcontrols/ChatControl.h"
#include "UiFixture.h"
#include "net/OnlineGameData.h"
#include "platform/ServiceConnection.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace {

using GameBarsTest = UiFixture;

// The limits are strict and grow with the scale. At scale 1, 801 by 901 merges map and commanders,
// while a width of exactly 800 or a height of exactly 900 does not. At scale 2 the same edge lies
// at 1600 by 1800, so 1601 by 1801 merges and 1600 by 1801 stays split. The info and hiring pair
// needs the wider stage: 901 by 801 merges it, 801 by 901 does not.
TEST_F(GameBarsTest, StageSizeDecidesWhatMerges)
{
    // width, height, scale, map with commanders, info with hiring
    struct Case
    {
        double w, h, s;
        bool mapWar, infoHire;
    };
    const Case cases[] = {{801, 901, 1, true, false},    {800, 901, 1, false, false},
                          {801, 900, 1, false, false},   {901, 801, 1, false, true},
                          {901, 901, 1, true, true},     {1601, 1801, 2, true, false},
                          {1600, 1801, 2, false, false}, {360, 640, 1, false, false}};
    for (const Case& c : cases) {
        GameTabBar bar;
        bar.applyStage(c.w, c.h, c.s);
        EXPECT_EQ(bar.mergeMapWar(), c.mapWar) << c.w << "x" << c.h;
        EXPECT_EQ(bar.mergeInfoHire(), c.infoHire) << c.w << "x" << c.h;
    }
}

// On a dense screen Qt has already scaled the stage for the DPI: the bar measures it in those
// units and does not scale the merge sizes again, while the scale itself follows the screen.
TEST_F(GameBarsTest, TheBarOnAWindowDoesNotScaleTheStageTwice)
{
    // Static, so that the lambda can read it without a capture and the value outlives the test
    // body.
    static double dpi = 160;
    Kavo::setDpiSource([] { return dpi; });
    QSignalSpy scaleChanged(KavoGlobal::instance(), &KavoGlobal::scaleChanged);
    // Changing the value tells nobody; the notification below is what makes the scale follow. From
    // 160 to 480 the scale becomes 3, with one signal for the one change.
    dpi = 480;
    Kavo::notifyScaleChanged();
    EXPECT_EQ(scaleChanged.count(), 1);
    EXPECT_EQ(KavoGlobal::instance()->scale(), 3);

    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQuickWindow window;
    // Were the merge sizes multiplied by the scale of 3, map and commanders would need more than
    // 2400 by 2700 and this window would merge nothing.
    window.resize(1000, 1000);
    QQmlComponent c(&engine);
    c.setData("import Torvane\nGameTabBar {}", QUrl("qrc:/test/Bar.qml"));
    // The test owns the item: setParentItem sets only the visual parent. Declared after the engine
    // and the window, the item is destroyed before both.
    std::unique_ptr<QQuickItem> bar(qobject_cast<QQuickItem*>(c.create()));
    ASSERT_TRUE(bar) << c.errorString().toStdString();
    bar->setParentItem(window.contentItem());
    auto* tabs = qobject_cast<GameTabBar*>(bar.get());
    ASSERT_TRUE(tabs);
    EXPECT_TRUE(tabs->mergeMapWar());
    EXPECT_TRUE(tabs->mergeInfoHire());
    EXPECT_EQ(tabs->currentState(), "map_warlords");
    // Only the width falls below its limit of 800. The bar follows the window by itself, without a
    // call to applyStage, and leaves the merged tab for its first half.
    window.resize(700, 1000);
    EXPECT_FALSE(tabs->mergeMapWar());
    EXPECT_EQ(tabs->currentState(), "map");
}

// Merging folds either half into the joint tab, so both map and warlords become map_warlords.
// Splitting leads to the first half, map or info, because the joint name does not tell which half
// was meant. A tab whose name is valid on the new stage stays selected.
TEST_F(GameBarsTest, TurningTheDeviceMovesMergedTabsBackAndForth)
{
    // tab before, stage, tab after
    struct Case
    {
        const char* before;
        double w, h;
        const char* after;
    };
    const Case cases[] = {
        {"map", 1000, 1000, "map_warlords"}, {"warlords", 1000, 1000, "map_warlords"},
        {"info", 1000, 1000, "info_hiring"}, {"hiring", 1000, 1000, "info_hiring"},
        {"map_warlords", 1000, 850, "map"},  {"info_hiring", 850, 1000, "info"},
        {"science", 1000, 1000, "science"},  {"map_warlords", 1000, 1000, "map_warlords"},
        {"warlords", 1000, 850, "warlords"}, {"hiring", 360, 640, "hiring"},
    };
    for (const Case& c : cases) {
        GameTabBar bar;
        bar.applyStage(1000, 1000, 1); // merged, so every tab name can be selected first
        bar.setCurrentState(c.before);
        bar.applyStage(c.w, c.h, 1);
        EXPECT_EQ(bar.currentState(), c.after) << c.before << " " << c.w << "x" << c.h;
    }
    // This bar never got a stage, so its tabs are separate; a name that is no tab leaves it on the
    // map.
    GameTabBar bar;
    bar.setCurrentState("nonsense");
    EXPECT_EQ(bar.currentState(), "map");
}

// The full order is map, info, hiring, science, warlords, chat. A merged pair takes the place of
// its first half, so with map and commanders merged nothing but chat can follow science. Both ends
// hold: a step past the last or first tab answers the tab itself.
TEST_F(GameBarsTest, SwipesFollowTheTabOrder)
{
    // state, merge map+commanders, merge info+hiring, chat offered, next, previous
    struct Case
    {
        const char* state;
        bool mw, ih, chat;
        const char* next;
        const char* prev;
    };
    const Case cases[] = {
        {"map", false, false, false, "info", "map"},
        {"map_warlords", true, true, false, "info_hiring", "map_warlords"},
        {"info", false, false, false, "hiring", "map"},
        {"info", true, false, false, "hiring", "map_warlords"},
        {"info_hiring", false, true, false, "science", "map"},
        {"hiring", false, false, false, "science", "info"},
        {"science", false, false, false, "warlords", "hiring"},
        {"science", true, true, true, "chat", "info_hiring"},
        {"science", true, false, false, "science", "hiring"},
        {"warlords", false, false, true, "chat", "science"},
        {"warlords", false, false, false, "warlords", "science"},
        {"chat", true, false, true, "chat", "science"},
        {"chat", false, false, true, "chat", "warlords"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameTabBar::nextTab(c.state, c.mw, c.ih, c.chat), c.next) << c.state;
        // The way back needs no word on chat: chat is the last tab, so no step back can lead to
        // it.
        EXPECT_EQ(GameTabBar::prevTab(c.state, c.mw, c.ih), c.prev) << c.state;
    }
}

TEST_F(GameBarsTest, SwipesAreIgnoredDuringADrag)
{
    GameTabBar bar;
    // A negative swipe moves to the next tab, a positive one to the previous.
    bar.swipe(-1);
    EXPECT_EQ(bar.currentState(), "info");
    Kavo::setNoSwipe(true);
    bar.swipe(-1);
    bar.swipe(1);
    EXPECT_EQ(bar.currentState(), "info");
    // The flag belongs to Kavo and not to the bar, so it has to be cleared before swipes count
    // again.
    Kavo::setNoSwipe(false);
    bar.swipe(1);
    EXPECT_EQ(bar.currentState(), "map");
}

TEST_F(GameBarsTest, SelectionLineTravelsAndStopsOnItsTab)
{
    // from, to (fractional tab places included)
    const std::pair<double, double> cases[] = {{0, 288}, {288, 0}, {0, 45.5},  {72.25, 0},
                                               {10, 10}, {0, 0.4}, {100, 99.2}};
    for (auto [from, to] : cases) {
        double x = from;
        int frames = 0;
        double last = std::abs(to - x);
        // The bound of 100 turns a line that never arrives into a failed check instead of a hang.
        // The exact comparison is meant: the line must land on its goal, not near it. From 288 to
        // 0, quarter steps and then single pixels take under 20 frames, well within the 30
        // allowed.
        while (x != to && frames < 100) {
            x = GameTabBar::lineStep(x, to);
            const double gap = std::abs(to - x);
            EXPECT_LT(gap, last) << from << "->" << to; // never overshoots or stalls
            last = gap;
            ++frames;
        }
        EXPECT_EQ(x, to) << from << "->" << to;
        EXPECT_LT(frames, 30);
    }
    // A quarter of the way, at least a pixel, away from zero.
    EXPECT_EQ(GameTabBar::lineStep(0, 100), 25);
    EXPECT_EQ(GameTabBar::lineStep(100, 0), 75);
    EXPECT_EQ(GameTabBar::lineStep(0, 3), 1);
    EXPECT_EQ(GameTabBar::lineStep(0, -3), -1);
}

TEST_F(GameBarsTest, BottomBarTextsAndForms)
{
    EXPECT_EQ(GameBottomBar::moneyText(1250), "1250$");
    EXPECT_EQ(GameBottomBar::moneyText(0), "0$");
    EXPECT_EQ(GameBottomBar::moneyText(-5), "-5$");

    // state, spacer, settings button, next button, new state
    struct Case
    {
        const char* state;
        double empty, settings, next;
        const char* after;
    };
    // The two limits lie far apart so that the bar does not flicker. Full gives way to icons once
    // the spacer is down to 1, which frees room; with these button widths icons returns to full
    // only above 62. A spacer of 20 therefore keeps the icons.
    const Case cases[] = {
        {"full", 1.5, 38, 110, "full"},    {"full", 1, 38, 110, "icons"},
        {"full", 0, 38, 110, "icons"},     {"icons", 62, 38, 110, "icons"},
        {"icons", 61.9, 38, 110, "icons"}, {"icons", 62.5, 38, 110, "full"},
        {"icons", 20, 38, 110, "icons"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameBottomBar::widthState(c.state, c.empty, c.settings, c.next), c.after)
            << c.state << " " << c.empty;
}

// Stands in for the service link and is always connected. Each message is kept as its type, a
// colon and its first value; further values are dropped, and a message without values ends at the
// colon.
struct RecordingConnection : ServiceConnection
{
    bool isConnected() const override { return true; }
    void send(const QString& type, const QVariantList& values) override
    {
        sent << type + ":" + (values.isEmpty() ? QString() : values[0].toString());
    }
    QStringList sent;
};

TEST_F(GameBarsTest, SavingIsOfferedOfflineOutsideTheScienceTab)
{
    for (const char* tab : {"map", "info", "hiring", "warlords", "map_warlords"})
        EXPECT_TRUE(GameBottomBar::isSaveVisible(tab)) << tab;
    EXPECT_FALSE(GameBottomBar::isSaveVisible("science"));
    // The room keeps working through this link, so the link is declared first and destroyed last.
    RecordingConnection link;
    OnlineGameData room(&link);
    Kavo::setGameConnection(&room);
    // The same tab offered saving above; the connection alone makes the difference.
    EXPECT_FALSE(GameBottomBar::isSaveVisible("map"));
}

TEST_F(GameBarsTest, ChatKeepsTheLastHundredLinesAndSendsOnlyRealLines)
{
    ChatControl chat;
    for (int i = 1; i <= 101; ++i)
        chat.addMessage(QString::number(i));
    // With 101 lines added, the oldest, "1", has been dropped.
    ASSERT_EQ(chat.messages().size(), 100);
    EXPECT_EQ(chat.messages().first(), "2");
    EXPECT_EQ(chat.messages().last(), "101");

    RecordingConnection link;
    OnlineGameData room(&link);
    EXPECT_TRUE(chat.sendMessage("no room yet")); // nothing to send to, the input still empties
    Kavo::setGameConnection(&room);
    EXPECT_FALSE(chat.sendMessage(""));
    EXPECT_TRUE(chat.sendMessage("hello"));
    // The exact list also shows that the line typed before there was a room was not queued for
    // later, and that the empty line was not sent.
    EXPECT_EQ(link.sent, QStringList{"chat:hello"});
    EXPECT_EQ(chat.messages().size(), 100) << "own lines come back from the room";
}

} // namespace
