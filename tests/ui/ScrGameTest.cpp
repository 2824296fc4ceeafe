// The game screen's turn flow as a player sees it: the next-turn press, its 500 ms guard, the
// hot-seat cover, the game-over hand-over, leaving, and the online controls.
#include "Screens/ScrGame.h"
#include "../core/support/TestWorld.h"
#include "FakeAudio.h"
#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "GameLogic/WarlordInfo.h"
#include "KavoView.h"
#include "Screens/GameBottomBar.h"
#include "Screens/GameScreenLayouts/InfoLayout.h"
#include "Screens/GameScreenLayouts/ScienceRenderer.h"
#include "Screens/GameScreenLayouts/WarlordLayout.h"
#include "Screens/GameTabBar.h"
#include "StandInModule.h"
#include "UiFixture.h"
#include "net/OnlineGameData.h"
#include "platform/ServiceConnection.h"
#include "platform/gui/Ads.h"
#include "platform/gui/AdsCalls.h"

#include <QDir>
#include <QFontDatabase>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {

// Test time in milliseconds, moved by hand. SetUp() puts it at 10000 and nothing advances it by
// itself, so a test that wants a second press accepted has to add at least 500 first.
qint64 g_now = 0;
qint64 testClock()
{
    return g_now;
}

// The ids at the bottom of the view are what its container properties point at. The menu carries
// the object name "menu", by which the leaving test recognises it through screenName(). The size
// of 360 by 640 is also that of the window in the swipe test, so item and window coordinates agree
// there.
const char* kView = R"(
import QtQuick
import Torvane
KavoView {
    width: 360; height: 640
    screenContainer: sc; popupArea: pa; popupHolder: ph
    mainMenu: Component { ScrMainMenuBase { objectName: "menu" } }
    messagePopup: Component { Item { objectName: "message"; property string msg } }
    Item { id: sc; anchors.fill: parent }
    Item { id: pa; anchors.fill: parent; Item { id: ph; anchors.fill: parent } }
}
)";

// Where the game screen leads. The game-over stand-in, like the real one, reads the game that
// has just ended; each one made leaves a message popup, so the test can count them.
const std::map<QString, QByteArray> kStandIns = {
    {screenFile(Screen::GameOver), R"(import QtQuick
import Torvane
BaseScreen {
    objectName: "gameOver"
    property int winner: KavoGlobal.game ? KavoGlobal.game.winner : -1
    Component.onCompleted: KavoGlobal.ShowMessage("game over " + winner)
})"},
    {screenFile(Screen::History), R"(import QtQuick
import Torvane
BaseScreen { objectName: "history" })"},
    {popupFile(Popup::SaveLoad), R"(import QtQuick
Item { objectName: "saveLoad"; states: [State { name: "save" }, State { name: "load" }] })"},
};

// Stands for the link to the server. The message types are kept in order, but the values of the
// latest message replace those before, so a test has to look at last before anything else is sent.
struct RecordingConnection : ServiceConnection
{
    bool isConnected() const override { return up; }
    void send(const QString& type, const QVariantList& values) override
    {
        sent << type;
        last = values;
    }
    bool up = true;
    QStringList sent;
    QVariantList last;
};

// Flattens a tracked event to one string, the name, a colon and the values joined by commas, so
// that the name and the order of values are checked by one comparison. The other calls do nothing.
class RecordingAds : public Ads
{
public:
    Platform platform() const override { return Platform::Other; }
    void start(QObject*, const QString&, const QString&) override {}
    void showInterstitial(const QString&) override {}
    void trackLevel(const QString& event, const QStringList& values) override
    {
        // The throw comes before the recording, so a call that fails leaves no entry in calls.
        if (throws)
            throw std::runtime_error("sdk down");
        calls << event + ":" + values.join(",");
    }
    QStringList calls;
    bool throws = false;
};

class ScrGameTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The random generator, the clock, the turn timer and the audio target are reached through
        // static calls and would carry over from one test to the next, so they are set afresh
        // before any QML is created.
        Random::app().seed(777);
        g_now = 10000;
        ScrGame::setClock(&testClock);
        ScrGame::resetTurnTimer();
        SoundBtn::setAudio(&audio);
        ASSERT_TRUE(module.install(kStandIns)) << "the resource compiler is needed";
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
        QQmlComponent c(engine.get());
        c.setData(kView, QUrl("qrc:/test/View.qml"));
        root.reset(c.create());
        ASSERT_TRUE(root) << c.errorString().toStdString();
        // root owns the view; view is a second pointer to the same object and is valid until root
        // is reset.
        view = qobject_cast<KavoView*>(root.get());
        ASSERT_TRUE(view);
    }
    void TearDown() override
    {
        // A test's RecordingAds is a local of its body and has ended by the time this runs, so the
        // pointer is dropped before the view is destroyed, and nothing in that destruction can
        // report to it.
        AdsCalls::setAds(nullptr);
        // Objects made by a QML engine have to go before the engine does, hence root first. The
        // clock is put back after both, so code running while the screens are destroyed still
        // reads test time.
        root.reset();
        engine.reset();
        ScrGame::setClock(nullptr);
        UiFixture::TearDown();
    }

    // A running game on a small map: country 1 is human, and so is country 2 when two play.
    Game* startGame(int humans)
    {
        // Three countries, of which those numbered above humans stay with the computer. The result
        // is also what Kavo::game() returns, and the tests do not delete it.
        Game* game = testing_support::makeGame({"1122", "1122", "3333", "3333"}, 3, 777);
        for (int id = 1; id <= humans; ++id) {
            Country* c = game->world()->country(id);
            c->setIsRuledByAI(false);
            c->setRulerName(QStringLiteral("Ruler %1").arg(id));
        }
        // The human rulers and the number of players are in place before init(), which starts the
        // game from them.
        game->setPlayersNum(humans);
        game->init();
        return game;
    }

    ScrGame* openScreen()
    {
        // The component is a local, but the screen it creates outlives it. A load error, or a root
        // object of another type, is reported with the component's own error text and gives null.
        QQmlComponent c(engine.get(), QUrl(screenUrl(Screen::Game)));
        QObject* obj = c.create();
        auto* screen = qobject_cast<ScrGame*>(obj);
        if (!screen) {
            ADD_FAILURE() << c.errorString().toStdString();
            delete obj;
            return nullptr;
        }
        // From here the view manages the screen and the test keeps a plain pointer. A test that
        // expects the screen to be replaced holds it in a QPointer instead, which turns null when
        // the object is destroyed.
        view->ShowScreen(screen);
        return screen;
    }

    // Searches the QObject children at any depth and gives null when the screen has no bar.
    GameBottomBar* barOf(ScrGame* s) { return s->findChild<GameBottomBar*>(); }
    QString screenName() const
    {
        // An empty name means that no screen is shown, so a comparison with an expected name fails
        // instead of crashing.
        return view->curScreen() ? view->curScreen()->objectName() : QString();
    }
    // A deleteLater() waits for the event loop, which most of these tests do not run. Sending the
    // deferred deletions by hand, with null meaning any receiver, destroys the waiting objects at
    // a moment the test chooses.
    void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    FakeAudio audio;
    StandInModule module;
    // Declared before root, because members are destroyed in reverse order and the engine has to
    // outlast the objects it made.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    KavoView* view = nullptr;
};

TEST_F(ScrGameTest, NextTurnPressEndsTheTurnOnceWithinHalfASecond)
{
    Game* game = startGame(1);
    ScrGame* screen = openScreen();
    ASSERT_TRUE(screen);
    GameBottomBar* bar = barOf(screen);
    ASSERT_TRUE(bar);
    ASSERT_EQ(game->curTurn(), 1);
    const int year = game->curYear();

    // ms after the previous accepted press, whether the press ends a turn
    const std::pair<qint64, bool> presses[] = {{0, true},   {300, false}, {499, false},
                                               {500, true}, {500, true},  {1, false}};
    // The delays count from the last accepted press, so the presses fall at 10000 (accepted),
    // 10300 and 10499 (refused), 10500 and 11000 (accepted) and 11001 (refused). The press at
    // 10500 comes 1 ms after a refused one, which shows that refused presses do not restart the
    // guard. Three accepted presses give three years and three turn sounds.
    int expectedYear = year;
    qint64 lastAccepted = g_now;
    for (auto [after, accepted] : presses) {
        g_now = lastAccepted + after;
        // Starting from a tab other than the map makes the return to the map visible. Without
        // this, an accepted and a refused press would end on the same tab.
        screen->mainTabs()->setCurrentState("science");
        EXPECT_EQ(bar->endTurn(), accepted) << after;
        if (accepted) {
            ++expectedYear;
            lastAccepted = g_now;
        }
        EXPECT_EQ(game->curYear(), expectedYear) << after;
        // With one human, the computer countries play inside the press, so the turn is back at
        // country 1 when endTurn() returns and the year alone shows that it happened.
        EXPECT_EQ(game->curTurn(), 1);
        // After a turn the map tab is shown again; an ignored press changes nothing.
        EXPECT_EQ(screen->mainTabs()->currentState(), accepted ? "map" : "science") << after;
    }
    EXPECT_EQ(audio.turnSounds, 3);
}

TEST_F(ScrGameTest, GuardCountsFromTheEndOfTheTurnsProcessing)
{
    startGame(1);
    ScrGame* screen = openScreen();
    GameBottomBar* bar = barOf(screen);
    // The year's resolution takes 400 ms: the guard starts when it is over.
    QObject::connect(Kavo::game(), &Game::next_turn, bar, [] { g_now += 400; });
    g_now = 20000;
    EXPECT_TRUE(bar->endTurn());
    // The press at 20000 ends at 20400, and that later time is stored. At 20800 a guard counted
    // from the press itself would have let the next one through, as 800 ms have passed, but 400 ms
    // since the end are too few. At 20900 the full 500 ms are over.
    EXPECT_EQ(bar->lastClick(), 20400);
    g_now = 20800;
    EXPECT_FALSE(bar->endTurn());
    g_now = 20900;
    EXPECT_TRUE(bar->endTurn());
}

