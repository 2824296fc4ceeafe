// The online screens on the in-process room service: the app (this process's root view) meets a
// second user, who speaks to the service through a client of his own, in the lobby, the waiting
// room and the game, to the end.
#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "RoomsTestSupport.h"
#include "ScreenFixture.h"
#include "Screens/GameBottomBar.h"
#include "Screens/ScrGame.h"
#include "Screens/ScrGameOver.h"
#include "Screens/ScrHistory.h"
#include "Screens/ScrMainMenu.h"
#include "Screens/ScrOnlineCountrySelect.h"
#include "Screens/ScrOnlineHall.h"
#include "Settings.h"
#include "UIcontrols/ChatControl.h"
#include "UIcontrols/MapControl.h"
#include "net/ChatLog.h"
#include "net/LobbyData.h"
#include "net/OnlineGameData.h"
#include "net/OnlineGameInfo.h"
#include "net/OnlineSession.h"
#include "platform/ServiceFrame.h"
#include "utils/OutsideText.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>

using namespace rooms_test;

namespace {

const QString GameType = QStringLiteral("game");

constexpr int kAppLink = 1;
qint64 g_now = 1'000'000;
qint64 testClock()
{
    return g_now;
}

class OnlineScreens : public ScreenFixture
{
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        ScrGame::setClock(&testClock);
        net = std::make_unique<Net>();
        // Bob signs in first: the app's link, opened at its sign-in, is the dispatcher's link 1.
        client = std::make_unique<ServiceClient>(net->dispatcher.newTransport());
        Kavo::setServiceClient(client.get());
        session = std::make_unique<OnlineSession>(client.get(), &Settings::onlinePrefs());
        OnlineSession::setCurrent(session.get());
        // The session's pauses wait until the test lets them end.
        session->setWaiter([this](int, std::function<void()> then) { waits.push_back(then); });
        Settings::setPlayerName(QStringLiteral("ann"));
        bob = net->user(QStringLiteral("bob"));
        bob->enter(rooms_test::hall(), QStringLiteral("hall"), lang(QStringLiteral("de_DE")));
        bob->take(rooms_test::hall());
    }
    void TearDown() override
    {
        // The main menu closes whatever is left, as in the app.
        view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
        settle();
        bob.reset();
        ScreenFixture::TearDown();
        ScrGame::setClock(nullptr);
        Kavo::setServiceClient(nullptr);
        session.reset();
        client.reset();
        net.reset();
    }
    void settle()
    {
        g_now += 1000; // past the next-turn button's guard
        for (int i = 0; i < 5; ++i) {
            net->settle();
            QCoreApplication::processEvents();
        }
    }
    template <class T>
    T* current()
    {
        return qobject_cast<T*>(view->curScreen());
    }
    ScrOnlineHall* openLobby()
    {
        auto* menu = current<ScrMainMenu>();
        if (!menu)
            return nullptr;
        menu->openEntry(ScrMainMenu::Online);
        auto* hall = current<ScrOnlineHall>();
        settle();
        return hall;
    }
    // A new game of a small map of two countries, as map creation leaves it.
    static void newWorld()
    {
        auto* game = new Game;
        game->setWorld(World::DecodeWorldOnline(mapBytes(30, 2), 2, 30));
        Kavo::setGame(game);
    }
    static QStringList types(const std::vector<Received>& got)
    {
        QStringList out;
        for (const Received& r : got)
            out.append(r.type);
        return out;
    }

    std::unique_ptr<Net> net;
    std::unique_ptr<ServiceClient> client;
    std::unique_ptr<OnlineSession> session;
    std::vector<std::function<void()>> waits;
    std::unique_ptr<User> bob;
};

} // namespace

