// The app's lobby object against the real hall, through the real client.
#include "net/LobbyData.h"
#include "GameLogic/World.h"
#include "RoomsTestSupport.h"
#include "platform/ServiceFrame.h"
#include "utils/OutsideText.h"
#include "utils/Str.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <cmath>
#include <cstdio>

using namespace rooms_test;

namespace {

// A user in the hall whose connection is handed to a LobbyData, as the lobby screen does.
struct InLobby
{
    // The constructor only asks for the join. The lobby and its spy stay null until the answer is
    // handled, so the tests settle the net before using them. The answer writes through `this`, so
    // the object must stay where it is until then.
    InLobby(Net& net, const QString& name, const QString& lang = QStringLiteral("de_DE"))
        : user(net.user(name))
    {
        // Made in the join's answer, as the lobby screen does: before any message of the room.
        user->client->createOrJoinRoom(
            hall(), QStringLiteral("hall"), true, {}, {{QStringLiteral("lang"), lang}},
            [this](std::unique_ptr<RoomConnection> c, const QString&) {
                lobby = std::make_unique<LobbyData>(std::move(c));
                // Attached right behind the lobby, so lines emitted from here on are caught; one
                // emitted inside LobbyData's constructor would not be.
                lines = std::make_unique<QSignalSpy>(lobby.get(), &LobbyData::line);
            });
    }
    // Hands out the lines since the last call and empties the spy, so each check sees only what is
    // new. A bare call throws lines away that a later check should not meet. It needs the join
    // answered, as the spy is null before.
    QStringList said()
    {
        QStringList out;
        for (const QList<QVariant>& l : *lines)
            out << l.at(0).toString();
        lines->clear();
        return out;
    }
    // Members go in reverse order: first the spy, then the lobby it watches, then the user whose
    // client made the connection.
    std::unique_ptr<User> user;
    std::unique_ptr<LobbyData> lobby;
    std::unique_ptr<QSignalSpy> lines;
};

} // namespace

// Lines pile up until said() is called, so each expected list also proves that nothing else was
// shown to that user since his last call.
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
    // Ann's first drain: her own entry gave no line, only Bob's did.
    EXPECT_EQ(ann.said(), QStringList{Str::getBase("_033_playerJoined", {"bob"})});
    EXPECT_EQ(ann.lobby->players().at("bob")->lang(), QStringLiteral("fr_FR"));

    bob.lobby->sendChatMessage(QStringLiteral("hello"));
    net.settle();
    EXPECT_EQ(ann.said(), QStringList{"bob: hello"});
    EXPECT_EQ(bob.said(), QStringList{"bob: hello"}) << "the sender's line comes back";

    // The spy has to exist before the call, because the lobby applies its own rename without
    // waiting for the hall.
    QSignalSpy chosen(bob.lobby.get(), &LobbyData::nickChosen);
    bob.lobby->changeNick(QStringLiteral("Bobby"));
    net.settle();
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(bob.lobby->myPlayer()->nick(), QStringLiteral("Bobby"));
    EXPECT_EQ(ann.said(), QStringList{Str::getBase("rename_msg", {"bob", "Bobby"})});
    // One line, not two: the rename shown at once is not shown again when the hall has dealt with
    // it.
    EXPECT_EQ(bob.said(), QStringList{Str::getBase("rename_msg", {"bob", "Bobby"})});
    ann.lobby->sendChatMessage(QStringLiteral("hi Bobby"));
    net.settle();
    EXPECT_EQ(bob.said(), QStringList{"ann: hi Bobby"});

    // Games are announced and joined by those who are in their rooms.
    ASSERT_TRUE(ann.user->enter(QStringLiteral("tor_12"), QStringLiteral("game"), {}));
    // The announcement takes its numbers from the world: width 40 and 6 countries come out as
    // size() 40 and countries() 6 at Bob's end.
    World world;
    world.CreateEmptyWorldWithCountries(40, 6);
    ann.lobby->sendGameCreated(QStringLiteral("tor_12"), world);
    net.settle();
    ASSERT_EQ(bob.lobby->games().count("tor_12"), 1u);
    const OnlineGameInfo& g = *bob.lobby->games().at("tor_12");
    EXPECT_EQ(g.ownerId(), QStringLiteral("ann"));
    EXPECT_EQ(g.countries(), 6);
    EXPECT_EQ(g.size(), 40);
    // The creator counts as a player without sending a join of her own; Bob's join then makes it
    // 2, and his leaving 1 again.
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

    // Not drained since the rename, so this covers the whole stretch: her own chat line and her
    // own game are there, while Bob's joining and leaving the game gave no line.
    EXPECT_EQ(ann.said(), (QStringList{"ann: hi Bobby", Str::getBase("game_created", {"ann"})}));
    QSignalSpy lost(ann.lobby.get(), &LobbyData::connectionLost);
    bob.lobby->close();
    net.settle();
    // The line names him by his present nick, not by the id "bob" he signed in with.
    EXPECT_EQ(ann.said(), QStringList{Str::getBase("_034_playerLeave", {"Bobby"})});
    EXPECT_EQ(ann.lobby->usersOnline(), 1);
    EXPECT_FALSE(bob.lobby->isConnected());
    // Bob closing his lobby must not look to Ann like the loss of her own connection.
    EXPECT_EQ(lost.size(), 0);
    bob.lobby->sendChatMessage(QStringLiteral("after close"));
    net.settle();
    EXPECT_TRUE(ann.said().isEmpty());
}