TEST_F(ScrGameTest, HotSeatCoverHidesTheBoardBetweenTwoPlayers)
{
    Game* game = startGame(2);
    ScrGame* screen = openScreen();
    EXPECT_TRUE(screen->coverVisible()) << "shown when the screen opens";
    screen->hideCover();
    EXPECT_FALSE(screen->coverVisible());
    EXPECT_TRUE(barOf(screen)->endTurn());
    EXPECT_EQ(game->curTurn(), 2);
    EXPECT_TRUE(screen->coverVisible()) << "shown for the second player";
    // The cover and the bar show the flag of the country whose turn it is.
    for (QQuickItem* flag : {screen->findChild<QQuickItem*>(QStringLiteral("coverFlag")),
                             barOf(screen)->findChild<QQuickItem*>(QStringLiteral("flag"))}) {
        // The name is taken with a null check before the assertion, because both lookups may give
        // null.
        const QString name = flag ? flag->objectName() : QString();
        ASSERT_TRUE(flag);
        EXPECT_EQ(flag->property("source").toUrl(), QUrl("qrc:/flags/f2.svg")) << qPrintable(name);
        // Status 1 is Image.Ready in QML, so this fails for a flag whose address is right but
        // whose picture does not load.
        EXPECT_EQ(flag->property("status").toInt(), 1) << qPrintable(name) << ": it is there";
    }
    screen->hideCover();
    // Exactly 500 ms is enough for the guard to accept a press, and the clock has not moved since
    // the last one.
    g_now += 500;
    EXPECT_TRUE(barOf(screen)->endTurn());
    EXPECT_EQ(game->curTurn(), 1);
    EXPECT_TRUE(screen->coverVisible());
}

TEST_F(ScrGameTest, AHotSeatGameKeepsItsCoverAfterALoad)
{
    const SaveGameData record = startGame(2)->getSaveData();
    // This game gets no setPlayersNum() or init() call from the test, so that two people share the
    // device can be known only from what loadGame() restores.
    auto* game = new Game;
    Kavo::setGame(game);
    ASSERT_TRUE(game->loadGame(record));
    ScrGame* screen = openScreen();
    EXPECT_TRUE(screen->coverVisible()) << "shown when the loaded game opens";
    screen->hideCover();
    EXPECT_TRUE(barOf(screen)->endTurn());
    EXPECT_EQ(game->curTurn(), 2);
    EXPECT_TRUE(screen->coverVisible()) << "shown for the second player";
}

TEST_F(ScrGameTest, TheCoverStopsWhenOneHumanIsLeft)
{
    Game* game = startGame(2);
    ScrGame* screen = openScreen();
    EXPECT_TRUE(screen->coverVisible());
    screen->hideCover();
    // The second player falls while the screen is open and the game was started for two. The cover
    // therefore has to follow the humans still alive at each turn, not the number the game began
    // with.
    game->world()->country(2)->setKilledBy(3);
    for (int i = 0; i < 3; ++i) {
        g_now += 500;
        EXPECT_TRUE(barOf(screen)->endTurn());
        // The dead country is passed over, so a single press comes round to country 1 again.
        EXPECT_EQ(game->curTurn(), 1);
        EXPECT_FALSE(screen->coverVisible());
    }
}

TEST_F(ScrGameTest, OnePlayerNeverSeesTheCover)
{
    startGame(1);
    ScrGame* screen = openScreen();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(screen->coverVisible());
        g_now += 500;
        barOf(screen)->endTurn();
    }
}

TEST_F(ScrGameTest, NextTurnHandsTheWorldToTheMapAndRefreshesTheLog)
{
    Game* game = startGame(1);
    ScrGame* screen = openScreen();
    ASSERT_TRUE(screen && screen->mainMap() && screen->neibList());
    auto* info = screen->findChild<InfoLayout*>();
    ASSERT_TRUE(info);
    // Both are emptied first, so finding them filled after the press proves that the turn handed
    // them over and not that they were left from the opening of the screen.
    screen->mainMap()->setWorld(nullptr);
    screen->neibList()->setCntr(nullptr);
    // An event of the year for the player's country, logged after the list was set.
    Kavo::game()->events().Add(game->curCountry(), QStringLiteral("news"), 0xFFFFFF, QString());
    const int before = info->events()->rowCount();

    EXPECT_TRUE(barOf(screen)->endTurn());
    EXPECT_EQ(screen->mainMap()->worldObject(), game->world());
    EXPECT_EQ(screen->neibList()->cntr(), game->curCountry());
    EXPECT_EQ(info->events()->rowCount(),
              int(Kavo::game()->events().getEventsForCountry(game->curTurn()).size()));
    // A list merely reloaded with the old year's log would hold the earlier rows plus the "news"
    // entry, that is before + 1 rows.
    EXPECT_NE(info->events()->rowCount(), before + 1) << "the new year's log, not last year's";
    EXPECT_EQ(ScrGame::turnTimer(), g_now);
}

// Every item of that type under the item, in the item tree (delegates are not QObject children).
template <class T>
QList<T*> itemsOf(QQuickItem* item)
{
    // The item itself counts if it has the type, then its children follow depth first. On an
    // unchanged tree two calls give the same pointers in the same order, so whole lists can be
    // compared. The item must not be null, as its children are read without a check.
    QList<T*> out;
    if (auto* t = qobject_cast<T*>(item))
        out << t;
    for (QQuickItem* child : item->childItems())
        out << itemsOf<T>(child);
    return out;
}