TEST_F(OnlineScreens, TheLobbySignsInJoinsTheHallAndShowsItsUsersAndChat)
{
    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    EXPECT_EQ(lobbyScreen->state(), QStringLiteral("normal"));
    LobbyData* lobby = Kavo::lobby_connection();
    ASSERT_TRUE(lobby);
    EXPECT_EQ(client->userId(), QStringLiteral("ann"));
    EXPECT_EQ(lobbyScreen->usersOnline(), 2);
    QStringList nicks;
    for (const QVariant& p : lobbyScreen->getPlayers())
        nicks.append(p.value<PlayerInfo*>()->nick());
    EXPECT_TRUE(nicks.contains(QStringLiteral("bob")));
    EXPECT_EQ(types(bob->take(rooms_test::hall())), QStringList{QStringLiteral("join")});

    // A line the player sends shows when the hall sends it back; an empty one sends nothing.
    EXPECT_FALSE(lobbyScreen->sendMessage(QString()));
    EXPECT_TRUE(lobbyScreen->sendMessage(QStringLiteral("hello")));
    EXPECT_TRUE(lobbyScreen->messages().isEmpty());
    settle();
    EXPECT_EQ(lobbyScreen->messages().value(lobbyScreen->messages().size() - 1),
              QStringLiteral("ann: hello"));
    bob->send(rooms_test::hall(), QStringLiteral("chat"), {QStringLiteral("hi ann")});
    settle();
    EXPECT_EQ(lobbyScreen->messages().last(), QStringLiteral("bob: hi ann"));

    // The nick goes to the hall and is kept as the player's name.
    lobbyScreen->newName();
    EXPECT_TRUE(lobbyScreen->editingName());
    EXPECT_EQ(lobbyScreen->nameDraft(), QStringLiteral("ann"));
    QSignalSpy nameRow(lobbyScreen, &ScrOnlineHall::playersChanged);
    lobbyScreen->setName(QStringLiteral("Annie"));
    EXPECT_FALSE(lobbyScreen->editingName());
    // The name row and the own log follow at once; the hall tells only the others.
    EXPECT_GE(nameRow.size(), 1);
    EXPECT_EQ(lobbyScreen->myNick(), QStringLiteral("Annie"));
    EXPECT_EQ(lobbyScreen->messages().last(), Str::getBase("rename_msg", {"ann", "Annie"}));
    settle();
    EXPECT_EQ(lobbyScreen->myNick(), QStringLiteral("Annie"));
    EXPECT_EQ(Settings::PlayerName(), QStringLiteral("Annie"));
    // An empty nick is taken as typed, and the name row comes back.
    lobbyScreen->newName();
    lobbyScreen->setName(QString());
    EXPECT_FALSE(lobbyScreen->editingName());
    settle();

    // The main menu closes the lobby: the hall sees the player go.
    bob->take(rooms_test::hall());
    view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
    settle();
    EXPECT_EQ(Kavo::lobby_connection(), nullptr);
    EXPECT_EQ(types(bob->take(rooms_test::hall())), QStringList{QStringLiteral("exit")});
}

TEST_F(OnlineScreens, TheListingShowsGamesWithPlayersEarliestYearFirst)
{
    // Two rooms with players, one whose only user has gone.
    auto cat = net->user(QStringLiteral("cat"));
    auto dan = net->user(QStringLiteral("dan"));
    const auto data = [](const char* owner) {
        return QVariantMap{{QStringLiteral("owner"), owner},
                           {QStringLiteral("nick"), owner},
                           {QStringLiteral("cntr"), 2},
                           {QStringLiteral("size"), 30}};
    };
    bob->enter(QStringLiteral("tor_1"), GameType, {}, data("bob"));
    cat->enter(QStringLiteral("tor_2"), GameType, {}, data("cat"));
    dan->enter(QStringLiteral("tor_3"), GameType, {}, data("dan"));
    dan->leave(QStringLiteral("tor_3"));

    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    QStringList ids;
    for (const QVariant& g : lobbyScreen->getGames())
        ids.append(g.value<OnlineGameInfo*>()->gameId());
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("tor_1"), QStringLiteral("tor_2")}));
    EXPECT_EQ(lobbyScreen->gamesCreated(), 2);

    // The list runs from the earliest year, and a game whose players have all gone leaves it.
    auto* year3 = new OnlineGameInfo("tor_a", "bob", "bob", 2, 30, 3);
    auto* year0 = new OnlineGameInfo("tor_b", "cat", "cat", 2, 30, 0);
    auto* year1 = new OnlineGameInfo("tor_c", "dan", "dan", 2, 30, 1);
    Kavo::lobby_connection()->setListedGames({year3, year0, year1});
    ids.clear();
    for (const QVariant& g : lobbyScreen->getGames())
        ids.append(g.value<OnlineGameInfo*>()->gameId());
    EXPECT_EQ(ids, (QStringList{"tor_b", "tor_c", "tor_a"}));
    year1->setPlayers(0);
    EXPECT_EQ(lobbyScreen->getGames().size(), 2);

    // Opening the lobby again with the lobby up shows the games at once, with no new listing.
    lobbyScreen->createGame();
    ASSERT_TRUE(Kavo::lobby_connection());
    auto* second = qobject_cast<ScrOnlineHall*>(view->openScreen(Screen::OnlineHall));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->state(), QStringLiteral("normal"));
    settle();
    EXPECT_EQ(second->getGames().size(), 2);
}