// Shape means the number of values and the type of each; a message that differs in either is
// dropped whole, with no line and no change to the tables.
TEST(LobbyData, OnlyMessagesOfTheirShapeAreTaken)
{
    Net net;
    InLobby ann(net, QStringLiteral("ann"));
    net.settle();
    // Messages no hall sent, on Ann's link to her lobby connection.
    auto inject = [&](const QString& type, const QVariantList& values) {
        // The frame goes straight to the client's end, past the hall, which would not send such a
        // thing. The link number is fixed, so Ann has to be the one user of this net.
        net.dispatcher.inject(1, InProcessDispatcher::Toward::Client,
                              ServiceFrame::encode(ServiceFrame::Deliver{1, type, values}));
        net.settle();
    };
    inject(QStringLiteral("join"), {"cy", "Cy", "it_IT"});
    // This must come first: if injected messages did not arrive at all, every "nothing changed"
    // check below would pass for the wrong reason. It also lists cy, so the later rows about cy
    // fail by their shape and not because he is unknown.
    ASSERT_EQ(ann.lobby->usersOnline(), 2) << "a message of its shape is taken";
    ann.said();
    // Rows have a value missing, one too many, or one of the wrong type. The "newgame" row has the
    // right count, but its numbers are text.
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
    // Still Ann and cy: neither "join" row added dee, and the "exit" with a number removed nobody.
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
    // Nothing has been settled since the call, so the new nick can only come from the lobby
    // itself.
    EXPECT_EQ(ann.lobby->myPlayer()->nick(), QStringLiteral("Annie"));
    EXPECT_GE(players.size(), 1);
    EXPECT_EQ(ann.said(), QStringList{Str::getBase("rename_msg", {"ann", "Annie"})});
    net.settle();
    // The line was drained before settling, so a second one caused by the hall's handling would
    // show up here.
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
    // Cleared so that the count of 1 below belongs to the next rename alone.
    players.clear();
    inject({"ann", "Ann B"});
    // The old name in the line is the nick last kept, "Annie", not the id "ann" that the message
    // carries.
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
    inject("newgame", {"bob", "Bob", "tor_5", qint32(2), qint32(30)});
    // The pointer is held through all the steps, so comings and goings must change this object in
    // place and not replace it.
    const OnlineGameInfo* g = ann.lobby->games().at("tor_5");
    ASSERT_TRUE(g);
    // The game starts with its creator, 1. Two leaves give 0 and again 0, three joins give 1, 2
    // and again 2, as two countries have two seats, and the last leave gives 1. A count that ran
    // past either end would be off in the steps after it.
    const std::pair<const char*, double> steps[] = {
        {"leavegame", 0}, {"leavegame", 0}, {"joingame", 1},
        {"joingame", 2},  {"joingame", 2},  {"leavegame", 1},
    };
    for (const auto& [type, players] : steps) {
        // It is cy every time, who never entered: the count follows the messages, not who sent
        // them.
        inject(type, {"cy", "tor_5"});
        EXPECT_EQ(g->players(), players) << type;
    }

    // The same bounds hold for a count that a listing gives.
    const std::pair<double, double> counts[] = {{-3, 0}, {0, 0}, {2, 2}, {7, 2}, {std::nan(""), 0}};
    // With two seats, 7 is kept as 2 and -3 as 0. NaN compares false with every bound, so it needs
    // handling of its own to end as 0.
    OnlineGameInfo listed("tor_6", "bob", "Bob", 2, 30);
    for (const auto& [given, kept] : counts) {
        listed.setPlayers(given);
        EXPECT_EQ(listed.players(), kept) << given;
    }
}