TEST_F(ScrGameTest, APressKeepsEveryTabsRowsAndTheCommanderSelection)
{
    // With every tab made, a press passes through the computer turns and the year: the tabs
    // follow the current country once, keep the panels they made, and the selected commander
    // stays selected while it is still there.
    Game* game = startGame(1);
    Country* me = game->curCountry();
    // Enough money that the purchase does not fail for lack of it; the assertion below would stop
    // the test if it did.
    me->eco->setMoney(100000);
    WarlordInfo* kept = me->BuyWarLord(101, 20, 2, 3, "A");
    ASSERT_TRUE(kept);
    ScrGame* screen = openScreen();
    ASSERT_TRUE(screen);
    // Tabs are made when first shown, so each of them is visited once to have its items in the
    // tree before the lists are taken.
    for (const char* tab : {"info", "hiring", "science", "warlords"})
        screen->mainTabs()->setCurrentState(QString::fromLatin1(tab));
    WarlordLayout* wl = screen->wlLayout();
    ASSERT_TRUE(wl);
    // The argument is a position in the list of commanders. Position 0 is the only one bought
    // here.
    wl->setUnits(0);
    ASSERT_EQ(wl->selectedWarlord(), kept);
    const QList<ScienceRenderer*> panels = itemsOf<ScienceRenderer>(screen);
    ASSERT_EQ(panels.size(), 6);
    const QList<GameTab*> tabs = itemsOf<GameTab>(screen);
    ASSERT_GE(tabs.size(), 3);
    // The neighbour rows of the map tab, the player's own first.
    auto neighbourRows = [&] {
        // The list's item tree also holds helper items, so rows are recognised by having a
        // neibName property. The result holds pointers, so a row that was destroyed and made again
        // would not compare equal.
        QList<QQuickItem*> rows;
        auto* list = screen->findChild<QQuickItem*>(QStringLiteral("neibRows"));
        for (QQuickItem* i : itemsOf<QQuickItem>(list))
            if (i->property("neibName").isValid())
                rows << i;
        return rows;
    };
    const QList<QQuickItem*> neighbours = neighbourRows();
    ASSERT_FALSE(neighbours.isEmpty());
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers. The spies are
    // attached after the tabs have received their country, so the first binding is not counted.
    std::vector<std::unique_ptr<QSignalSpy>> rebinds;
    for (GameTab* t : tabs)
        rebinds.push_back(std::make_unique<QSignalSpy>(t, &GameTab::cntrChanged));

    for (int press = 0; press < 3; ++press) {
        g_now += 1000;
        ASSERT_TRUE(barOf(screen)->endTurn());
        ASSERT_EQ(game->curCountry(), me);
        // This compares addresses, not just the number of panels: six new panels in place of the
        // old six would fail.
        EXPECT_EQ(itemsOf<ScienceRenderer>(screen), panels) << press;
        EXPECT_EQ(wl->selectedWarlord(), kept) << press;
        EXPECT_EQ(wl->selected(), 0);
        EXPECT_EQ(neighbourRows(), neighbours);
        EXPECT_EQ(neighbours[0]->property("neibName").toString(), me->Name());
        // The counts are not reset between presses, so they must still be zero after the third.
        for (auto& spy : rebinds)
            EXPECT_EQ(spy->count(), 0) << "the same country is not shown anew";
    }
    for (ScienceRenderer* p : panels)
        EXPECT_NE(p->branch(), nullptr);

    // Hidden, or during the press, a tab lets the year's changes pass; shown, it tells the
    // figures as they are.
    screen->mainTabs()->setCurrentState(QStringLiteral("info"));
    auto* money = screen->findChild<QQuickItem*>(QStringLiteral("Info_Money"));
    ASSERT_TRUE(money);
    EXPECT_EQ(money->property("value").toString(), QString::number(me->eco->money()) + "$");
    // The tab is on show now, so a change of 7 has to reach the label at once, without a switch of
    // tabs. The check before it covers the other case, a tab that catches up when it is shown.
    me->eco->setMoney(me->eco->money() + 7);
    EXPECT_EQ(money->property("value").toString(), QString::number(me->eco->money()) + "$");
    screen->mainTabs()->setCurrentState(QStringLiteral("science"));
    // The property that the QML side reads must name the same branch as the C++ side once the tab
    // is shown again.
    for (ScienceRenderer* p : panels)
        EXPECT_EQ(p->property("br").value<QObject*>(), p->branch());
}

TEST_F(ScrGameTest, GameOverDuringTheTurnHandsOverOnceAndLeavesTheOldScreenAlone)
{
    Game* game = startGame(1);
    QPointer<ScrGame> screen = openScreen();
    QPointer<GameBottomBar> bar = barOf(screen);
    screen->mainTabs()->setCurrentState("science");
    // The last computer country falls: the year's end check finishes the game.
    game->world()->country(2)->setKilledBy(1);
    // With both computer countries gone, country 1 is the last one left, which is what the check
    // at the year's end looks for.
    game->world()->country(3)->setKilledBy(1);

    EXPECT_TRUE(bar->endTurn());
    EXPECT_EQ(screenName(), "gameOver");
    EXPECT_EQ(view->popupCount(), 1) << "one game-over screen";
    // The old screen was taken off inside the turn; it kept its tab, is deleted later and hears
    // nothing more of the game.
    ASSERT_TRUE(screen);
    // An accepted turn normally ends by showing the map tab. Finding "science" here proves that
    // this step was skipped for a screen that had already been replaced.
    EXPECT_EQ(screen->mainTabs()->currentState(), "science");
    EXPECT_FALSE(screen->isShown());
    flushDeletes();
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(bar.isNull());
    // Both signals are raised by hand after the old screen is gone, while the game itself still
    // exists. A connection that had outlived the screen would open another game-over screen and
    // raise the popup count to 2.
    Q_EMIT game->game_over();
    Q_EMIT game->next_turn();
    EXPECT_EQ(view->popupCount(), 1);
    EXPECT_EQ(screenName(), "gameOver");
}