TEST_F(OnlineScreens, JoinTakesOnlyAGameTheListShows)
{
    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    LobbyData* lobby = Kavo::lobby_connection();
    ASSERT_TRUE(lobby);
    const QVariantMap data{{QStringLiteral("owner"), "bob"},
                           {QStringLiteral("nick"), "Bob"},
                           {QStringLiteral("cntr"), 2},
                           {QStringLiteral("size"), 30}};
    ASSERT_TRUE(bob->enter(QStringLiteral("tor_a"), GameType, {}, data));
    bob->send(rooms_test::hall(), QStringLiteral("newgame"),
              {QStringLiteral("bob"), QStringLiteral("Bob"), QStringLiteral("tor_a"), qint32(2),
               qint32(30)});
    settle();
    ASSERT_EQ(lobbyScreen->getGames().size(), 1);
    EXPECT_EQ(lobbyScreen->gamesCreated(), 1);

    // Only a listed game can be chosen.
    QSignalSpy selection(lobbyScreen, &ScrOnlineHall::selectedGameChanged);
    lobbyScreen->selectGame(QStringLiteral("tor_zz"));
    EXPECT_EQ(lobbyScreen->selectedGame(), QString());
    lobbyScreen->selectGame(QStringLiteral("tor_a"));
    EXPECT_EQ(lobbyScreen->selectedGame(), QStringLiteral("tor_a"));
    EXPECT_EQ(selection.size(), 1);

    // Its only player leaves: its row, the choice of it and the tab's count go together, though
    // the lobby still knows the game.
    bob->send(rooms_test::hall(), QStringLiteral("leavegame"),
              {QStringLiteral("bob"), QStringLiteral("tor_a")});
    settle();
    EXPECT_TRUE(lobbyScreen->getGames().isEmpty());
    EXPECT_EQ(lobbyScreen->gamesCreated(), 0);
    EXPECT_EQ(lobby->gamesCreated(), 1);
    EXPECT_EQ(lobbyScreen->selectedGame(), QString());
    EXPECT_EQ(selection.size(), 2);

    // Join of the game that went stays in the lobby: no room is entered, nobody hosts it.
    bob->take(rooms_test::hall());
    lobbyScreen->joinGame(QStringLiteral("tor_a"));
    settle();
    EXPECT_EQ(current<ScrOnlineHall>(), lobbyScreen);
    EXPECT_EQ(Kavo::game_connection(), nullptr);
    EXPECT_TRUE(bob->take(rooms_test::hall()).empty()) << "the hall heard of no joined game";

    // A new listing without the chosen game lets the choice go as well.
    lobby->setListedGames({new OnlineGameInfo("tor_b", "cat", "cat", 2, 30)});
    lobbyScreen->selectGame(QStringLiteral("tor_b"));
    ASSERT_EQ(lobbyScreen->selectedGame(), QStringLiteral("tor_b"));
    lobby->setListedGames({new OnlineGameInfo("tor_c", "dan", "dan", 2, 30)});
    EXPECT_EQ(lobbyScreen->selectedGame(), QString());
    EXPECT_EQ(lobbyScreen->gamesCreated(), 1);
}

TEST_F(OnlineScreens, TheWaitingRoomsLogTellsThatTheGameIsNotSaved)
{
    ASSERT_TRUE(openLobby());
    newWorld();
    auto* room =
        qobject_cast<ScrOnlineCountrySelect*>(view->openScreen(Screen::OnlineCountrySelect));
    ASSERT_TRUE(room);
    settle();
    ASSERT_EQ(room->state(), QStringLiteral("normal"));
    // The service's notices on the game room, the app's second connection.
    const auto notice = [&](const QString& what) {
        net->dispatcher.inject(
            kAppLink, InProcessDispatcher::Toward::Client,
            ServiceFrame::encode(ServiceFrame::Deliver{2, QStringLiteral("notice"), {what}}));
        settle();
    };
    const int before = int(room->messages().size());
    notice(QStringLiteral("somethingnew"));
    EXPECT_EQ(room->messages().size(), before);
    notice(QStringLiteral("notsaved"));
    ASSERT_EQ(room->messages().size(), before + 1);
    EXPECT_EQ(room->messages().last(), Str::getBase("game_not_saved"));
    EXPECT_EQ(room->state(), QStringLiteral("normal"));
}

