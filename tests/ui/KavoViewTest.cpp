#include "KavoView.h"
#include "GameLogic/Game.h"
#include "Screens/ScrMainMenu.h"
#include "UiFixture.h"
#include "net/LobbyData.h"
#include "net/OnlineGameData.h"
#include "platform/RoomConnection.h"
#include "platform/ServiceConnection.h"
#include "platform/gui/Ads.h"

#include <QKeyEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// A root view with stand-in screens: "plain" has neither back field, "withBack" goes back to a
// new "plain", "asking" has its own back step.
const char* kView = R"(
import QtQuick
import Torvane
KavoView {
    id: v
    width: 360; height: 640
    screenContainer: sc; popupArea: pa; popupHolder: ph
    mainMenu: Component { ScrMainMenuBase { objectName: "menu" } }
    messagePopup: Component { Item { objectName: "message"; property string msg } }
    property int asked: 0
    property Component plain: Component { BaseScreen { objectName: "plain" } }
    property Component withBack: Component { BaseScreen { objectName: "withBack"; backScreen: v.plain } }
    property Component asking: Component { BaseScreen { objectName: "asking"
        askBeforeBack: function() { v.asked++ } } }
    property Component popup: Component { Item { objectName: "popup" } }
    Item { id: sc; anchors.fill: parent }
    Item { id: pa; anchors.fill: parent; Item { id: ph; anchors.fill: parent } }
}
)";

// Builds a fresh engine and root view for each test. The root owns the view's objects, and view is
// a plain typed pointer to that same root.
class KavoViewTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
        QQmlComponent c(engine.get());
        c.setData(kView, QUrl("qrc:/test/View.qml"));
        root.reset(c.create());
        // A document that fails to compile gives a null root; the assertion stops here and prints
        // the QML errors before anything uses it.
        ASSERT_TRUE(root) << c.errorString().toStdString();
        view = qobject_cast<KavoView*>(root.get());
        ASSERT_TRUE(view);
    }
    void TearDown() override
    {
        // The root goes before the engine, as QML objects must not outlive the engine that created
        // them. The base fixture is taken down last.
        root.reset();
        engine.reset();
        UiFixture::TearDown();
    }
    QQmlComponent* component(const char* name)
    {
        return root->property(name).value<QQmlComponent*>();
    }
    QString screenName() const
    {
        return view->curScreen() ? view->curScreen()->objectName() : QString();
    }

    // Declared before root so that it is also destroyed after it if TearDown does not get to reset
    // them.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> root;
    KavoView* view = nullptr;
};

TEST_F(KavoViewTest, StartsOnTheMainMenu)
{
    EXPECT_EQ(KavoView::app(), view);
    EXPECT_EQ(screenName(), "menu");
    EXPECT_FALSE(view->property("popupArea").value<QQuickItem*>()->isVisible());
    EXPECT_EQ(view->curScreen()->size(), QSizeF(360, 640));
}

TEST_F(KavoViewTest, BackFollowsEachScreensFields)
{
    // screen shown, what Back opens
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "menu"}, {"withBack", "plain"}, {"asking", "asking"}};
    // The rows run in one view, each starting from the screen the last one ended on. "asking"
    // replaces the back step altogether: its function runs once and the screen stays.
    for (auto [from, to] : cases) {
        BaseScreen* before = view->openScreen(component(from));
        ASSERT_TRUE(before);
        KavoView::goBack();
        EXPECT_EQ(screenName(), to) << from;
    }
    EXPECT_EQ(root->property("asked").toInt(), 1);
}

TEST_F(KavoViewTest, BackOpensAFreshScreenEachTime)
{
    view->openScreen(component("withBack"));
    KavoView::goBack();
    // The guarded pointer becomes null if the screen is destroyed, so a new screen placed at the
    // same address is not mistaken for the old one.
    QPointer<BaseScreen> first = view->curScreen();
    view->openScreen(component("withBack"));
    KavoView::goBack();
    EXPECT_NE(view->curScreen(), first.data());
}