namespace {

// Ann in the lobby, and messages no sound hall sends injected on her link.
struct HostileHall : ::testing::Test
{
    // Settling lets the join begun by the member's initializer be answered; the drain then gives
    // each test an empty log.
    void SetUp() override
    {
        net.settle();
        ASSERT_TRUE(ann.lobby);
        ann.said();
    }
    // With settle off a burst can be injected without settling after each message; the caller then
    // settles once at its end.
    void inject(const QString& type, const QVariantList& values, bool settle = true)
    {
        net.dispatcher.inject(1, InProcessDispatcher::Toward::Client,
                              ServiceFrame::encode(ServiceFrame::Deliver{1, type, values}));
        if (settle)
            net.settle();
    }
    // The defaults make a game within the bounds, owned by Ann, who is in the lobby; a test
    // changes just the value it is about.
    QVariantList game(const QString& id, int countries = 6, int size = 40) const
    {
        return {"ann", "Ann", id, qint32(countries), qint32(size)};
    }

    // Must stand before ann: her initializer uses it, and it has to outlive her.
    Net net;
    InLobby ann{net, QStringLiteral("ann")};
};

} // namespace

TEST_F(HostileHall, GamesNoAppCouldHaveMadeAreNotKept)
{
    // Apart from the last row, each breaks one bound and keeps the other value good. 21 countries
    // and size 201 are one past the 20 and 200 accepted further down.
    const struct
    {
        const char* what;
        int countries, size;
    } cases[] = {
        {"negative countries", -5, 40},
        {"one country", 1, 40},
        {"too many countries", 21, 40},
        {"a negative size", 6, -100},
        {"a tiny map", 6, 6},
        {"a huge map", 6, 201},
        {"the largest numbers", 2147483647, 2147483647},
    };
    for (const auto& c : cases) {
        inject(QStringLiteral("newgame"), game(QStringLiteral("tor_1"), c.countries, c.size));
        EXPECT_TRUE(ann.lobby->games().empty()) << c.what;
        EXPECT_TRUE(ann.said().isEmpty()) << c.what;
    }
    // The id refused seven times is now accepted, so a refusal leaves no trace that would block a
    // later sound game.
    inject(QStringLiteral("newgame"), game(QStringLiteral("tor_1"), 2, 30));
    inject(QStringLiteral("newgame"), game(QStringLiteral("tor_2"), 20, 200));
    EXPECT_EQ(ann.lobby->gamesCreated(), 2) << "the bounds themselves are games";

    // A listing is held to the same bounds; a year too large or of the wrong kind is no year.
    auto* sound = new OnlineGameInfo("tor_a", "bob", "Bob", 6, 40, 3);
    // A listing may give its numbers as text, unlike a "newgame" message, where text in their
    // place is refused.
    auto* fromText = new OnlineGameInfo("tor_b", "bob", "Bob", "6", "40", "12");
    // A QPointer turns null when its object is deleted, which lets the end of the test see what
    // became of the games left out.
    QPointer<OnlineGameInfo> bad[] = {
        new OnlineGameInfo("tor_c", "bob", "Bob", -5, 40),
        new OnlineGameInfo("tor_d", "bob", "Bob", 6, -100),
        new OnlineGameInfo("tor_e", "bob", "Bob", 6, 40, 1e308),
        new OnlineGameInfo("tor_f", "bob", "Bob", 6, 40, -1),
        new OnlineGameInfo("tor_g", "bob", "Bob", 6, 40, true),
        new OnlineGameInfo("tor_h", "bob", "Bob", true, 40),
        new OnlineGameInfo("tor_i", "bob", "Bob", 6.5, 40),
    };
    QList<OnlineGameInfo*> listed{sound, fromText};
    for (OnlineGameInfo* g : bad)
        listed.append(g);
    // The list replaces the table, so tor_1 and tor_2 are gone too. The lobby takes over the
    // objects, also those it refuses.
    ann.lobby->setListedGames(listed);
    QStringList ids;
    for (const auto& [id, g] : ann.lobby->games())
        ids << id;
    EXPECT_EQ(ids, (QStringList{"tor_a", "tor_b"}));
    EXPECT_EQ(ann.lobby->gamesCreated(), 2);
    // Nothing is settled in between, so the refused games must be deleted by the time
    // setListedGames returns.
    for (const QPointer<OnlineGameInfo>& g : bad)
        EXPECT_TRUE(g.isNull()) << "a game left out is not kept alive";
}