TEST_F(OnlineScreens, TheCreatorMakesTheRoomSendsTheMapStartsAndWins)
{
    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    newWorld();
    auto* room =
        qobject_cast<ScrOnlineCountrySelect*>(view->openScreen(Screen::OnlineCountrySelect));
    ASSERT_TRUE(room);
    EXPECT_EQ(room->state(), QStringLiteral("connection"));
    settle();
    ASSERT_EQ(room->state(), QStringLiteral("normal"));
    const QString id = Kavo::game()->onlineID();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tor_[0-9]+$")).match(id).hasMatch())
        << id.toStdString();
    ASSERT_TRUE(Kavo::game_connection());
    EXPECT_EQ(Kavo::game_connection()->gameId(), id);
    EXPECT_TRUE(room->canStart());

    // The hall hears of the game, and the listing gives back the room data.
    const std::vector<Received> heard = bob->take(rooms_test::hall());
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().type, QStringLiteral("newgame"));
    EXPECT_EQ(heard.back().values.value(2).toString(), id);
    QList<ServiceFrame::RoomListing> listed;
    bob->client->listRooms(
        GameType, {}, 100, 0,
        [&](const QList<ServiceFrame::RoomListing>& r, const QString&) { listed = r; });
    settle();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].roomData.value(QStringLiteral("id")).toString(), id);
    EXPECT_EQ(listed[0].roomData.value(QStringLiteral("owner")).toString(), QStringLiteral("ann"));
    EXPECT_EQ(listed[0].roomData.value(QStringLiteral("cntr")).toInt(), 2);
    EXPECT_EQ(listed[0].roomData.value(QStringLiteral("size")).toInt(), 30);

    // Bob joins: he gets the map that was sent, and the room's line reaches the waiting room.
    bob->enter(id, GameType, {{QStringLiteral("nick"), QStringLiteral("Bob")}});
    settle();
    EXPECT_TRUE(types(bob->take(id)).contains(QStringLiteral("setw")));
    EXPECT_EQ(room->messages().last(), QStringLiteral("Bob has joined"));
    bob->send(id, QStringLiteral("chat"), {QStringLiteral("ready")});
    settle();
    EXPECT_EQ(room->messages().last(), QStringLiteral("Bob: ready"));

    // Start: the first turn replaces the waiting room by the game screen.
    QPointer<ScrOnlineCountrySelect> waiting = room;
    room->Play();
    settle();
    auto* screen = current<ScrGame>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Settings::LastGameId(), id);
    EXPECT_GT(Settings::LastGameCountry(), 0);
    EXPECT_EQ(Settings::LastGameCountry(), Kavo::game()->curCountry()->ID());
    EXPECT_TRUE(screen->online());
    const int snapshots = int(Kavo::game()->world()->history.size());

    // The room's chat reaches the game screen's chat panel whichever tab is shown.
    bob->send(id, QStringLiteral("chat"), {QStringLiteral("good luck")});
    settle();
    ASSERT_TRUE(screen->chatControl());
    EXPECT_EQ(screen->chatControl()->messages().last(), QStringLiteral("Bob: good luck"));

    // Ending the turn: the wait panel lists the players and marks who is done.
    auto* bar = screen->findChild<GameBottomBar*>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->endTurn());
    EXPECT_TRUE(screen->waitPanelVisible());
    EXPECT_FALSE(screen->canEndTurn());
    EXPECT_EQ(screen->userCountries().size(), 2);
    settle();
    int done = 0;
    for (const QVariant& p : screen->userCountries())
        done += p.value<PlayerInfo*>()->TurnDone() ? 1 : 0;
    EXPECT_EQ(done, 1);

    // Bob ends his turn too: the next turn hides the panel and adds one snapshot.
    bob->take(id);
    bob->send(id, QStringLiteral("done"));
    settle();
    EXPECT_FALSE(screen->waitPanelVisible());
    EXPECT_TRUE(screen->canEndTurn());
    // The snapshot is taken a moment after the turn, once the map has been drawn.
    EXPECT_TRUE(
        waitFor([&] { return int(Kavo::game()->world()->history.size()) == snapshots + 1; }, 2000));

    // The year after, ann's country wins: the game-over screen shows the victory and the room
    // is closed, telling the hall that she left the game.
    const int mine = Kavo::game()->curCountry()->ID();
    net->resolvers.at(0)->script = [mine](TurnResolver::Year& y) {
        y.winner = mine;
        y.over = true;
    };
    bob->take(rooms_test::hall());
    ASSERT_TRUE(bar->endTurn());
    bob->send(id, QStringLiteral("done"));
    settle();
    auto* over = current<ScrGameOver>();
    ASSERT_TRUE(over);
    EXPECT_EQ(over->result(), QStringLiteral("victory"));
    EXPECT_EQ(Kavo::game_connection(), nullptr);
    EXPECT_TRUE(types(bob->take(rooms_test::hall())).contains(QStringLiteral("leavegame")));
}

TEST_F(OnlineScreens, TheJoinerGetsTheMapFromTheRoomAndLosesOnItsSignal)
{
    const QString id = QStringLiteral("tor_77");
    bob->enter(id, GameType, {{QStringLiteral("nick"), QStringLiteral("Bob")}},
               {{QStringLiteral("owner"), "bob"},
                {QStringLiteral("nick"), "Bob"},
                {QStringLiteral("cntr"), 2},
                {QStringLiteral("size"), 30},
                {QStringLiteral("year"), 0}});
    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    ASSERT_EQ(lobbyScreen->getGames().size(), 1);

    // The map view stays empty until the room's "setw".
    lobbyScreen->joinGame(QString()); // nothing selected
    EXPECT_EQ(current<ScrOnlineHall>(), lobbyScreen);
    lobbyScreen->joinGame(id);
    auto* room = current<ScrOnlineCountrySelect>();
    ASSERT_TRUE(room);
    auto* map = room->findChild<MapControl*>();
    ASSERT_TRUE(map);
    settle();
    EXPECT_EQ(room->state(), QStringLiteral("normal"));
    EXPECT_EQ(map->worldObject(), nullptr);
    EXPECT_FALSE(room->canStart());
    room->Play(); // not the host: nothing goes out
    EXPECT_TRUE(types(bob->take(rooms_test::hall())).contains(QStringLiteral("joingame")));
    bob->send(id, QStringLiteral("setw"), {mapBytes(30, 2), 2, 30});
    settle();
    ASSERT_TRUE(Kavo::game()->world());
    EXPECT_EQ(map->worldObject(), static_cast<QObject*>(Kavo::game()->world()));

    bob->send(id, QStringLiteral("start"));
    settle();
    auto* screen = current<ScrGame>();
    ASSERT_TRUE(screen);
    // Not the host: the force-turn button never comes on.
    screen->showWaitPanel();
    screen->tick();
    EXPECT_FALSE(screen->forceTurnEnabled());
    screen->hideWaitPanel();

    const int mine = Kavo::game()->curCountry()->ID();
    net->resolvers.at(0)->script = [mine](TurnResolver::Year& y) {
        y.lost.push_back({mine, 3 - mine});
    };
    auto* bar = screen->findChild<GameBottomBar*>();
    ASSERT_TRUE(bar && bar->endTurn());
    bob->send(id, QStringLiteral("done"));
    settle();
    auto* over = current<ScrGameOver>();
    ASSERT_TRUE(over);
    EXPECT_EQ(over->result(), QStringLiteral("defeat"));
    EXPECT_EQ(Kavo::game_connection(), nullptr);
}