TEST_F(KavoViewTest, ShowScreenTakesTheOldOneOffAtOnce)
{
    QPointer<BaseScreen> old = view->curScreen();
    QSignalSpy left(old.data(), &BaseScreen::screenLeft);
    BaseScreen* next = view->openScreen(component("plain"));
    // Leaving happens in two steps: the old screen is told and unparented within openScreen, but
    // destroyed only when deferred deletions are delivered. Code still running in the old screen
    // can thus finish.
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(old->parentItem(), nullptr);
    EXPECT_EQ(view->property("screenContainer").value<QQuickItem*>()->childItems(),
              QList<QQuickItem*>{next});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

TEST_F(KavoViewTest, BackKeyWithPopupsOpenOnlyClosesThem)
{
    BaseScreen* screen = view->openScreen(component("withBack"));
    view->openPopup(component("popup"));
    view->ShowMessage("hello");
    EXPECT_EQ(view->popupCount(), 2);
    // True means the key was used up. One press closes both popups, and the screen's own back step
    // is left for the next press.
    EXPECT_TRUE(view->handleBackKey());
    EXPECT_EQ(view->popupCount(), 0);
    EXPECT_FALSE(view->property("popupArea").value<QQuickItem*>()->isVisible());
    EXPECT_EQ(view->curScreen(), screen);
}

TEST_F(KavoViewTest, BackKeyOnTheMainMenuIsLeftToTheSystem)
{
    // False hands the key back to the platform, as there is no screen behind the main menu.
    EXPECT_FALSE(view->handleBackKey());
    EXPECT_EQ(screenName(), "menu");
    view->openScreen(component("plain"));
    EXPECT_TRUE(view->handleBackKey());
    EXPECT_EQ(screenName(), "menu");
}

TEST_F(KavoViewTest, KeysArriveFromTheWindow)
{
    QQuickWindow window;
    view->setParentItem(window.contentItem());
    view->openScreen(component("plain"));
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_Back)}) {
        view->openScreen(component("plain"));
        // Sent to the window and not to the view, so the path from window to view is tested too.
        // Escape and the phone's Back key must act alike.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &press);
        EXPECT_EQ(screenName(), "menu");
    }
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    view->openScreen(component("plain"));
    QCoreApplication::sendEvent(&window, &other);
    EXPECT_EQ(screenName(), "plain");
    // The fixture owns the view and it outlives this local window, so it is taken out of the
    // window's item tree first.
    view->setParentItem(nullptr);
}

TEST_F(KavoViewTest, ShowScreenLeavesPopupsOpen)
{
    view->openPopup(component("popup"));
    view->openScreen(component("plain"));
    EXPECT_EQ(view->popupCount(), 1);
    EXPECT_TRUE(view->property("popupArea").value<QQuickItem*>()->isVisible());
}

TEST_F(KavoViewTest, MessagePopupCarriesItsText)
{
    view->ShowMessage("Cant_Save");
    const auto popups = view->property("popupHolder").value<QQuickItem*>()->childItems();
    ASSERT_EQ(popups.size(), 1);
    // The text is handed over through the popup's msg property, so a message popup component has
    // to declare one.
    EXPECT_EQ(popups[0]->property("msg").toString(), "Cant_Save");
}

TEST_F(KavoViewTest, BadComponentsAreRefused)
{
    BaseScreen* before = view->curScreen();
    EXPECT_EQ(view->openScreen(component("popup")), nullptr); // not a screen
    EXPECT_EQ(view->openScreen(nullptr), nullptr);
    EXPECT_EQ(view->openPopup(nullptr), nullptr);
    EXPECT_EQ(view->curScreen(), before);
}

// Reports a working link and notes the type of each message sent, so an empty list means that the
// sender held back and not that the link was down.
struct RecordingConnection : ServiceConnection
{
    bool isConnected() const override { return true; }
    void send(const QString& type, const QVariantList&) override { sent << type; }
    QStringList sent;
};

