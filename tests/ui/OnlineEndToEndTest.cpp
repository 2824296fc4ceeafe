// The app against a real room service process on 127.0.0.1, over WebSockets: the lobby, a game
// created by the app and joined by a second player, turns with real decisions resolved by the
// service's own rules, and a service that goes away while the game is on.
#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "ScreenFixture.h"
#include "Screens/GameBottomBar.h"
#include "Screens/ScrGame.h"
#include "Screens/ScrMainMenu.h"
#include "Screens/ScrOnlineCountrySelect.h"
#include "Screens/ScrOnlineHall.h"
#include "Settings.h"
#include "UIcontrols/ChatControl.h"
#include "net/LobbyData.h"
#include "net/OnlineGameData.h"
#include "net/OnlineSession.h"
#include "platform/RoomConnection.h"
#include "platform/ServiceClient.h"
#include "platform/ServiceDefaults.h"
#include "platform/ws/WebSocketTransport.h"

#include "../core/support/TestWorld.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Upper limit of each wait in milliseconds. A wait ends as soon as its condition holds, so only a
// failing one takes this long.
constexpr int WaitMs = 10000;
// The time ScrGame sees. It stands still until a test adds to it, which keeps the next-turn
// button's guard independent of the machine's speed.
qint64 g_now = 1'000'000;
qint64 testClock()
{
    return g_now;
}

// A second player: a client of his own, and what his rooms sent him.
struct Player
{
    // Signs in and runs the event loop until the answer comes. A failed sign-in leaves id empty,
    // which the caller has to check. The callbacks hold this object's address, so it must stay
    // where it was built.
    explicit Player(quint16 port, const QString& name)
        : client(std::make_unique<WebSocketTransport>(
              QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))))
    {
        client.signIn(QString::fromLatin1(ServiceDefaults::GameId),
                      QString::fromLatin1(ServiceDefaults::ConnectionName),
                      {{QStringLiteral("userId"), name}},
                      [this](const QString& userId, const QString&) { id = userId; });
        (void)QTest::qWaitFor([&] { return !id.isEmpty(); }, WaitMs);
    }
    // Creates or joins a room and waits for the answer. The connection stays owned by rooms; the
    // caller gets a plain pointer, or null when the room was never entered.
    RoomConnection* enter(const QString& roomId, const QString& type, const QVariantMap& join)
    {
        bool done = false;
        client.createOrJoinRoom(
            roomId, type, true, {}, join,
            [&, roomId](std::unique_ptr<RoomConnection> c, const QString&) {
                // Set before the null check, so that a refusal ends the wait at once.
                done = true;
                if (!c)
                    return;
                // Only the type of each message is kept, in order of arrival; its values are
                // dropped.
                for (const char* t :
                     {"chat", "turn", "init", "join", "setw", "pldone", "win", "lose", "exit"})
                    c->addHandler(QString::fromLatin1(t), [this, roomId, t](const QVariantList&) {
                        got[roomId].append(QString::fromLatin1(t));
                    });
                rooms[roomId] = std::move(c);
            });
        (void)QTest::qWaitFor([&] { return done; }, WaitMs);
        // Looked up with count first, since operator[] would add an empty entry for a room that
        // was not entered.
        return rooms.count(roomId) ? rooms[roomId].get() : nullptr;
    }
    // Declared before rooms and therefore destroyed after it: the connections go while their
    // client still exists.
    ServiceClient client;
    QString id;
    std::map<QString, std::unique_ptr<RoomConnection>> rooms;
    std::map<QString, QStringList> got;
};

class OnlineEndToEnd : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        ScrGame::setClock(&testClock);
        rooms.setProgram(QStringLiteral(TORVANE_ROOMS_EXE));
        // Port 0 lets the system pick a free port, so runs side by side do not collide; the real
        // number is read from the service's output.
        rooms.setArguments({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                            QStringLiteral("--min-map-size"), QStringLiteral("4")});
        rooms.start();
        ASSERT_TRUE(rooms.waitForStarted(WaitMs));
        QByteArray line;
        (void)QTest::qWaitFor(
            [&] {
                rooms.waitForReadyRead(50);
                // Output may come in pieces. Waiting for the line's end keeps a port such as 54321
                // from being read as 54.
                line += rooms.readAllStandardOutput();
                return line.contains('\n');
            },
            WaitMs);
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"))
                .match(QString::fromUtf8(line));
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        port = quint16(m.captured(1).toUInt());
        client = std::make_unique<ServiceClient>(std::make_unique<WebSocketTransport>(
            QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))));
        // Kavo and the session get plain pointers; the fixture owns the client and must outlive
        // their use of it.
        Kavo::setServiceClient(client.get());
        session = std::make_unique<OnlineSession>(client.get(), &Settings::onlinePrefs());
        OnlineSession::setCurrent(session.get());
        Settings::setPlayerName(QStringLiteral("ann"));
    }
    void TearDown() override
    {
        // Leaving for the main menu closes the lobby or game while session and client are still
        // there.
        view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
        QCoreApplication::processEvents();
        bob.reset();
        ScreenFixture::TearDown();
        ScrGame::setClock(nullptr);
        // The shared pointer is cleared before the client is destroyed, and the session, which
        // uses the client, goes ahead of it.
        Kavo::setServiceClient(nullptr);
        session.reset();
        client.reset();
        stopService();
    }
    // Can be called twice: a test may stop the service itself, and TearDown then finds nothing
    // running. A process that ignores the request to end is killed after WaitMs.
    void stopService()
    {
        if (rooms.state() == QProcess::NotRunning)
            return;
        rooms.terminate();
        if (!rooms.waitForFinished(WaitMs))
            rooms.kill();
        rooms.waitForFinished(WaitMs);
    }
    template <class T>
    T* current()
    {
        // Null while a screen of another type is shown, so it also serves as a condition to wait
        // for.
        return qobject_cast<T*>(view->curScreen());
    }

    QProcess rooms;
    quint16 port = 0;
    std::unique_ptr<ServiceClient> client;
    std::unique_ptr<OnlineSession> session;
    std::unique_ptr<Player> bob;
};

} // namespace