TEST_F(OnlineScreens, BackFromTheWaitingRoomLeavesTheRoomAndALostRoomStaysLost)
{
    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    newWorld();
    view->openScreen(Screen::OnlineCountrySelect);
    settle();
    const QString id = Kavo::game()->onlineID();
    bob->enter(id, GameType, {{QStringLiteral("nick"), QStringLiteral("Bob")}});
    bob->take(id);
    bob->take(rooms_test::hall());

    // Back opens the lobby, which closes the room and tells the hall.
    KavoView::goBack();
    settle();
    ASSERT_TRUE(current<ScrOnlineHall>());
    EXPECT_EQ(current<ScrOnlineHall>()->state(), QStringLiteral("normal"));
    EXPECT_EQ(Kavo::game_connection(), nullptr);
    EXPECT_TRUE(types(bob->take(id)).contains(QStringLiteral("exit")));
    EXPECT_TRUE(types(bob->take(rooms_test::hall())).contains(QStringLiteral("leavegame")));

    // In a game, a lost connection stays on screen until the player leaves.
    newWorld();
    view->openScreen(Screen::OnlineCountrySelect);
    settle();
    const QString id2 = Kavo::game()->onlineID();
    bob->enter(id2, GameType, {{QStringLiteral("nick"), QStringLiteral("Bob")}});
    qobject_cast<ScrOnlineCountrySelect*>(view->curScreen())->Play();
    settle();
    auto* screen = current<ScrGame>();
    ASSERT_TRUE(screen);
    // The player has ended his turn when the link drops: the reconnecting panel stands above the
    // wait panel, and no turn ends while it shows, whatever tab is chosen.
    auto* bar = screen->findChild<GameBottomBar*>();
    ASSERT_TRUE(bar->endTurn());
    ASSERT_TRUE(screen->waitPanelVisible());
    net->dispatcher.cut(kAppLink);
    settle();
    EXPECT_TRUE(screen->reconnecting());
    EXPECT_EQ(session->status(), OnlineSession::Status::Reconnecting);
    EXPECT_FALSE(screen->canEndTurn());
    auto* panel = screen->findChild<QQuickItem*>(QStringLiteral("reconnectPanel"));
    auto* waitPanel = screen->findChild<QQuickItem*>(QStringLiteral("onlineWaitPanel"));
    ASSERT_TRUE(panel && waitPanel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(waitPanel->isVisible());
    // It stands above every panel of the screen and takes the presses.
    const QList<QQuickItem*> layers = screen->childItems();
    EXPECT_EQ(layers.indexOf(panel), layers.size() - 1);
    EXPECT_EQ(screen->childAt(screen->width() / 2, 10), panel);
    screen->hideWaitPanel();
    screen->mainTabs()->setCurrentState(QStringLiteral("info"));
    EXPECT_TRUE(screen->reconnecting());
    EXPECT_FALSE(bar->endTurn());

    // Leaving shows the replay of the years played, the room is gone and no try follows. The
    // turn came a moment ago: its year is in the replay, under its own number.
    const int year = Kavo::game()->curYear();
    screen->leave();
    EXPECT_EQ(view->curScreen()->objectName(), QStringLiteral("ScrHistory"));
    EXPECT_EQ(Kavo::game_connection(), nullptr);
    auto* replay = current<ScrHistory>();
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->yearsNum(), 1);
    EXPECT_EQ(replay->yearText(), QString::number(year));
    EXPECT_EQ(session->status(), OnlineSession::Status::Offline);
    const int links = net->dispatcher.linkCount();
    ASSERT_FALSE(waits.empty());
    for (const auto& w : std::exchange(waits, {}))
        w(); // every pause ends, the first try's included
    settle();
    EXPECT_TRUE(net->dispatcher.queue().isEmpty());
    EXPECT_EQ(net->dispatcher.linkCount(), links);
    EXPECT_EQ(session->status(), OnlineSession::Status::Offline);
}