TEST_F(KavoViewTest, MainMenuEndsWhateverRan)
{
    RecordingConnection link;
    OnlineGameData room(&link);
    LobbyData lobby(nullptr);
    Kavo::setGame(new Game);
    Kavo::setGameConnection(&room);
    Kavo::setLobbyConnection(&lobby);
    QStringList order;
    QObject::connect(Kavo::notices(), &KavoNotices::lobbyConnectionChanged, view,
                     [&] { order << "lobby"; });
    QObject::connect(Kavo::notices(), &KavoNotices::gameConnectionChanged, view,
                     [&] { order << "room"; });

    // Opening the menu is the only trigger: the test itself ends neither the game nor the
    // connections.
    view->openScreen(component("mainMenu"));

    EXPECT_EQ(Kavo::game(), nullptr);
    EXPECT_EQ(Kavo::game_connection(), nullptr);
    EXPECT_EQ(Kavo::lobby_connection(), nullptr);
    // The lobby is let go before the room. Each notice adds its name as it arrives, so a swapped
    // order or a repeated notice fails here.
    EXPECT_EQ(order, QStringList({"lobby", "room"}));
    room.sendTurnDone(); // the room was closed: nothing goes out any more
    EXPECT_TRUE(link.sent.isEmpty());
}

TEST_F(KavoViewTest, MainMenuSizeStates)
{
    // The limit itself belongs to "small": 400 is small, and anything above it, even 400.5, is
    // normal.
    const std::pair<double, const char*> cases[] = {
        {400, "small"}, {401, "normal"}, {0, "small"}, {1280, "normal"}, {400.5, "normal"}};
    for (auto [h, state] : cases)
        EXPECT_EQ(ScrMainMenu::stateForHeight(h), state) << h;
}

TEST_F(KavoViewTest, MenuSweepTurnsOnceAPeriodAndStartsOver)
{
    const double T = ScrMainMenu::kSweepMs;
    // The quarter points fit a quadratic ease in and out: 360 * 2 * 0.25 * 0.25 = 45, and by
    // symmetry 360 - 45 = 315. Whole periods are dropped first, so 7 T + T / 4 gives 45 again.
    const std::pair<double, double> cases[] = {
        {0, 0},
        {T / 2, 180},
        {T / 4, 45},
        {3 * T / 4, 315},
        {T, 0},
        {T + T / 2, 180},
        {7 * T + T / 4, 45},
        // A clock that is not a number or runs backwards leaves the sweep at rest.
        {-100, 0},
        {std::nan(""), 0}};
    for (auto [ms, angle] : cases)
        EXPECT_NEAR(ScrMainMenu::sweepAngle(ms), angle, 1e-9) << ms;
    // The easing starts and ends slowly: the first tenth of the time covers far less than a tenth
    // of the turn, and the angle never goes back within a period.
    EXPECT_LT(ScrMainMenu::sweepAngle(T / 10), 36.0 / 4);
    // The loop stops short of T because the angle falls back to 0 there.
    for (double ms = 0; ms + 50 < T; ms += 50)
        EXPECT_LE(ScrMainMenu::sweepAngle(ms), ScrMainMenu::sweepAngle(ms + 50)) << ms;
}

TEST_F(KavoViewTest, MenuEntriesAreAvailableExactlyWhenTheirScreensAre)
{
    for (int b = 1; b <= 6; ++b) {
        EXPECT_FALSE(ScrMainMenu::entryFile(b).isEmpty()) << b;
        EXPECT_EQ(ScrMainMenu::entryAvailable(b),
                  KavoView::moduleFileExists(ScrMainMenu::entryFile(b)))
            << b;
    }
    // The saved games, the ratings, the rules and the authors are built.
    for (int b = 3; b <= 6; ++b)
        EXPECT_TRUE(ScrMainMenu::entryAvailable(b)) << b;
    // Entries are numbered from 1 to 6, so 0 and 7 are the nearest values outside and must be
    // refused.
    EXPECT_FALSE(ScrMainMenu::entryAvailable(0));
    EXPECT_FALSE(ScrMainMenu::entryAvailable(7));
    // New game leads to map creation, online play to the lobby.
    EXPECT_TRUE(ScrMainMenu::entryAvailable(ScrMainMenu::NewGame));
    EXPECT_TRUE(ScrMainMenu::entryAvailable(ScrMainMenu::Online));
    EXPECT_EQ(ScrMainMenu::entryFile(ScrMainMenu::Online), screenFile(Screen::OnlineHall));
}