TEST_F(HostileHall, TheGamesTableStaysWithinTheListingsBound)
{
    // The time is only printed for the log; no check depends on it.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 100000; ++i)
        inject(QStringLiteral("newgame"), game(QStringLiteral("tor_%1").arg(i)), false);
    net.settle();
    const qint64 ms = clock.elapsed();
    std::printf("100000 announcements: %lld ms\n", ms);
    EXPECT_EQ(ann.lobby->games().size(), std::size_t(LobbyData::MaxGames));
    // Announcements refused for want of room are not counted as created either.
    EXPECT_EQ(ann.lobby->gamesCreated(), LobbyData::MaxGames);
    EXPECT_EQ(ann.lobby->games().count("tor_0"), 1u) << "games with players are not pushed out";
    ann.said();

    // A game whose players have all gone gives way to a new one.
    inject(QStringLiteral("leavegame"), {"ann", "tor_7"});
    // One leave was enough to empty tor_7, since an announced game starts with its creator alone:
    // 1 - 1 = 0. One goes out and one comes in, so the size stays at the bound.
    inject(QStringLiteral("newgame"), game(QStringLiteral("tor_new")));
    EXPECT_EQ(ann.lobby->games().count("tor_new"), 1u);
    EXPECT_EQ(ann.lobby->games().count("tor_7"), 0u);
    EXPECT_EQ(ann.lobby->games().size(), std::size_t(LobbyData::MaxGames));
    // An announcement of a game already listed takes its place, however full the table.
    inject(QStringLiteral("newgame"), game(QStringLiteral("tor_1"), 3, 50));
    // 3 and not the 6 of the first announcement: the entry was replaced.
    EXPECT_EQ(ann.lobby->games().at("tor_1")->countries(), 3);
}

TEST_F(HostileHall, NamesAndLinesAreShownCleaned)
{
    inject(QStringLiteral("join"),
           {"eve", QStringLiteral("\u202Eevil") + QString(2000, QChar(0x301)), "en_US"});
    // Held across the rename below, so a "nick" message must update this object and not put a new
    // one in its place.
    const PlayerInfo& eve = *ann.lobby->players().at("eve");
    EXPECT_TRUE(eve.nick().startsWith(QStringLiteral("evil")));
    // The direction override in front is dropped, and of the 2000 combining accents at most 6 stay
    // on the 4 letters.
    EXPECT_LE(eve.nick().size(), 4 + 6);
    EXPECT_EQ(ann.said(), QStringList{Str::getBase("_033_playerJoined", {eve.nick()})});

    inject(QStringLiteral("nick"), {"eve", QString(10000, QLatin1Char('e'))});
    EXPECT_EQ(eve.nick().size(), OutsideText::NickChars);
    ann.said();
    inject(QStringLiteral("chat"), {"eve", QString(1 << 20, QLatin1Char('x'))});
    const QStringList said = ann.said();
    ASSERT_EQ(said.size(), 1);
    // Room for the name, the ": " and the text: 566 characters at most, from a message of 1048576.
    EXPECT_LE(said.at(0).size(), 64 + 2 + 500);
    inject(QStringLiteral("chat"), {"eve", QStringLiteral("one\ntwo\u0000three")});
    // The line break becomes a space, so one message cannot pose as two lines; the null character
    // vanishes without one, which joins "two" and "three".
    EXPECT_EQ(ann.said(), QStringList{eve.nick() + QStringLiteral(": one twothree")});
}