TEST_F(OnlineScreens, LateAnswersAfterTheScreenWentAreDropped)
{
    // The player leaves the lobby before the hall answers: no lobby is kept, and the hall does
    // not keep him.
    auto* menu = current<ScrMainMenu>();
    ASSERT_TRUE(menu);
    menu->openEntry(ScrMainMenu::Online);
    ASSERT_TRUE(current<ScrOnlineHall>());
    net->dispatcher.run(1); // the link opens; the answers are still on their way
    view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
    settle();
    EXPECT_EQ(Kavo::lobby_connection(), nullptr);
    const QStringList seen = types(bob->take(rooms_test::hall()));
    EXPECT_EQ(seen.count(QStringLiteral("join")), seen.count(QStringLiteral("exit")));

    // The same for a game room: Back before the room answers leaves no connection behind.
    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    newWorld();
    view->openScreen(Screen::OnlineCountrySelect);
    const QString id = Kavo::game()->onlineID();
    KavoView::goBack();
    settle();
    EXPECT_EQ(Kavo::game_connection(), nullptr);
    QList<ServiceFrame::RoomListing> listed{{}};
    bob->client->listRooms(
        GameType, {}, 100, 0,
        [&](const QList<ServiceFrame::RoomListing>& r, const QString&) { listed = r; });
    settle();
    for (const ServiceFrame::RoomListing& r : listed) {
        if (r.id == id) {
            EXPECT_EQ(r.users, 0) << "the late room keeps the player";
        }
    }
}

TEST_F(OnlineScreens, APlayerWhoDroppedRejoinsWithHisCountry)
{
    ASSERT_TRUE(openLobby());
    newWorld();
    view->openScreen(Screen::OnlineCountrySelect);
    settle();
    const QString id = Kavo::game()->onlineID();
    bob->enter(id, GameType, {{QStringLiteral("nick"), QStringLiteral("Bob")}});
    qobject_cast<ScrOnlineCountrySelect*>(view->curScreen())->Play();
    settle();
    ASSERT_TRUE(current<ScrGame>());
    const int mine = Kavo::game()->curCountry()->ID();
    ASSERT_EQ(Settings::LastGameCountry(), mine);

    // The link drops; the player leaves for the menu, opens the lobby again and joins the game
    // he was in, which hands him his country back.
    net->dispatcher.cut(kAppLink);
    settle();
    ASSERT_TRUE(current<ScrGame>()->reconnecting());
    view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
    settle();
    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    ASSERT_EQ(lobbyScreen->state(), QStringLiteral("normal"));
    lobbyScreen->joinGame(id);
    settle();
    auto* screen = current<ScrGame>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Kavo::game()->curCountry()->ID(), mine);
    EXPECT_EQ(Kavo::game_connection()->gameId(), id);
    EXPECT_TRUE(screen->canEndTurn());
    EXPECT_FALSE(screen->waitPanelVisible());

    // Once more, after he has ended his year: back in, his year is still ended and he waits.
    Kavo::game_connection()->sendTurnDone();
    screen->showWaitPanel();
    settle();
    net->dispatcher.cut(kAppLink);
    settle();
    view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
    settle();
    lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    lobbyScreen->joinGame(id);
    settle();
    screen = current<ScrGame>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->waitPanelVisible());
    EXPECT_FALSE(screen->canEndTurn());
}

TEST_F(OnlineScreens, AFullRoomStaysFullThroughALostConnection)
{
    // Bob and Cat take both countries of a game that has begun.
    const QString id = QStringLiteral("tor_88");
    auto cat = net->user(QStringLiteral("cat"));
    bob->enter(id, GameType, {{QStringLiteral("nick"), QStringLiteral("Bob")}},
               {{QStringLiteral("owner"), "bob"},
                {QStringLiteral("nick"), "Bob"},
                {QStringLiteral("cntr"), 2},
                {QStringLiteral("size"), 30}});
    bob->send(id, QStringLiteral("setw"), {mapBytes(30, 2), 2, 30});
    cat->enter(id, GameType, {{QStringLiteral("nick"), QStringLiteral("Cat")}});
    bob->send(id, QStringLiteral("start"));
    ASSERT_TRUE(types(cat->take(id)).contains(QStringLiteral("turn")));

    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    lobbyScreen->joinGame(id);
    settle();
    auto* room = current<ScrOnlineCountrySelect>();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->state(), QStringLiteral("full"));
    net->dispatcher.cut(kAppLink);
    settle();
    EXPECT_EQ(room->state(), QStringLiteral("full"));
}

TEST_F(OnlineScreens, AFailedJoinOrSignInShowsTheConnectionError)
{
    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    // A listing that still holds a room the service no longer has.
    Kavo::lobby_connection()->setListedGames(
        {new OnlineGameInfo("tor_404", "bob", "bob", 2, 30)}); // no such room
    lobbyScreen->joinGame(QStringLiteral("tor_404"));
    settle();
    ASSERT_TRUE(current<ScrOnlineCountrySelect>());
    EXPECT_EQ(current<ScrOnlineCountrySelect>()->state(), QStringLiteral("connection_error"));
    EXPECT_EQ(Kavo::game_connection(), nullptr);

    // Without a service to sign in to, the lobby says so and stays on its screen.
    view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
    settle();
    session = std::make_unique<OnlineSession>(nullptr, &Settings::onlinePrefs());
    OnlineSession::setCurrent(session.get());
    view->openScreen(Screen::OnlineHall);
    settle();
    ASSERT_TRUE(current<ScrOnlineHall>());
    EXPECT_EQ(current<ScrOnlineHall>()->state(), QStringLiteral("connection_error"));
}