// A row of the screens' table that names a file the module lacks would open nothing where the
// game moves on.
TEST_F(KavoViewTest, EveryScreenAndPopupInTheTableIsInTheModule)
{
    // The loop walks the enumerators by value from the first to the last. A screen added after
    // Authors is not checked until this bound is moved, and the same goes for ChangeStat among the
    // popups.
    for (int s = int(Screen::MainMenu); s <= int(Screen::Authors); ++s)
        EXPECT_TRUE(KavoView::moduleFileExists(screenFile(Screen(s))))
            << qPrintable(screenFile(Screen(s)));
    for (int p = int(Popup::SaveLoad); p <= int(Popup::ChangeStat); ++p)
        EXPECT_TRUE(KavoView::moduleFileExists(popupFile(Popup(p))))
            << qPrintable(popupFile(Popup(p)));
}

// QML names a screen or popup by its row; a value outside the table opens nothing and leaves the
// screen and the popups as they were.
TEST_F(KavoViewTest, ScreensAndPopupsNamedOutsideTheTableOpenNothing)
{
    BaseScreen* before = view->curScreen();
    for (int bad : {-1, int(Screen::Authors) + 1, 1000})
        EXPECT_EQ(view->openScreenNamed(bad), nullptr) << bad;
    for (int bad : {-1, int(Popup::ChangeStat) + 1})
        EXPECT_EQ(view->openPopupNamed(bad), nullptr) << bad;
    EXPECT_EQ(view->curScreen(), before);
    EXPECT_EQ(view->popupCount(), 0);
    // A valid row still opens its screen after the refused ones, so the nulls above come from the
    // values and not from a view that cannot open anything.
    BaseScreen* rules = view->openScreenNamed(int(Screen::Rules));
    ASSERT_TRUE(rules);
    EXPECT_EQ(view->curScreen(), rules);
}

// Plays the part of one platform's ad service. It records the two keys it was started with, or
// throws in their place to act as a service that fails.
class FakeAds : public Ads
{
public:
    explicit FakeAds(Platform p, bool throws = false) : m_platform(p), m_throws(throws) {}
    Platform platform() const override { return m_platform; }
    void start(QObject*, const QString& id, const QString& sig) override
    {
        if (m_throws)
            throw std::runtime_error("no network");
        started << id + "/" + sig;
    }
    void showInterstitial(const QString&) override {}
    void trackLevel(const QString&, const QStringList&) override {}
    QStringList started;

private:
    Platform m_platform;
    bool m_throws;
};

TEST_F(KavoViewTest, AdsStartOnlyOnAPhonePlatform)
{
    // The first pair belongs to Android and the second to iOS; the recorded strings show that each
    // platform gets its own pair.
    const AdsKeys keys{"a1", "a2", "i1", "i2"};
    FakeAds android(Ads::Platform::Android), ios(Ads::Platform::IOS), other(Ads::Platform::Other);
    FakeAds broken(Ads::Platform::Android, true);
    EXPECT_TRUE(startAds(&android, view, keys));
    EXPECT_EQ(android.started, QStringList{"a1/a2"});
    EXPECT_TRUE(startAds(&ios, view, keys));
    EXPECT_EQ(ios.started, QStringList{"i1/i2"});
    EXPECT_FALSE(startAds(&other, view, keys));
    EXPECT_TRUE(other.started.isEmpty());
    // The exception must end inside startAds and come out as false, so a failing ad service cannot
    // stop the application from starting.
    EXPECT_FALSE(startAds(&broken, view, keys));
    EXPECT_FALSE(startAds(nullptr, view, keys));
}

} // namespace