TEST_F(HostileHall, OnlyKnownNoticesReachTheChat)
{
    ann.said();
    // notice, the line it gives (none for one this app does not know)
    const std::pair<QVariantList, QStringList> notices[] = {
        {{"tooFast"}, {QStringLiteral("Too fast: wait a moment before you write again")}},
        {{"notsaved"}, {}}, // the game room's, not the hall's
        {{"TOOFAST"}, {}},
        {{qint32(1)}, {}},
        {{"tooFast", "extra"}, {}},
    };
    // A notice must match exactly: other capitals, a number or an extra value give no line, and
    // the lobby does not show the raw word instead.
    for (const auto& [values, lines] : notices) {
        inject(QStringLiteral("notice"), values);
        EXPECT_EQ(ann.said(), lines) << values.value(0).toString().toStdString();
    }
}

TEST_F(HostileHall, ASecondInitKeepsThePlayerWhoHeIs)
{
    // The first value says who the receiver is; after it come four values for each user. This one
    // claims Ann is mallory.
    inject(QStringLiteral("init"),
           {"mallory", "mallory", "Mallory", "en_US", false, "ann", "Ann", "de_DE", false});
    ASSERT_NE(ann.lobby->myPlayer(), nullptr);
    EXPECT_EQ(ann.lobby->myPlayer()->userId(), QStringLiteral("ann"));
    // The users of the second init are taken, mallory and Ann; only the claim about who she is has
    // no effect.
    EXPECT_EQ(ann.lobby->usersOnline(), 2);
}

TEST_F(HostileHall, AMessageOutsideItsRowLeavesTheLobbyAsItWas)
{
    inject(QStringLiteral("newgame"), game(QStringLiteral("tor_1")));
    ann.said();
    // Puts all that these messages could change into one comparable list: the number of users,
    // each user with nick, lang and a "+" while in a game, and each game with its player count,
    // such as "tor_1:1".
    const auto state = [&] {
        QStringList s{QString::number(ann.lobby->usersOnline())};
        for (const auto& [id, p] : ann.lobby->players())
            s << id + QLatin1Char('=') + p->nick() + QLatin1Char('/') + p->lang() +
                     (p->ingame() ? QStringLiteral("+") : QString());
        for (const auto& [id, g] : ann.lobby->games())
            s << id + QLatin1Char(':') + QString::number(g->players());
        return s;
    };
    // Taken once before all cases, so a change that slipped through stays visible in every later
    // case too.
    const QStringList before = state();
    // In the "init" row Ann's part is sound and only eve's lang is too long. Her lang there is
    // en_US, not the de_DE she joined with, so a message taken in part would show in the snapshot.
    const struct
    {
        const char* what;
        const char* type;
        QVariantList values;
    } cases[] = {
        {"a lang longer than a locale code", "join", {"eve", "Eve", QString(17, u'l')}},
        {"a user id longer than a sign-in name", "join", {QString(257, u'e'), "Eve", "en_US"}},
        {"a nick as a Boolean", "join", {"eve", true, "en_US"}},
        {"an init whose last user has a lang too long",
         "init",
         {"ann", "ann", "Ann", "en_US", false, "eve", "Eve", QString(100, u'l'), false}},
        {"a join of a room id longer than a room's", "joingame", {"ann", QString(65, u'r')}},
        {"a leave of a room id longer than a room's", "leavegame", {"ann", QString(65, u'r')}},
        {"a rename from a user id too long", "nick", {QString(300, u'a'), "Mallory"}},
    };
    for (const auto& c : cases) {
        inject(QString::fromLatin1(c.type), c.values);
        EXPECT_EQ(state(), before) << c.what;
        EXPECT_TRUE(ann.said().isEmpty()) << c.what;
    }
}