TEST_F(OnlineScreens, AfterARestartOfTheAppTheLobbyOffersToResumeTheGame)
{
    ASSERT_TRUE(openLobby());
    EXPECT_EQ(current<ScrOnlineHall>()->resumeGameId(), QString());
    newWorld();
    view->openScreen(Screen::OnlineCountrySelect);
    settle();
    const QString id = Kavo::game()->onlineID();
    bob->enter(id, GameType, {{QStringLiteral("nick"), QStringLiteral("Bob")}});
    qobject_cast<ScrOnlineCountrySelect*>(view->curScreen())->Play();
    settle();
    ASSERT_TRUE(current<ScrGame>());
    const int mine = Kavo::game()->curCountry()->ID();
    const int year = Kavo::game()->curYear();

    // The app goes away with its link; a new run has a new client and session on the same store.
    net->dispatcher.cut(kAppLink);
    view->openScreen(view->property("mainMenu").value<QQmlComponent*>());
    settle();
    session.reset();
    client = std::make_unique<ServiceClient>(net->dispatcher.newTransport());
    Kavo::setServiceClient(client.get());
    session = std::make_unique<OnlineSession>(client.get(), &Settings::onlinePrefs());
    OnlineSession::setCurrent(session.get());

    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    ASSERT_EQ(lobbyScreen->state(), QStringLiteral("normal"));
    EXPECT_EQ(lobbyScreen->resumeGameId(), id);
    lobbyScreen->resumeGame();
    settle();
    auto* screen = current<ScrGame>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Kavo::game()->curCountry()->ID(), mine);
    EXPECT_EQ(Kavo::game()->curYear(), year);
    EXPECT_TRUE(screen->canEndTurn());
}

TEST_F(OnlineScreens, AListingShowsOnlyGamesAnAppCouldHaveAnnounced)
{
    const auto data = [](const QVariant& nick, const QVariant& countries, const QVariant& year) {
        return QVariantMap{{QStringLiteral("owner"), QStringLiteral("bob")},
                           {QStringLiteral("nick"), nick},
                           {QStringLiteral("cntr"), countries},
                           {QStringLiteral("size"), 30},
                           {QStringLiteral("year"), year}};
    };
    bob->enter(QStringLiteral("tor_1"), GameType, {}, data(QStringLiteral("Bob"), 2, 4));
    bob->enter(QStringLiteral("tor_2"), GameType, {}, data(true, 2, 0));
    bob->enter(QStringLiteral("tor_3"), GameType, {}, data(QStringLiteral("Bob"), -5, 0));
    bob->enter(QStringLiteral("tor_4"), GameType, {}, data(QStringLiteral("Bob"), 2, 1e308));

    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    const QVariantList games = lobbyScreen->getGames();
    ASSERT_EQ(games.size(), 1);
    EXPECT_EQ(games.at(0).value<OnlineGameInfo*>()->gameId(), QStringLiteral("tor_1"));
    EXPECT_EQ(lobbyScreen->gamesCreated(), 1);
}