TEST_F(ScrGameTest, ScreenDestroyedInsideTheTurnIsNotTouchedAfterwards)
{
    Game* game = startGame(1);
    QPointer<ScrGame> screen = openScreen();
    QPointer<GameBottomBar> bar = barOf(screen);
    // Whatever follows the hand-over may already have destroyed the old screen and its bar by
    // the time the turn returns (the sanitizer build catches any touch of them).
    QObject::connect(game, &Game::game_over, view, [this] { flushDeletes(); });
    game->world()->country(2)->setKilledBy(1);
    game->world()->country(3)->setKilledBy(1);
    EXPECT_TRUE(bar->endTurn());
    EXPECT_TRUE(screen.isNull());
    EXPECT_TRUE(bar.isNull());
    EXPECT_EQ(screenName(), "gameOver");
}

TEST_F(ScrGameTest, GameOverRaisedTwiceInOneYearOpensOneGameOverScreen)
{
    Game* game = startGame(1);
    openScreen();
    // A human country destroyed mid-year and then the end check: two "game_over" in one call.
    QObject::connect(game, &Game::curYearChanged, game, [game] { Q_EMIT game->game_over(); });
    game->world()->country(2)->setKilledBy(1);
    game->world()->country(3)->setKilledBy(1);
    barOf(qobject_cast<ScrGame*>(view->curScreen()))->endTurn();
    EXPECT_EQ(view->popupCount(), 1);
}

TEST_F(ScrGameTest, FinishedGameTakesNoMoreTurnsWhileItsScreenStays)
{
    Game* game = startGame(1);
    ScrGame* screen = openScreen();
    game->world()->country(2)->setKilledBy(1);
    game->world()->country(3)->setKilledBy(1);
    // Screens are looked up under this root, so the game-over screen cannot be found and the old
    // one stays in place with a finished game behind it.
    KavoView::setModuleRoot(":/no-screens-here/"); // a build without a game-over screen
    EXPECT_TRUE(barOf(screen)->endTurn());
    EXPECT_EQ(view->curScreen(), screen);
    const int year = game->curYear();
    // A full second is well past the 500 ms guard, so the refusal can only come from the game
    // being over.
    g_now += 1000;
    EXPECT_FALSE(barOf(screen)->endTurn());
    EXPECT_EQ(game->curYear(), year);
}

TEST_F(ScrGameTest, BackTogglesTheLeavePanel)
{
    startGame(1);
    ScrGame* screen = openScreen();
    EXPECT_FALSE(screen->askBackVisible());
    // goBack() takes the same path for both calls: the first opens the panel and the second closes
    // it, without leaving the screen.
    KavoView::goBack();
    EXPECT_TRUE(screen->askBackVisible());
    KavoView::goBack();
    EXPECT_FALSE(screen->askBackVisible());
    EXPECT_EQ(view->curScreen(), screen);
    // With a popup open, Back only closes it.
    screen->onSave();
    ASSERT_EQ(view->popupCount(), 1);
    // The result true means that the key was used up. The leave panel must stay closed, as one
    // press of Back may do one thing only.
    EXPECT_TRUE(view->handleBackKey());
    EXPECT_EQ(view->popupCount(), 0);
    EXPECT_FALSE(screen->askBackVisible());
}

TEST_F(ScrGameTest, SaveOpensTheSavedGamesPopupToSave)
{
    startGame(1);
    ScrGame* screen = openScreen();
    screen->onSave();
    const auto popups = view->property("popupHolder").value<QQuickItem*>()->childItems();
    ASSERT_EQ(popups.size(), 1);
    EXPECT_EQ(popups[0]->objectName(), "saveLoad");
    // The same popup serves for saving and loading, and its state decides which, so opening it is
    // not enough.
    EXPECT_EQ(popups[0]->state(), "save");
}

TEST_F(ScrGameTest, LeavingOpensTheReplayAndTellsTheSdk)
{
    Game* game = startGame(1);
    RecordingAds ads;
    AdsCalls::setAds(&ads);
    ScrGame* screen = openScreen();
    screen->onBack();
    screen->leave();
    EXPECT_EQ(screenName(), "history");
    // For a year Y the whole entry reads "leave:character,Y,0,user left game". Comparing the full
    // list also proves that leaving was reported once.
    EXPECT_EQ(ads.calls, QStringList{"leave:character," + QString::number(game->curYear()) +
                                     ",0,user left game"});
    EXPECT_EQ(Kavo::game(), game) << "an offline game stays for the replay";

    // An SDK that throws changes nothing.
    ads.throws = true;
    // The exception has to be stopped on the way out of leave(). If it got through, the history
    // screen would not be reached and the test itself would end with the error.
    openScreen()->leave();
    EXPECT_EQ(screenName(), "history");
}

TEST_F(ScrGameTest, LeavingReplaysTheYearsSeenOrGoesToTheMenu)
{
    // A new game left at once: the first year's snapshot, not yet due, is taken for the replay.
    Game* game = startGame(1);
    openScreen()->leave();
    EXPECT_EQ(screenName(), "history");
    // The list holds exactly the current year, so leaving took one snapshot and not a second one
    // for a year already stored.
    EXPECT_EQ(game->world()->historyYears, QList<int>{game->curYear()});

    // A saved game left before its next year: nothing was seen to replay.
    const SaveGameData record = game->getSaveData();
    auto* loaded = new Game;
    Kavo::setGame(loaded);
    ASSERT_TRUE(loaded->loadGame(record));
    openScreen()->leave();
    EXPECT_EQ(screenName(), "menu");
    // The record was taken after the first game had stored its snapshot, yet the loaded world
    // starts with no history. Leaving must not take a snapshot here either, or there would be
    // something to replay and the menu would not open.
    EXPECT_TRUE(loaded->world()->history.isEmpty());
}

