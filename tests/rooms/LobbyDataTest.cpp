// The app's lobby object against the real hall, through the real client.
#include "net/LobbyData.h"
#include "GameLogic/World.h"
#include "RoomsTestSupport.h"
#include "platform/ServiceFrame.h"
#include "utils/Str.h"

#include <QSignalSpy>

#include <cmath>

using namespace rooms_test;

namespace {

// A user in the hall whose connection is handed to a LobbyData, as the lobby screen does.
struct InLobby
{
    InLobby(Net& net, const QString& name, const QString& lang = QStringLiteral("de_DE"))
        : user(net.user(name))
    {
        // Made in the join's answer, as the lobby screen does: before any message of the room.
        user->client->createOrJoinRoom(
            hall(), QStringLiteral("hall"), true, {}, {{QStringLiteral("lang"), lang}},
            [this](std::unique_ptr<RoomConnection> c, const QString&) {
                lobby = std::make_unique<LobbyData>(std::move(c));
                lines = std::make_unique<QSignalSpy>(lobby.get(), &LobbyData::line);
            });
    }
    QStringList said()
    {
        QStringList out;
        for (const QList<QVariant>& l : *lines)
            out << l.at(0).toString();
        lines->clear();
        return out;
    }
    std::unique_ptr<User> user;
    std::unique_ptr<LobbyData> lobby;
    std::unique_ptr<QSignalSpy> lines;
};

} // namespace

TEST(LobbyData, FollowsTheHallsUsersAndGames)
{
    Net net;
    InLobby ann(net, QStringLiteral("ann"));
    net.settle();
    ASSERT_TRUE(ann.lobby);
    ASSERT_NE(ann.lobby->myPlayer(), nullptr);
    EXPECT_EQ(ann.lobby->usersOnline(), 1);
    InLobby bob(net, QStringLiteral("bob"), QStringLiteral("fr_FR"));
    net.settle();
    ASSERT_NE(bob.lobby->myPlayer(), nullptr);
    EXPECT_EQ(bob.lobby->myPlayer()->userId(), QStringLiteral("bob"));
    EXPECT_EQ(bob.lobby->usersOnline(), 2);
    EXPECT_EQ(ann.lobby->usersOnline(), 2);
    EXPECT_EQ(ann.said(), QStringList{Str::getBase("_033_playerJoined", {"bob"})});
    EXPECT_EQ(ann.lobby->players().at("bob")->lang(), QStringLiteral("fr_FR"));

    bob.lobby->sendChatMessage(QStringLiteral("hello"));
    net.settle();
    EXPECT_EQ(ann.said(), QStringList{"bob: hello"});
    EXPECT_EQ(bob.said(), QStringList{"bob: hello"}) << "the sender's line comes back";

    QSignalSpy chosen(bob.lobby.get(), &LobbyData::nickChosen);
    bob.lobby->changeNick(QStringLiteral("Bobby"));
    net.settle();
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(bob.lobby->myPlayer()->nick(), QStringLiteral("Bobby"));
    EXPECT_EQ(ann.said(), QStringList{Str::getBase("rename_msg", {"bob", "Bobby"})});
    EXPECT_EQ(bob.said(), QStringList{Str::getBase("rename_msg", {"bob", "Bobby"})});
    ann.lobby->sendChatMessage(QStringLiteral("hi Bobby"));
    net.settle();
    EXPECT_EQ(bob.said(), QStringList{"ann: hi Bobby"});

    // Games are announced and joined by those who are in their rooms.
    ASSERT_TRUE(ann.user->enter(QStringLiteral("tor_12"), QStringLiteral("game"), {}));
    World world;
    world.CreateEmptyWorldWithCountries(40, 6);
    ann.lobby->sendGameCreated(QStringLiteral("tor_12"), world);
    net.settle();
    ASSERT_EQ(bob.lobby->games().count("tor_12"), 1u);
    const OnlineGameInfo& g = *bob.lobby->games().at("tor_12");
    EXPECT_EQ(g.ownerId(), QStringLiteral("ann"));
    EXPECT_EQ(g.countries(), 6);
    EXPECT_EQ(g.size(), 40);
    EXPECT_EQ(g.players(), 1);
    EXPECT_EQ(bob.lobby->gamesCreated(), 1);
    EXPECT_TRUE(bob.lobby->players().at("ann")->ingame());
    EXPECT_EQ(bob.said(), QStringList{Str::getBase("game_created", {"ann"})});
    ASSERT_TRUE(bob.user->joinOnly(QStringLiteral("tor_12"), {}));
    bob.lobby->sendJoinGame(QStringLiteral("tor_12"));
    net.settle();
    EXPECT_EQ(ann.lobby->games().at("tor_12")->players(), 2);
    bob.lobby->sendLeaveGame(QStringLiteral("tor_12"));
    net.settle();
    EXPECT_EQ(ann.lobby->games().at("tor_12")->players(), 1);
    EXPECT_FALSE(ann.lobby->players().at("bob")->ingame());

    EXPECT_EQ(ann.said(), (QStringList{"ann: hi Bobby", Str::getBase("game_created", {"ann"})}));
    QSignalSpy lost(ann.lobby.get(), &LobbyData::connectionLost);
    bob.lobby->close();
    net.settle();
    EXPECT_EQ(ann.said(), QStringList{Str::getBase("_034_playerLeave", {"Bobby"})});
    EXPECT_EQ(ann.lobby->usersOnline(), 1);
    EXPECT_FALSE(bob.lobby->isConnected());
    EXPECT_EQ(lost.size(), 0);
    bob.lobby->sendChatMessage(QStringLiteral("after close"));
    net.settle();
    EXPECT_TRUE(ann.said().isEmpty());
}