TEST_F(OnlineScreens, AFailureNamesTheAddressAndWhatDidNotAnswer)
{
    using Failure = OnlineSession::Failure;
    using Awaited = OnlineSession::Awaited;
    const QString at = QStringLiteral("ws://host:7350");
    const struct
    {
        Failure failure;
        Awaited unanswered;
        QString address;
        QString words;
    } cases[] = {
        {Failure::CouldNotConnect, Awaited::Nothing, at, "Could not connect to ws://host:7350."},
        {Failure::LinkLost, Awaited::Nothing, at, "The connection to ws://host:7350 was lost."},
        {Failure::Refused, Awaited::Nothing, at,
         "The connection was closed by ws://host:7350: closed"},
        {Failure::FrameTooBig, Awaited::Nothing, at,
         "Too much came at once from ws://host:7350: more than the game can take."},
        {Failure::TimedOut, Awaited::Connection, at,
         "No answer from ws://host:7350 to the connection."},
        {Failure::TimedOut, Awaited::SignIn, at, "No answer from ws://host:7350 to the sign-in."},
        {Failure::TimedOut, Awaited::Hall, at,
         "No answer from ws://host:7350 to entering the lobby."},
        {Failure::TimedOut, Awaited::Room, at,
         "No answer from ws://host:7350 to joining the game."},
        {Failure::TimedOut, Awaited::Listing, at,
         "No answer from ws://host:7350 with the list of games."},
        {Failure::CouldNotConnect, Awaited::Nothing, {}, "Could not connect to the game service."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrOnlineHall::failureText(c.failure, QStringLiteral("closed"), c.address,
                                             c.unanswered),
                  c.words);
}

TEST_F(OnlineScreens, AFailedJoinCanBeTriedAgainFromTheWaitingRoom)
{
    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    const QString id = QStringLiteral("tor_55");
    Kavo::lobby_connection()->setListedGames({new OnlineGameInfo(id, "bob", "bob", 2, 30)});
    lobbyScreen->joinGame(id); // the room is not there yet
    settle();
    auto* room = current<ScrOnlineCountrySelect>();
    ASSERT_TRUE(room);
    ASSERT_EQ(room->state(), QStringLiteral("connection_error"));
    EXPECT_TRUE(room->canRetry());
    bob->enter(id, GameType, {{QStringLiteral("nick"), QStringLiteral("Bob")}},
               {{QStringLiteral("owner"), "bob"},
                {QStringLiteral("nick"), "Bob"},
                {QStringLiteral("cntr"), 2},
                {QStringLiteral("size"), 30}});
    room->retry();
    EXPECT_EQ(room->state(), QStringLiteral("connection"));
    settle();
    EXPECT_EQ(room->state(), QStringLiteral("normal"));
    ASSERT_TRUE(Kavo::game_connection());
    EXPECT_EQ(Kavo::game_connection()->gameId(), id);
}

TEST_F(OnlineScreens, AMapThatDoesNotDecodeIsAnErrorThatOnlyLeaveEnds)
{
    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    const QString id = QStringLiteral("tor_66");
    bob->enter(id, GameType, {{QStringLiteral("nick"), QStringLiteral("Bob")}},
               {{QStringLiteral("owner"), "bob"},
                {QStringLiteral("nick"), "Bob"},
                {QStringLiteral("cntr"), 2},
                {QStringLiteral("size"), 30}});
    Kavo::lobby_connection()->setListedGames({new OnlineGameInfo(id, "bob", "bob", 2, 30)});
    lobbyScreen->joinGame(id);
    settle();
    auto* room = current<ScrOnlineCountrySelect>();
    ASSERT_TRUE(room);
    ASSERT_EQ(room->state(), QStringLiteral("normal"));
    // The room's map, on the app's second connection, is not a map.
    net->dispatcher.inject(kAppLink, InProcessDispatcher::Toward::Client,
                           ServiceFrame::encode(ServiceFrame::Deliver{
                               2, QStringLiteral("setw"), {QByteArray("not a map"), "2", "30"}}));
    settle();
    EXPECT_EQ(room->state(), QStringLiteral("connection_error"));
    EXPECT_EQ(room->failureText(), QStringLiteral("The map of this game could not be read."));
    EXPECT_FALSE(room->canRetry()) << "the same room would send the same map";
    EXPECT_EQ(Kavo::game()->world(), nullptr);
    room->leave();
    settle();
    EXPECT_TRUE(current<ScrOnlineHall>());
}

TEST_F(OnlineScreens, AHostileHallNeitherFreezesNorBloatsTheLobby)
{
    ScrOnlineHall* lobbyScreen = openLobby();
    ASSERT_TRUE(lobbyScreen);
    bob->take(rooms_test::hall());
    // What a service that cuts nothing could put on the app's hall connection.
    const auto put = [&](const QString& type, const QVariantList& values) {
        net->dispatcher.inject(kAppLink, InProcessDispatcher::Toward::Client,
                               ServiceFrame::encode(ServiceFrame::Deliver{1, type, values}));
    };
    const struct
    {
        const char* what;
        std::function<void()> service;
        std::function<void()> check;
    } cases[] = {
        {"a line of 1 MB",
         [&] {
             put("chat", {"bob", QString(1024 * 1024, QLatin1Char('w'))});
         },
         [&] {
             ASSERT_FALSE(lobbyScreen->messages().isEmpty());
             EXPECT_LE(lobbyScreen->messages().last().size(), OutsideText::LineChars + 16);
         }},
        {"10,000 lines",
         [&] {
             for (int i = 0; i < 10000; ++i)
                 put("chat", {"bob", QStringLiteral("line %1").arg(i)});
         },
         [&] {
             EXPECT_EQ(lobbyScreen->messages().size(), ChatLog::MaxLines);
             EXPECT_EQ(lobbyScreen->messages().last(), QStringLiteral("bob: line 9999"));
         }},
        {"100,000 announced games",
         [&] {
             for (int i = 0; i < 100000; ++i)
                 put("newgame", {"bob", "Bob", QStringLiteral("tor_%1").arg(i), 6, 40});
         },
         [&] { EXPECT_LE(lobbyScreen->getGames().size(), LobbyData::MaxGames); }},
        {"a line from nobody in the hall",
         [&] {
             put("chat", {"mallory", "hello"});
         },
         [&] { EXPECT_NE(lobbyScreen->messages().last(), QStringLiteral("mallory: hello")); }},
    };
    for (const auto& c : cases) {
        QElapsedTimer clock;
        clock.start();
        c.service();
        settle();
        EXPECT_LT(clock.elapsed(), 5000) << c.what;
        c.check();
        EXPECT_EQ(lobbyScreen->state(), QStringLiteral("normal")) << c.what;
        EXPECT_EQ(current<ScrOnlineHall>(), lobbyScreen) << c.what;
    }
}
