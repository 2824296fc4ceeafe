// The online screens in a real window, filled by the in-process room service and a second user:
// the lobby's three panels, the waiting room, the wait panel and the online game over, laid out
// at every size of the sweep and saved at the three checked sizes (and in Russian and German on
// a phone) for a person to look at.
#include "../core/support/TestWorld.h"
#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "KavoView.h"
#include "LayoutSizes.h"
#include "RoomsTestSupport.h"
#include "Screens/GameBottomBar.h"
#include "Screens/ScrGame.h"
#include "Screens/ScrGameOver.h"
#include "Screens/ScrMainMenu.h"
#include "Screens/ScrOnlineCountrySelect.h"
#include "Screens/ScrOnlineHall.h"
#include "Settings.h"
#include "UIcontrols/LangChanger.h"
#include "UiFixture.h"
#include "net/OnlineSession.h"
#include "net/PlayerInfo.h"
#include "platform/ServiceFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <functional>
#include <memory>

using namespace rooms_test;

namespace {

const QString GameType = QStringLiteral("game");
// Time for these tests stands still except in settle(), which adds 1000 per call, so whatever
// ScrGame reads through testClock() changes only when a test lets it.
qint64 g_now = 1'000'000;
qint64 testClock()
{
    return g_now;
}
// LangChanger gets a plain function, which can carry no engine with it, so retranslate() finds the
// current one here. It is null outside a test, and retranslate() then does nothing.
QQmlEngine* g_engine = nullptr;
void retranslate()
{
    if (g_engine)
        g_engine->retranslate();
}

class OnlineShotsTest : public UiFixture
{
protected:
    // Runs once, before the first test makes a window: Qt takes the graphics API only before a
    // scene graph is set up. The fonts come from the resources and are registered before setFont()
    // names Roboto, so text measures do not depend on what the machine has installed.
    static void SetUpTestSuite()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        for (const char* f : {":/fonts/Roboto-Regular.ttf", ":/fonts/Roboto-Medium.ttf",
                              ":/fonts/Roboto-Bold.ttf", ":/fonts/TorvaneIcons.ttf"})
            QFontDatabase::addApplicationFont(QString::fromLatin1(f));
        QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
    }
    // Builds the app's side and two other users. The order matters: the window and view first,
    // then the service, then the client over a transport of that service, then the session over
    // the client. No screen of the online part is opened here; each test does that itself.
    void SetUp() override
    {
        UiFixture::SetUp();
        ScrGame::setClock(&testClock);
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath("qrc:/qt/qml");
        g_engine = engine.get();
        LangChanger::setRetranslate(&retranslate);
        window = std::make_unique<QQuickWindow>();
        window->resize(360, 640);
        QQmlComponent c(engine.get());
        c.setData("import QtQuick\nimport Torvane\nKavo { anchors.fill: parent }",
                  QUrl("qrc:/test/View.qml"));
        root.reset(qobject_cast<QQuickItem*>(c.create()));
        ASSERT_TRUE(root) << c.errorString().toStdString();
        // This sets the visual parent only. The unique_ptr still owns the view, which is why
        // TearDown() resets root before window.
        root->setParentItem(window->contentItem());
        root->setSize(window->size());
        view = qobject_cast<KavoView*>(root.get());
        window->show();

        net = std::make_unique<Net>();
        // The app takes its transport before either of the other users is made. The wait panel
        // test sends its frames to link 1 and relies on this order.
        client = std::make_unique<ServiceClient>(net->dispatcher.newTransport());
        Kavo::setServiceClient(client.get());
        session = std::make_unique<OnlineSession>(client.get(), &Settings::onlinePrefs());
        OnlineSession::setCurrent(session.get());
        // This name comes back in the expected chat line "Ysolde: Nearly done?" and in the rows of
        // the wait panel.
        Settings::setPlayerName(QStringLiteral("Ysolde"));
        bob = net->user(QStringLiteral("Brannoc"));
        bob->enter(hall(), QStringLiteral("hall"), lang(QStringLiteral("de_DE")));
        cat = net->user(QStringLiteral("Mirela"));
        cat->enter(hall(), QStringLiteral("hall"), lang(QStringLiteral("ru_RU")));
    }
    void TearDown() override
    {
        // The online screen is left while the client, the session and the service still exist, and
        // settle() lets its closing work run. After root.reset() the view pointer must not be
        // used.
        view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
        settle();
        bob.reset();
        cat.reset();
        root.reset();
        window.reset();
        // The hook and its engine pointer are cleared before the engine goes, so a later language
        // change cannot reach a deleted engine.
        LangChanger::setRetranslate(nullptr);
        g_engine = nullptr;
        engine.reset();
        ScrGame::setClock(nullptr);
        Kavo::setServiceClient(nullptr);
        // The session was built on a raw pointer to the client, and the client on a transport from
        // net's dispatcher, so they go in the reverse order of their making.
        session.reset();
        client.reset();
        net.reset();
        UiFixture::TearDown();
    }
    // Moves the clock on and carries messages both ways. One round is not enough: what the service
    // delivers may make the app answer while its events run, and that answer needs the next round.
    // Five rounds cover such exchanges.
    void settle()
    {
        g_now += 1000;
        for (int i = 0; i < 5; ++i) {
            net->settle();
            QCoreApplication::processEvents();
        }
    }
    // Checks the layout at each size of layoutSweep() without saving a picture. The check gets a
    // tag such as "360x640" to name the size in a failure.
    template <class F>
    void sweep(F check)
    {
        for (QSize size : layoutSweep()) {
            window->resize(size);
            // The window does not pass its size on to the view here, so both are set each time.
            root->setSize(size);
            QCoreApplication::processEvents();
            settleLayouts(root.get());
            check(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        }
    }
    // Checks and saves one picture per size, for example ScrOnlineHall_chat_360x640.png. The
    // checks handed in use EXPECT rather than ASSERT, so a failed one still leaves its picture to
    // look at.
    template <class F>
    void shots(const QString& name, F check,
               const std::vector<QSize>& sizes = {{360, 640}, {640, 360}, {800, 1280}})
    {
        const QString dir = QCoreApplication::applicationDirPath() + "/../screenshots";
        QDir().mkpath(dir);
        for (QSize size : sizes) {
            window->resize(size);
            root->setSize(size);
            // Gives the event loop time to lay out and draw at the new size before the check and
            // the grab.
            QTest::qWait(60);
            const QString tag = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            check(tag);
            const QImage img = window->grabWindow();
            EXPECT_FALSE(img.isNull()) << name.toStdString();
            img.save(dir + "/" + name + "_" + tag + ".png");
        }
    }
    // Within the screen shown: the one before it may not be deleted yet.
    QQuickItem* find(const char* name) const
    {
        return view->curScreen() ? view->curScreen()->findChild<QQuickItem*>(name) : nullptr;
    }
    // The item's box in the view's coordinates, however deep it is nested. The item must exist;
    // inside() is the one that accepts null.
    QRectF rect(const QQuickItem* item) const
    {
        return item->mapRectToItem(root.get(), QRectF(0, 0, item->width(), item->height()));
    }
    // A missing item counts as outside. Half a pixel is allowed on each side for fractional
    // positions: in a view 360 wide a right edge at 360.4 passes and one at 360.6 fails.
    // QRectF::contains() also refuses a box with no width or no height, so a collapsed item fails
    // too.
    bool inside(const QQuickItem* item) const
    {
        return item && QRectF(0, 0, root->width(), root->height())
                           .adjusted(-0.5, -0.5, 0.5, 0.5)
                           .contains(rect(item));
    }
    // Returns null when the screen shown afterwards is not the lobby, so callers must check it.
    ScrOnlineHall* openLobby()
    {
        view->openScreen(Screen::OnlineHall);
        settle();
        return qobject_cast<ScrOnlineHall*>(view->curScreen());
    }
    // Four countries round an inland sea, with a coast all round.
    static void newWorld()
    {
        // All sea at first; the loops fill only cells 1 to 14, so the outer ring stays water.
        std::vector<std::string> rows(16, std::string(16, '~'));
        for (int y = 1; y < 15; ++y)
            for (int x = 1; x < 15; ++x) {
                // The centre lies between cells 7 and 8. The corner (6, 6) gives 2.25 + 2.25 = 4.5
                // and is sea, while (5, 7) gives 6.25 + 0.25 = 6.5 and is land: the lake is the 4
                // x 4 block from 6 to 9.
                const bool sea = (x - 7.5) * (x - 7.5) + (y - 7.5) * (y - 7.5) < 6;
                // Each quarter is one country, '1' to '4': the cell (10, 3) gives '1' + 1 + 0 =
                // '2', and (10, 12) gives '1' + 1 + 2 = '4'.
                rows[std::size_t(y)][std::size_t(x)] =
                    sea ? '~' : char('1' + (x / 8) + 2 * (y / 8));
            }
        testing_support::makeGame(rows, 4);
    }
    // Goes through the lobby first, then makes the world, then opens the room over it. Returns
    // null if either screen did not come up.
    ScrOnlineCountrySelect* waitingRoomWithBob()
    {
        if (!openLobby())
            return nullptr;
        newWorld();
        view->openScreen(Screen::OnlineCountrySelect);
        settle();
        // Read only after the room has settled, since Brannoc must enter the very room the app is
        // in.
        const QString id = Kavo::game()->onlineID();
        bob->enter(id, GameType, {{QStringLiteral("nick"), QStringLiteral("Brannoc")}});
        bob->send(id, QStringLiteral("chat"), {QStringLiteral("Ready when you are")});
        settle();
        return qobject_cast<ScrOnlineCountrySelect*>(view->curScreen());
    }
    void language(const char* code)
    {
        LangChanger::select(QString::fromLatin1(code));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> root;
    // The same object that root owns, so it is valid only as long as root is.
    KavoView* view = nullptr;
    std::unique_ptr<Net> net;
    std::unique_ptr<ServiceClient> client;
    std::unique_ptr<OnlineSession> session;
    std::unique_ptr<User> bob, cat;
};

} // namespace

TEST_F(OnlineShotsTest, TheLobbysPanelsFitEverySize)
{
    // Brannoc's game exists before the lobby opens, so the games tab has an entry to lay out.
    bob->enter(QStringLiteral("tor_5"), GameType, {},
               {{QStringLiteral("owner"), "Brannoc"},
                {QStringLiteral("nick"), "Brannoc"},
                {QStringLiteral("cntr"), 6},
                {QStringLiteral("size"), 40}});
    ScrOnlineHall* lobby = openLobby();
    ASSERT_TRUE(lobby);
    ASSERT_EQ(lobby->state(), QStringLiteral("normal"));
    cat->send(hall(), QStringLiteral("chat"), {QStringLiteral("Anyone for a quick game?")});
    bob->send(hall(), QStringLiteral("chat"),
              {QStringLiteral("Join mine, it is a small map with six countries")});
    settle();
    QQuickItem* bar = find("bar");
    ASSERT_TRUE(bar);
    const auto check = [&](const QString& tag) {
        const std::string t = tag.toStdString();
        EXPECT_EQ(bar->height(), 42) << t;
        for (const char* name : {"createBtn", "joinBtn", "yourName", "bar"})
            EXPECT_TRUE(inside(find(name))) << name << " " << t;
        // Create stands before Join in one row, below the panels.
        EXPECT_LT(rect(find("createBtn")).right(), rect(find("joinBtn")).left()) << t;
        EXPECT_EQ(rect(find("createBtn")).top(), rect(find("joinBtn")).top()) << t;
        EXPECT_LE(rect(find("yourName")).bottom(), rect(find("createBtn")).top()) << t;
        // The message row belongs to the chat tab alone, so the other two tabs are not asked for
        // it. It may reach into the name row by half a pixel at most.
        if (bar->state() == QLatin1String("chat")) {
            EXPECT_TRUE(inside(find("msgTxt"))) << t;
            EXPECT_TRUE(inside(find("sendBtn"))) << t;
            EXPECT_LE(rect(find("sendBtn")).bottom(), rect(find("yourName")).top() + 0.5) << t;
        }
    };
    for (const char* tab : {"chat", "games", "players"}) {
        bar->setState(QString::fromLatin1(tab));
        sweep(check);
        shots(QStringLiteral("ScrOnlineHall_%1").arg(QString::fromLatin1(tab)), check);
    }
    bar->setState(QStringLiteral("chat"));
    QTest::qWait(400); // the selection line slides back under the chat tab
    for (const char* code : {"ru_RU", "de_DE"}) {
        language(code);
        shots(QStringLiteral("ScrOnlineHall_chat_%1").arg(QString::fromLatin1(code)), check,
              {{360, 640}});
    }
}

TEST_F(OnlineShotsTest, TheLobbyWhileConnecting)
{
    // Opened without openLobby(), whose settle() would carry the connection through. shots() runs
    // Qt's events but not net->settle(), so the check can expect the overlay at every size.
    view->openScreen(Screen::OnlineHall);
    ASSERT_EQ(view->curScreen()->state(), QStringLiteral("connection"));
    const auto check = [&](const QString& tag) {
        EXPECT_TRUE(find("overlay")->isVisible()) << tag.toStdString();
        EXPECT_TRUE(inside(find("overlayText"))) << tag.toStdString();
    };
    shots(QStringLiteral("ScrOnlineHall_connection"), check);
}

TEST_F(OnlineShotsTest, TheWaitingRoomFitsEverySize)
{
    ScrOnlineCountrySelect* room = waitingRoomWithBob();
    ASSERT_TRUE(room);
    ASSERT_EQ(room->state(), QStringLiteral("normal"));
    const auto check = [&](const QString& tag) {
        const std::string t = tag.toStdString();
        for (const char* name : {"Map", "startGameButton", "msgTxt", "sendBtn", "usersText"})
            EXPECT_TRUE(inside(find(name))) << name << " " << t;
        // Holds for both arrangements, side by side or one above the other; edges that merely
        // touch do not count as an overlap.
        EXPECT_FALSE(rect(find("mapArea")).intersects(rect(find("side")))) << t;
        EXPECT_GE(find("mapArea")->width(), 110) << t;
        EXPECT_FALSE(find("overlay")->isVisible()) << t;
    };
    sweep(check);
    shots(QStringLiteral("ScrOnlineCountrySelect"), check);
    for (const char* code : {"ru_RU", "de_DE"}) {
        language(code);
        shots(QStringLiteral("ScrOnlineCountrySelect_%1").arg(QString::fromLatin1(code)), check,
              {{360, 640}});
    }
}

TEST_F(OnlineShotsTest, TheWaitPanelAndTheOnlineVictory)
{
    ScrOnlineCountrySelect* room = waitingRoomWithBob();
    ASSERT_TRUE(room);
    const QString id = Kavo::game()->onlineID();
    room->Play();
    settle();
    auto* screen = qobject_cast<ScrGame*>(view->curScreen());
    ASSERT_TRUE(screen);
    auto* bar = screen->findChild<GameBottomBar*>();
    // Ysolde ends her turn while Brannoc has not, which is what brings up the wait panel.
    ASSERT_TRUE(bar && bar->endTurn());
    settle();
    ASSERT_TRUE(screen->waitPanelVisible());
    // Two of the four countries have a player, Ysolde and Brannoc.
    ASSERT_EQ(screen->userCountries().size(), 2);
    const auto check = [&](const QString& tag) {
        const std::string t = tag.toStdString();
        for (const char* name : {"waitList", "forceTurn"})
            EXPECT_TRUE(inside(find(name))) << name << " " << t;
        // The timer bar may have shrunk to nothing; its line stays on screen.
        const QRectF timer = rect(find("timerRect"));
        // Only top and bottom are compared, because inside() would refuse a bar of zero width.
        EXPECT_TRUE(timer.top() >= 0 && timer.bottom() <= root->height()) << t;
        EXPECT_GE(find("waitList")->height(), 36) << t; // a row at least; the list scrolls
    };
    sweep(check);
    shots(QStringLiteral("ScrGame_waitPanel"), check);

    // While waiting, the chat tab opens above the panel, and a line typed there goes out.
    window->resize(360, 640);
    root->setSize(QSize(360, 640));
    QTest::qWait(60);
    QQuickItem* chatTab = find("MainTabs")->findChild<QQuickItem*>("chat");
    ASSERT_TRUE(chatTab && chatTab->isVisible());
    // The view starts at the window's origin, so its coordinates serve as window coordinates for
    // the click.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, rect(chatTab).center().toPoint());
    ASSERT_EQ(screen->state(), QStringLiteral("chat"));
    QQuickItem* input = screen->chatControl()->findChild<QQuickItem*>("msgTxt");
    ASSERT_TRUE(input);
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, rect(input).center().toPoint());
    // The keys below are sent to the window, which hands them to the focused item; without focus
    // the line would go nowhere.
    EXPECT_TRUE(input->hasActiveFocus());
    bob->take(id);
    for (char c : std::string("Nearly done?"))
        QTest::keyClick(window.get(), c);
    QTest::keyClick(window.get(), Qt::Key_Return);
    settle();
    EXPECT_EQ(screen->chatControl()->messages().value(screen->chatControl()->messages().size() - 1),
              QStringLiteral("Ysolde: Nearly done?"));
    // The line must reach the other player through the service, not merely show in the app's own
    // chat.
    EXPECT_TRUE(bob->types(id).contains(QStringLiteral("chat")));
    bob->send(id, QStringLiteral("chat"), {QStringLiteral("One more minute")});
    settle();
    QTest::qWait(400); // the selection line slides under the chat tab
    const auto chatCheck = [&](const QString& tag) {
        const std::string t = tag.toStdString();
        // Waiting and showing are separate: the chat tab hides the panel, while waitPanelVisible()
        // stays true because the turn is still awaited.
        EXPECT_FALSE(find("onlineWaitPanel")->isVisible()) << t;
        EXPECT_TRUE(screen->waitPanelVisible()) << t;
        for (QQuickItem* item : {input, screen->chatControl()->findChild<QQuickItem*>("sendBtn")})
            EXPECT_TRUE(inside(item)) << t;
    };
    shots(QStringLiteral("ScrGame_waitChat"), chatCheck);