TEST_F(ScrGameTest, LeavingOpensTheReplayOfTheBuild)
{
    startGame(1);
    ScrGame* screen = openScreen();
    KavoView::setModuleRoot(":/qt/qml/Torvane/");
    screen->leave();
    EXPECT_EQ(screenName(), "ScrHistory");
}

TEST_F(ScrGameTest, OnlinePressWaitsForTheRoomAndSendsDoneOnce)
{
    Game* game = startGame(1);
    RecordingConnection link;
    OnlineGameData room(&link);
    // The room is registered before the screen opens, so the screen is online from the start. The
    // room is a local and refers to link, which is declared first and so outlives it.
    Kavo::setGameConnection(&room);
    ScrGame* screen = openScreen();
    EXPECT_TRUE(screen->online());
    EXPECT_TRUE(screen->mainTabs()->showChatTab());
    const int year = game->curYear(), turn = game->curTurn();

    EXPECT_TRUE(barOf(screen)->endTurn());
    EXPECT_TRUE(screen->waitPanelVisible());
    // Online, an accepted press only reports that the player is done. Year and turn stay as they
    // were, because the next turn is not worked out by the press.
    EXPECT_EQ(link.sent, QStringList{"done"});
    EXPECT_EQ(game->curYear(), year);
    EXPECT_EQ(game->curTurn(), turn);
    // While waiting, later presses send nothing more.
    g_now += 5000;
    EXPECT_FALSE(barOf(screen)->endTurn());
    EXPECT_EQ(link.sent, QStringList{"done"});
    screen->hideWaitPanel();
    EXPECT_TRUE(screen->canEndTurn());
    // A lost connection stays until the player leaves, and ends no turn.
    screen->setState("connection_error");
    // The screen's state normally follows the chosen tab. The switch to "info" therefore shows
    // that a connection error is not overwritten by a change of tab.
    screen->mainTabs()->setCurrentState("info");
    EXPECT_EQ(screen->state(), "connection_error");
    EXPECT_FALSE(screen->canEndTurn());
    EXPECT_FALSE(barOf(screen)->endTurn());
}

TEST_F(ScrGameTest, WhileWaitingTheChatStaysOpenToThePlayer)
{
    startGame(1);
    RecordingConnection link;
    OnlineGameData room(&link);
    Kavo::setGameConnection(&room);
    ScrGame* screen = openScreen();
    ASSERT_TRUE(barOf(screen)->endTurn());
    ASSERT_TRUE(screen->waitPanelVisible());
    // tab, whether the wait panel stands over it
    const std::pair<const char*, bool> tabs[] = {
        {"map", true}, {"info", true}, {"chat", false}, {"science", true}, {"chat", false},
    };
    for (const auto& [tab, covered] : tabs) {
        screen->mainTabs()->setCurrentState(tab);
        // Two different questions are asked here: waitPanelShown() tells whether the panel lies
        // over the present tab, waitPanelVisible() whether the player is still waiting. On the
        // chat tab the first is false and the second true, and the turn stays closed in both
        // cases.
        EXPECT_EQ(screen->waitPanelShown(), covered) << tab;
        EXPECT_TRUE(screen->waitPanelVisible()) << tab << ": still waiting";
        EXPECT_FALSE(screen->canEndTurn()) << tab;
    }
    // A line typed while waiting goes out to the room.
    link.sent.clear();
    ASSERT_TRUE(screen->chatControl());
    EXPECT_TRUE(screen->chatControl()->sendMessage(QStringLiteral("nearly done?")));
    EXPECT_EQ(link.sent, QStringList{"chat"});
    EXPECT_EQ(link.last, QVariantList{QStringLiteral("nearly done?")});
    // Once the turn comes, the panel is gone from every tab.
    screen->hideWaitPanel();
    // The map is one of the tabs the panel covered before, so its absence here comes from the end
    // of the wait and not from the choice of tab.
    screen->mainTabs()->setCurrentState("map");
    EXPECT_FALSE(screen->waitPanelShown());
}

TEST_F(ScrGameTest, LeavingAnOnlineGameClosesTheRoom)
{
    startGame(1);
    RecordingConnection link;
    OnlineGameData room(&link);
    Kavo::setGameConnection(&room);
    ScrGame* screen = openScreen();
    screen->leave();
    EXPECT_EQ(Kavo::game_connection(), nullptr);
    // The link still says that it is connected, so silence here can only mean that the room
    // stopped using it. The empty list also shows that leaving sent no message.
    room.sendTurnDone();
    EXPECT_TRUE(link.sent.isEmpty()) << "the room was closed";
}

TEST_F(ScrGameTest, ForceTurnOnlyForTheHostAfterTheTurnsTime)
{
    startGame(1);
    RecordingConnection link;
    OnlineGameData room(&link);
    Kavo::setGameConnection(&room);
    // Opening the screen starts the turn clock, so 50000 is the zero point for the elapsed times
    // below.
    g_now = 50000;
    ScrGame* screen = openScreen();
    screen->showWaitPanel();

    // host, ms since the turn began, force-turn enabled, timer bar width
    struct Case
    {
        bool host;
        qint64 elapsed;
        bool enabled;
        int width;
    };
    // A turn lasts 99999 ms and the bar is 240 wide when full. After 50000 ms, 49999 are left, and
    // 240 * 49999 / 99999 is 119.998, shown as 120. At 99998 the bar has already shrunk to 0 with
    // 1 ms to go, so the button has to follow the time and not the width. Past the end the width
    // stays at 0 and does not turn negative.
    const Case cases[] = {{false, 200000, false, 0}, {true, 0, false, 240},
                          {true, 50000, false, 120}, {true, 99998, false, 0},
                          {true, 99999, true, 0},    {true, 250000, true, 0}};
    for (const Case& c : cases) {
        room.setCanStart(c.host);
        g_now = 50000 + c.elapsed;
        // The button and the bar are brought up to date by tick(), so it is called by hand after
        // each change of the clock or of the host.
        screen->tick();
        EXPECT_EQ(screen->forceTurnEnabled(), c.enabled) << c.elapsed;
        if (c.host) {
            EXPECT_EQ(screen->timerWidth(), c.width) << c.elapsed;
        }
        link.sent.clear();
        // The call is made whether or not the button is enabled, so forceTurn() itself has to
        // refuse a guest or a host who is too early.
        screen->forceTurn();
        EXPECT_EQ(link.sent, c.enabled ? QStringList{"forceturn"} : QStringList{}) << c.elapsed;
    }
}