TEST_F(OnlineEndToEnd, TwoPlayersMeetPlayTurnsAndTheServiceGoingAwayShowsReconnecting)
{
    bob = std::make_unique<Player>(port, QStringLiteral("bob"));
    ASSERT_EQ(bob->id, QStringLiteral("bob"));
    ASSERT_TRUE(bob->enter(QString::fromLatin1(ServiceDefaults::HallId), "hall",
                           {{QStringLiteral("lang"), QStringLiteral("de_DE")}}));

    current<ScrMainMenu>()->openEntry(ScrMainMenu::Online);
    auto* hall = current<ScrOnlineHall>();
    ASSERT_TRUE(hall);
    ASSERT_TRUE(waitFor([&] { return hall->state() == QLatin1String("normal"); }, WaitMs));
    ASSERT_TRUE(waitFor([&] { return hall->usersOnline() == 2; }, WaitMs));
    // The hall is the only room Bob has entered so far, hence begin().
    bob->rooms.begin()->second->send(QStringLiteral("chat"), {QStringLiteral("hi")});
    ASSERT_TRUE(
        waitFor([&] { return hall->messages().contains(QStringLiteral("bob: hi")); }, WaitMs));

    // Ann creates a game on a small map; Bob joins it and she starts it.
    std::vector<std::string> rows(8, std::string(8, '1'));
    // Columns 4 to 7 go to country 2, so each row reads 11112222 and both countries have 32 cells.
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            rows[std::size_t(y)][std::size_t(x)] = '2';
    testing_support::makeGame(rows, 2);
    view->openScreen(Screen::OnlineCountrySelect);
    auto* waiting = current<ScrOnlineCountrySelect>();
    ASSERT_TRUE(waiting);
    ASSERT_TRUE(waitFor([&] { return waiting->canStart(); }, WaitMs));
    const QString id = Kavo::game()->onlineID();
    // Here he gives the nick "Bob", while the hall showed his user id "bob"; the chat lines
    // checked in each place differ accordingly.
    RoomConnection* bobRoom = bob->enter(id, "game", {{QStringLiteral("nick"), "Bob"}});
    ASSERT_TRUE(bobRoom);
    ASSERT_TRUE(waitFor([&] { return waiting->usersOnline() == 2; }, WaitMs));
    waiting->Play();
    ASSERT_TRUE(waitFor([&] { return current<ScrGame>() != nullptr; }, WaitMs));
    auto* screen = current<ScrGame>();
    EXPECT_EQ(Settings::LastGameId(), id);

    // Three years with real decisions: the service resolves them with the game's rules and the
    // hired soldiers come back in the turn.
    auto* bar = screen->findChild<GameBottomBar*>();
    ASSERT_TRUE(bar);
    for (int year = 0; year < 3; ++year) {
        // Fetched anew each year, and again after the turn, so that nothing rests on a pointer
        // from before the service's answer.
        Country* mine = Kavo::game()->curCountry();
        ASSERT_TRUE(mine);
        const int before = mine->economy()->soldiers();
        // Hiring may yield nobody, in which case the expectation below asks for none.
        const int hired = mine->economy()->HireSoldiers(1) > 0 ? 1 : 0;
        const int yearBefore = Kavo::game()->curYear();
        g_now += 1000;
        ASSERT_TRUE(bar->endTurn());
        // The year ends only when both players are done, so Bob answers each turn too.
        bobRoom->send(QStringLiteral("done"), {});
        ASSERT_TRUE(waitFor([&] { return Kavo::game()->curYear() > yearBefore; }, WaitMs)) << year;
        EXPECT_FALSE(screen->waitPanelVisible());
        // One soldier may be lost in the year: from 10 with 1 hired, at least 10 must come back;
        // with none hired, 9.
        EXPECT_GE(Kavo::game()->curCountry()->economy()->soldiers(), before + hired - 1) << year;
    }
    bobRoom->send(QStringLiteral("chat"), {QStringLiteral("well played")});
    ASSERT_TRUE(waitFor(
        [&] { return screen->chatControl()->messages().contains("Bob: well played"); }, WaitMs));

    // The service goes away: the game screen says that it reconnects, whatever tab is chosen,
    // and takes no more turns meanwhile.
    stopService();
    ASSERT_TRUE(waitFor([&] { return screen->reconnecting(); }, WaitMs));
    screen->mainTabs()->setCurrentState(QStringLiteral("info"));
    EXPECT_TRUE(screen->reconnecting());
    // Moves past the button's guard, so that the refusal comes from the lost connection and not
    // from pressing too soon.
    g_now += 1000;
    EXPECT_FALSE(bar->endTurn());
}

TEST_F(OnlineEndToEnd, WithNoServiceListeningTheLobbyShowsTheConnectionError)
{
    // SetUp has already learnt the port, so the app now dials an address where nothing listens any
    // more.
    stopService();
    current<ScrMainMenu>()->openEntry(ScrMainMenu::Online);
    auto* hall = current<ScrOnlineHall>();
    ASSERT_TRUE(hall);
    EXPECT_TRUE(
        waitFor([&] { return hall->state() == QLatin1String("connection_error"); }, WaitMs));
    // The failed attempt must leave no half-open lobby behind.
    EXPECT_EQ(Kavo::lobby_connection(), nullptr);
}