TEST(LobbyData, OnlyMessagesOfTheirShapeAreTaken)
{
    Net net;
    InLobby ann(net, QStringLiteral("ann"));
    net.settle();
    // Messages no hall sent, on Ann's link to her lobby connection.
    auto inject = [&](const QString& type, const QVariantList& values) {
        net.dispatcher.inject(1, InProcessDispatcher::Toward::Client,
                              ServiceFrame::encode(ServiceFrame::Deliver{1, type, values}));
        net.settle();
    };
    inject(QStringLiteral("join"), {"cy", "Cy", "it_IT"});
    ASSERT_EQ(ann.lobby->usersOnline(), 2) << "a message of its shape is taken";
    ann.said();
    const std::pair<const char*, QVariantList> bad[] = {
        {"join", {"dee", "Dee"}},
        {"join", {"dee", qint32(4), "it_IT"}},
        {"exit", {qint32(1)}},
        {"chat", {"cy"}},
        {"nick", {"cy", "Cyril", "extra"}},
        {"newgame", {"cy", "Cy", "tor_1", "6", "40"}},
        {"init", {"ann", "x", "y"}},
        {"joingame", {}},
    };
    for (const auto& [type, values] : bad)
        inject(QString::fromLatin1(type), values);
    EXPECT_EQ(ann.lobby->usersOnline(), 2);
    EXPECT_TRUE(ann.lobby->games().empty());
    EXPECT_EQ(ann.lobby->players().at("cy")->nick(), QStringLiteral("Cy"));
    EXPECT_TRUE(ann.said().isEmpty());
    // Messages about people the lobby does not list show nothing.
    inject(QStringLiteral("chat"), {"nobody", "boo"});
    inject(QStringLiteral("exit"), {"nobody"});
    EXPECT_TRUE(ann.said().isEmpty());
    EXPECT_EQ(ann.lobby->usersOnline(), 2);
}

TEST(LobbyData, TheOwnRenameShowsAtOnce)
{
    Net net;
    InLobby ann(net, QStringLiteral("ann"));
    net.settle();
    ASSERT_TRUE(ann.lobby && ann.lobby->myPlayer());
    QSignalSpy players(ann.lobby.get(), &LobbyData::playersChanged);
    // The name row and the own log follow before the hall has answered anything.
    ann.lobby->changeNick(QStringLiteral("Annie"));
    EXPECT_EQ(ann.lobby->myPlayer()->nick(), QStringLiteral("Annie"));
    EXPECT_GE(players.size(), 1);
    EXPECT_EQ(ann.said(), QStringList{Str::getBase("rename_msg", {"ann", "Annie"})});
    net.settle();
    EXPECT_TRUE(ann.said().isEmpty());

    auto inject = [&](const QVariantList& values) {
        net.dispatcher.inject(1, InProcessDispatcher::Toward::Client,
                              ServiceFrame::encode(ServiceFrame::Deliver{1, "nick", values}));
        net.settle();
    };
    // A hall that tells the sender too does not tell him twice; a rename of his id made
    // elsewhere (the same name signed in on another device) is news to him.
    inject({"ann", "Annie"});
    EXPECT_TRUE(ann.said().isEmpty());
    players.clear();
    inject({"ann", "Ann B"});
    EXPECT_EQ(ann.said(), QStringList{Str::getBase("rename_msg", {"Annie", "Ann B"})});
    EXPECT_EQ(ann.lobby->myPlayer()->nick(), QStringLiteral("Ann B"));
    EXPECT_EQ(players.size(), 1);
}

TEST(LobbyData, AGamesPlayerCountStaysWithinItsSeats)
{
    Net net;
    InLobby ann(net, QStringLiteral("ann"));
    net.settle();
    auto inject = [&](const char* type, const QVariantList& values) {
        net.dispatcher.inject(1, InProcessDispatcher::Toward::Client,
                              ServiceFrame::encode(ServiceFrame::Deliver{1, type, values}));
        net.settle();
    };
    // A game of two countries, and comings and goings that a hall missed or told twice.
    inject("newgame", {"bob", "Bob", "tor_5", qint32(2), qint32(6)});
    const OnlineGameInfo* g = ann.lobby->games().at("tor_5");
    ASSERT_TRUE(g);
    const std::pair<const char*, double> steps[] = {
        {"leavegame", 0}, {"leavegame", 0}, {"joingame", 1},
        {"joingame", 2},  {"joingame", 2},  {"leavegame", 1},
    };
    for (const auto& [type, players] : steps) {
        inject(type, {"cy", "tor_5"});
        EXPECT_EQ(g->players(), players) << type;
    }

    // The same bounds hold for a count that a listing gives.
    const std::pair<double, double> counts[] = {{-3, 0}, {0, 0}, {2, 2}, {7, 2}, {std::nan(""), 0}};
    OnlineGameInfo listed("tor_6", "bob", "Bob", 2, 6);
    for (const auto& [given, kept] : counts) {
        listed.setPlayers(given);
        EXPECT_EQ(listed.players(), kept) << given;
    }
}