TEST_F(ScrGameTest, QuickActionsFreeEveryUnitAndScientist)
{
    Game* game = startGame(1);
    Country* me = game->curCountry();
    ASSERT_TRUE(me);
    me->eco->setMoney(100000);
    me->eco->setCitizens(1000);
    // These assertions make sure that there are soldiers and scientists to free. With none, the
    // comparisons further down would hold without anything having been done.
    ASSERT_GT(me->eco->HireSoldiers(10), 0);
    ASSERT_GT(me->eco->HireScientists(4), 0);
    WarlordInfo* a = me->BuyWarLord(101, 30, 2, 3, "A");
    WarlordInfo* b = me->BuyWarLord(102, 30, 2, 3, "B");
    ASSERT_TRUE(a && b);
    a->GetAllSoldiers();
    ASSERT_GT(a->Soldiers(), 0);
    ScrGame* screen = openScreen();
    GameBottomBar* bar = barOf(screen);

    // The commanders tab was never shown: only the units move.
    bar->freeAllUnits();
    EXPECT_EQ(a->Soldiers(), 0);
    EXPECT_EQ(me->eco->soldiers(), me->totalSoldiers());

    // Once made, the commanders tab shows the freed units on its sliders.
    screen->mainTabs()->setCurrentState(QStringLiteral("warlords"));
    WarlordLayout* wl = screen->wlLayout();
    ASSERT_TRUE(wl);
    RecordingConnection link;
    OnlineGameData room(&link);
    Kavo::setGameConnection(&room);
    b->GetAllSoldiers();
    // Position 1 is commander B, the second one bought, and selecting him puts his soldiers on the
    // slider.
    wl->setUnits(1);
    ASSERT_GT(wl->soldierValue(), 0);
    bar->freeAllUnits();
    EXPECT_EQ(b->Soldiers(), 0);
    EXPECT_EQ(wl->soldierValue(), 0);
    // The link was registered after the first release, so just the second one is recorded: two
    // messages for two commanders, although A had no soldiers left by then.
    EXPECT_EQ(link.sent, QStringList({"setwl", "setwl"}));

    link.sent.clear();
    bar->removeAllScientists();
    EXPECT_EQ(me->eco->scientists(), me->totalScientists());
    EXPECT_EQ(link.sent, QStringList{"setsc"});
}

TEST_F(ScrGameTest, ScreenWithoutAGameStaysQuiet)
{
    // No game was started, so the opening of the screen, the bar's actions and a direct
    // onNextTurn() all have to cope with there being none.
    ScrGame* screen = openScreen();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(barOf(screen)->endTurn());
    barOf(screen)->freeAllUnits();
    barOf(screen)->removeAllScientists();
    screen->onNextTurn();
    EXPECT_FALSE(screen->coverVisible());
}

TEST_F(ScrGameTest, TurnClockIsSharedAndRestartedByEveryNewScreen)
{
    startGame(1);
    // No screen has started the clock yet, and -1 sets that apart from 0, which means that the
    // time has run out.
    EXPECT_EQ(ScrGame::turnTimeLeft(), -1);
    g_now = 1000;
    openScreen();
    g_now = 31000;
    // The clock started at 1000, so 30000 ms have passed and 99999 - 30000 = 69999 are left. The
    // second screen starts it again at 31000. 200000 ms after that the result stops at 0.
    EXPECT_EQ(ScrGame::turnTimeLeft(), 69999);
    openScreen();
    EXPECT_EQ(ScrGame::turnTimeLeft(), 99999);
    g_now += 200000;
    EXPECT_EQ(ScrGame::turnTimeLeft(), 0);
}

TEST_F(ScrGameTest, TheBarShowsTheYearAtEveryWidth)
{
    // The graphics API has to be chosen before the first window is made. The software renderer
    // draws without a graphics card.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    Game* game = startGame(1);
    QQuickWindow window;
    view->setParentItem(window.contentItem());
    ScrGame* screen = openScreen();
    ASSERT_TRUE(screen);
    auto* bar = barOf(screen);
    auto* year = screen->findChild<QQuickItem*>(QStringLiteral("yearLbl"));
    ASSERT_TRUE(year);
    for (int width : {240, 360, 640, 800}) {
        window.resize(width, 640);
        view->setSize(QSizeF(width, 640));
        ASSERT_FALSE(window.grabWindow().isNull()); // lays the bar out
        EXPECT_TRUE(year->isVisible()) << width;
        EXPECT_TRUE(year->property("text").toString().contains(QString::number(game->curYear())));
        // The label's rectangle is turned into the bar's coordinates, as the label may sit inside
        // nested items. It must lie wholly inside the bar, so text pushed partly over an edge
        // fails too.
        const QRectF r = year->mapRectToItem(bar, QRectF(0, 0, year->width(), year->height()));
        EXPECT_TRUE(QRectF(0, 0, bar->width(), bar->height()).contains(r)) << width;
    }
    // The view belongs to root and not to the window, so it is taken out before the window is
    // destroyed at the end of the test.
    view->setParentItem(nullptr);
}