    // Brannoc's link drops: his row says he is away. The service cannot save the game: the chat
    // says so. (The app's link is the first, the game room its second connection.)
    const auto fromRoom = [&](const char* type, const QVariantList& values) {
        // The frame is put straight on the app's link. Brannoc's own user is not disconnected, so
        // he can still send "done" at the end.
        net->dispatcher.inject(1, InProcessDispatcher::Toward::Client,
                               ServiceFrame::encode(ServiceFrame::Deliver{2, type, values}));
        settle();
    };
    fromRoom("notice", {QStringLiteral("notsaved")});
    EXPECT_EQ(screen->chatControl()->messages().value(screen->chatControl()->messages().size() - 1),
              Str::getBase("game_not_saved"));
    // The panel is hidden under the chat tab, and awayCheck needs it on screen.
    screen->mainTabs()->setCurrentState(QStringLiteral("map"));
    fromRoom("away", {QStringLiteral("Brannoc")});
    QTest::qWait(400);
    const auto awayCheck = [&](const QString& tag) {
        const std::string t = tag.toStdString();
        EXPECT_TRUE(find("onlineWaitPanel")->isVisible()) << t;
        QStringList states;
        // The rows stand in the list's content item, which does not own them.
        std::vector<QQuickItem*> rows;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            for (QQuickItem* child : item->childItems()) {
                if (child->objectName() == QLatin1String("waitRow"))
                    rows.push_back(child);
                walk(child);
            }
        };
        walk(find("waitList"));
        for (QQuickItem* row : rows)
            if (row->property("modelData").value<PlayerInfo*>())
                states << row->property("modelData").value<PlayerInfo*>()->nick() + ":" +
                              row->findChild<QQuickItem*>("waitState")->property("text").toString();
        // Sorted so that the order of the rows does not matter. The comparison still wants exactly
        // these two, so a missing or doubled row fails.
        states.sort();
        EXPECT_EQ(states, (QStringList{"Brannoc:" + Str::getBase("GS_Away"),
                                       "Ysolde:" + Str::getBase("GS_TurnDone")}))
            << t;
    };
    shots(QStringLiteral("ScrGame_waitPanel_away"), awayCheck, {{360, 640}, {640, 360}});
    fromRoom("join", {QStringLiteral("Brannoc"), QStringLiteral("Brannoc")});
    // With an empty list the loop below would pass without checking anything.
    EXPECT_FALSE(screen->userCountries().isEmpty());
    for (const QVariant& p : screen->userCountries())
        EXPECT_FALSE(p.value<PlayerInfo*>()->away());

    // The next year brings the victory.
    const int mine = Kavo::game()->curCountry()->ID();
    // Set before Brannoc's "done", the last turn the year is waiting for; afterwards would be too
    // late. The country's id is captured by value, as the script runs later, during settle().
    net->resolvers.at(0)->script = [mine](TurnResolver::Year& y) {
        y.winner = mine;
        y.over = true;
    };
    bob->send(id, QStringLiteral("done"));
    settle();
    ASSERT_TRUE(qobject_cast<ScrGameOver*>(view->curScreen()));
    QTest::qWait(20);
    shots(QStringLiteral("ScrGameOver_online"),
          [&](const QString& tag) { EXPECT_TRUE(inside(find("buttons"))) << tag.toStdString(); });
}