TEST_F(ScrGameTest, ASwipeIsALongLevelTravel)
{
    const QSizeF screen(360, 640);
    const struct
    {
        QPointF travel;
        int dir;
    } cases[] = {
        {{-181, 0}, -1}, {{181, 0}, 1},   {{-180, 0}, 0}, {{-300, 63.9}, -1},
        {{-300, 64}, 0}, {{300, -63}, 1}, {{0, -400}, 0},
    };
    // On a 360 by 640 screen the sideways travel must exceed 180, half the width, and the vertical
    // travel must stay under 64, a tenth of the height. So 181 counts and 180 does not, and 63.9
    // counts and 64 does not. Travel to the left gives -1, to the right 1, and anything else 0.
    for (const auto& c : cases)
        EXPECT_EQ(ScrGame::swipeFor(c.travel, screen), c.dir)
            << c.travel.x() << "," << c.travel.y();
}

TEST_F(ScrGameTest, SwipingOverTheTabsMovesBetweenThem)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    startGame(1);
    QQuickWindow window;
    window.resize(360, 640);
    view->setParentItem(window.contentItem());
    window.show();
    // The mouse events are sent through the window, so the test waits until it is really on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ScrGame* screen = openScreen();
    ASSERT_TRUE(screen);
    screen->mainTabs()->setCurrentState(QStringLiteral("info"));
    const auto drag = [&](QPoint from, QPoint to) {
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, from);
        // The pointer moves in eight steps, as a finger would, and does not jump. The last step,
        // with i at 8, lands exactly on the end point.
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(&window, from + (to - from) * i / 8);
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, to);
    };
    drag({330, 300}, {40, 310});
    EXPECT_EQ(screen->state(), "hiring") << "leftwards: the next tab";
    drag({40, 300}, {330, 300});
    EXPECT_EQ(screen->state(), "info") << "rightwards: the previous tab";
    drag({330, 300}, {200, 300});
    EXPECT_EQ(screen->state(), "info") << "too short";
    // The 290 pixels sideways would be enough, but 200 downwards are far over the limit of 64.
    drag({330, 200}, {40, 400});
    EXPECT_EQ(screen->state(), "info") << "too steep";
    // While a drag holds swipes off (a slider, a map that moves), the tabs stay.
    Kavo::setNoSwipe(true);
    // The same level drag of 290 pixels changed the tab above, so the flag alone holds it back
    // here. The flag is global and is cleared straight after the drag.
    drag({330, 300}, {40, 300});
    Kavo::setNoSwipe(false);
    EXPECT_EQ(screen->state(), "info");
    view->setParentItem(nullptr);
}

// A hot-seat game played for a turn, drawn at the three phone sizes (the pictures go beside the
// view tests' ones): the cover for the second player, then the board behind it.
TEST_F(ScrGameTest, PlayedTurnScreenshots)
{
    // Chosen before the window is made, as the setting has no effect on one that already exists.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QFontDatabase::addApplicationFont(":/fonts/Roboto-Regular.ttf");
    QFontDatabase::addApplicationFont(":/fonts/Roboto-Medium.ttf");
    QFontDatabase::addApplicationFont(":/fonts/Roboto-Bold.ttf");
    QFontDatabase::addApplicationFont(":/fonts/TorvaneIcons.ttf");
    Game* game = startGame(2);
    QQuickWindow window;
    view->setParentItem(window.contentItem());
    ScrGame* screen = openScreen();
    // The cover for the first player is closed and the turn ended, so the loop starts with country
    // 2 to move and its cover showing.
    screen->hideCover();
    ASSERT_TRUE(barOf(screen)->endTurn());
    ASSERT_EQ(game->curTurn(), 2);
    const QString dir = QCoreApplication::applicationDirPath() + "/../screenshots";
    QDir().mkpath(dir);
    for (QSize size : {QSize(360, 640), QSize(640, 360), QSize(800, 1280)}) {
        window.resize(size);
        view->setSize(size);
        // The covered picture has to come first, since hideCover() takes the cover away for the
        // rest of the turn.
        for (bool cover : {true, false}) {
            if (!cover)
                screen->hideCover();
            EXPECT_EQ(screen->coverVisible(), cover);
            const QImage shot = window.grabWindow();
            ASSERT_FALSE(shot.isNull());
            // Holds at a device pixel ratio of 1, where the picture has one pixel for each unit of
            // the window's size.
            EXPECT_EQ(shot.size(), size);
            shot.save(QStringLiteral("%1/ScrGame_played_%2_%3x%4.png")
                          .arg(dir, cover ? "cover" : "board")
                          .arg(size.width())
                          .arg(size.height()));
        }
        // Two presses, each 500 ms after the one before, bring the game round to country 2 with
        // its cover up, which is the state the next size starts from.
        g_now += 500;
        barOf(screen)->endTurn(); // back to the first player, behind the cover again
        g_now += 500;
        barOf(screen)->endTurn();
        ASSERT_EQ(game->curTurn(), 2);
    }
    view->setParentItem(nullptr);
}

} // namespace
