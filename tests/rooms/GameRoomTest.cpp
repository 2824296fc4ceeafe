#include "RoomsTestSupport.h"

#include "rooms/GameRoom.h"

using namespace rooms_test;

namespace {

// Also the value a returning player has to give as his lastGame to claim a seat here.
const QString Room1 = QStringLiteral("tor_1");
const QString Game = QStringLiteral("game");

// Builds the join data that identifies a player's device. The defaults, an empty last game and
// country 0, claim no seat. The nick is the id in capitals, so "d-bob" is announced to the others
// as "D-BOB".
QVariantMap device(const QString& id, const QString& lastGame = {}, int lastCountry = 0)
{
    return {{QStringLiteral("nick"), id.toUpper()},
            {QStringLiteral("deviceID"), id},
            {QStringLiteral("lastGame"), lastGame},
            {QStringLiteral("lastCountry"), lastCountry}};
}

// A game room of a map with `countries` countries, created by ann, with the map set.
struct GameFixture
{
    // The country count sets the number of seats: with the default 2, a third player is turned
    // away. The closing take() empties ann's inbox of her own "init" and "host", so a test sees
    // only what comes after the map.
    explicit GameFixture(int countries = 2, RoomsSettings s = smallSettings()) : net(s)
    {
        ann = net.user(QStringLiteral("ann"));
        ann->enter(Room1, Game, device(QStringLiteral("d-ann")));
        ann->send(Room1, QStringLiteral("setw"), {mapBytes(5, countries), countries, 5});
        ann->take(Room1);
    }
    // The device id is "d-" and the name, which later claims must repeat to get the seat back.
    // Nothing is taken here: the joiner's "init" and the "join" the others hear are still waiting
    // in their inboxes.
    std::unique_ptr<User> join(const QString& name)
    {
        auto u = net.user(name);
        u->enter(Room1, Game, device(QStringLiteral("d-") + name));
        return u;
    }
    // Dereferences without a check, so it may be called only while the room exists, not after a
    // sweep has dropped it.
    GameRoom& room() { return static_cast<GameRoom&>(*net.service.room(Room1)); }
    // The first resolver belongs to Room1, the only room the fixture opens. It is there before the
    // game starts, so a test can check that nothing has reached it yet.
    StandInResolver& resolver() { return *net.resolvers.at(0); }

    // Declared before ann, so it is destroyed after her: a user goes before the net that made her.
    Net net;
    std::unique_ptr<User> ann;
};

} // namespace

// The creator gets "init" and then "host". When she leaves, the part goes to bob, who entered
// before cat.
TEST(GameRoom, TheCreatorHostsAndTheHostIsHandedOn)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    auto cat = net.user(QStringLiteral("cat"));
    ASSERT_TRUE(ann->enter(Room1, Game, {{QStringLiteral("nick"), "Ann"}}));
    const auto annGot = ann->take(Room1);
    ASSERT_EQ(annGot.size(), 2u);
    EXPECT_EQ(annGot[0].type, QStringLiteral("init"));
    EXPECT_EQ(annGot[0].values, (QVariantList{"ann", "ann", "Ann"}));
    EXPECT_EQ(annGot[1].type, QStringLiteral("host"));

    bob->enter(Room1, Game, {{QStringLiteral("nick"), "Bob"}});
    cat->enter(Room1, Game, {});
    // Empties cat's inbox, so that the later check finds the "exit" alone.
    cat->take(Room1);
    EXPECT_EQ(bob->types(Room1), (QStringList{"init", "join"}));
    EXPECT_EQ(ann->types(Room1), (QStringList{"join", "join"}));

    ann->leave(Room1);
    EXPECT_EQ(bob->types(Room1), (QStringList{"exit", "host"}));
    EXPECT_EQ(cat->types(Room1), QStringList{"exit"});
    // The creator coming back does not take the host's place.
    ann->enter(Room1, Game, {});
    EXPECT_EQ(ann->types(Room1), QStringList{"init"});
    EXPECT_EQ(static_cast<GameRoom*>(net.service.room(Room1))->hostUser(), QStringLiteral("bob"));
}

// Each case sends one map to a fresh room. A refused map leaves hasMap() false and reaches nobody;
// an accepted one goes to the other members and to those who enter later.
TEST(GameRoom, TheMapIsCheckedAndPassedToJoinersOnly)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        // The count and the size are what the sender claims beside the bytes; several cases make
        // them disagree with the bytes.
        int countries;
        int size;
        bool accepted;
    };
    // Each bad case breaks one rule. With a claimed size of 5 the map must hold 25 cells: 4 x 4
    // gives 16 and 6 x 6 gives 36, and both are refused. The last case is small on the wire but
    // inflates to 4194304 bytes, so the 25 expected cells have to bound the inflating as well.
    const std::vector<Case> cases = {
        {"a good map", mapBytes(5, 3), 3, 5, true},
        {"one country", mapBytes(5, 1), 1, 5, false},
        {"21 countries", mapBytes(5, 3), 21, 5, false},
        {"below the smallest size", mapBytes(3, 3), 3, 3, false},
        {"above the largest size", mapBytes(5, 3), 3, 201, false},
        {"fewer cells than size x size", mapBytes(4, 3), 3, 5, false},
        {"more cells than size x size", mapBytes(6, 3), 3, 5, false},
        {"owners above the count", mapBytes(5, 4), 3, 5, false},
        {"not deflate at all", QByteArray(40, '\x7f'), 3, 5, false},
        {"a bomb that inflates far past size x size", MapCode::deflateRaw(QByteArray(1 << 22, 1)),
         3, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Net net;
        auto ann = net.user(QStringLiteral("ann"));
        auto bob = net.user(QStringLiteral("bob"));
        ann->enter(Room1, Game, {});
        bob->enter(Room1, Game, {});
        ann->take(Room1);
        bob->take(Room1);
        // Only the creator's map counts.
        bob->send(Room1, QStringLiteral("setw"), {mapBytes(5, 3), 3, 5});
        EXPECT_TRUE(ann->take(Room1).empty());
        ann->send(Room1, QStringLiteral("setw"), {c.bytes, c.countries, c.size});
        EXPECT_TRUE(ann->take(Room1).empty()); // never echoed
        const auto got = bob->take(Room1);
        auto* room = static_cast<GameRoom*>(net.service.room(Room1));
        EXPECT_EQ(room->hasMap(), c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].type, QStringLiteral("setw"));
        // The count and the size are sent as ints but arrive as text: 3 and 5 come out as "3" and
        // "5".
        EXPECT_EQ(got[0].values,
                  (QVariantList{c.bytes, QString::number(c.countries), QString::number(c.size)}));
        // A later joiner has it right after his "init"; a second map is not taken.
        ann->send(Room1, QStringLiteral("setw"), {mapBytes(6, 3), 3, 6});
        EXPECT_TRUE(bob->take(Room1).empty());
        auto cat = net.user(QStringLiteral("cat"));
        cat->enter(Room1, Game, {});
        const auto catGot = cat->take(Room1);
        ASSERT_EQ(catGot.size(), 2u);
        EXPECT_EQ(catGot[0].type, QStringLiteral("init"));
        // Comparing the bytes shows that the first map is the one kept, not the 6 x 6 map sent
        // after it.
        EXPECT_EQ(catGot[1].values[0], QVariant(c.bytes));
    }
}

// Covers two separate reasons for "full": no free country, then a game already running. In both
// the joiner gets that one message.
TEST(GameRoom, FullWhenEveryCountryIsTakenOrTheGameHasStarted)
{
    GameFixture g(2);
    auto bob = g.join(QStringLiteral("bob"));
    auto cat = g.join(QStringLiteral("cat"));
    EXPECT_EQ(cat->types(Room1), QStringList{"full"});
    // The refusal also closes the room connection: cat hears "full" and then loses the room once.
    EXPECT_EQ(cat->lost[Room1], 1);
    EXPECT_FALSE(cat->rooms[Room1]->isConnected());
    EXPECT_TRUE(g.ann->types(Room1).contains(QStringLiteral("join"))); // bob's, not cat's
    EXPECT_EQ(g.room().memberCount(), 2);

    // Leaving before the start frees bob's country, so one of the two is open when dan tries. Only
    // the started game can be why he is refused.
    bob->leave(Room1);
    g.ann->send(Room1, QStringLiteral("start"));
    auto dan = g.join(QStringLiteral("dan"));
    EXPECT_EQ(dan->types(Room1), QStringList{"full"});
}

// Countries go out in order of entry: ann gets 1 and bob 2, while the third stays without a
// player. A "turn" begins with the year and the receiver's own country, here {1, 1} and {1, 2}.
TEST(GameRoom, StartOnceFromTheHostAssignsCountries)
{
    GameFixture g(3);
    auto bob = g.join(QStringLiteral("bob"));
    bob->take(Room1);
    g.ann->take(Room1);
    bob->send(Room1, QStringLiteral("start")); // not the host
    EXPECT_FALSE(g.room().started());
    g.ann->send(Room1, QStringLiteral("start"));
    // A second "start" has no effect: each player still gets exactly one "turn".
    g.ann->send(Room1, QStringLiteral("start"));
    const auto annGot = g.ann->take(Room1);
    const auto bobGot = bob->take(Room1);
    ASSERT_EQ(annGot.size(), 1u);
    ASSERT_EQ(bobGot.size(), 1u);
    EXPECT_EQ(annGot[0].type, QStringLiteral("turn"));
    EXPECT_EQ(annGot[0].values.mid(0, 2), (QVariantList{1, 1}));
    EXPECT_EQ(bobGot[0].values.mid(0, 2), (QVariantList{1, 2}));
    EXPECT_EQ(g.room().countryOf(QStringLiteral("bob")), 2);
    // The first year is sent out without resolving anything; the resolver runs only when a year
    // ends.
    EXPECT_EQ(g.resolver().resolved, 0);
}

TEST(GameRoom, StartNeedsTheMap)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    ann->enter(Room1, Game, {});
    ann->send(Room1, QStringLiteral("start"));
    EXPECT_FALSE(static_cast<GameRoom*>(net.service.room(Room1))->started());
}

// Follows one game through the ways a year can end: the last "done", the host's "forceturn", and
// the departure of the one player still awaited.
TEST(GameRoom, TurnsComeWhenEveryoneIsDoneOrTheHostForcesThem)
{
    GameFixture g(3);
    auto bob = g.join(QStringLiteral("bob"));
    auto cat = g.join(QStringLiteral("cat"));
    g.ann->send(Room1, QStringLiteral("start"));
    // Takes the first "turn" from each inbox, so that the counts below start at zero.
    for (User* u : {g.ann.get(), bob.get(), cat.get()})
        u->take(Room1);

    bob->send(Room1, QStringLiteral("done"));
    bob->send(Room1, QStringLiteral("done")); // once a turn
    for (User* u : {g.ann.get(), bob.get(), cat.get()}) {
        const auto got = u->take(Room1);
        // One message for two "done"s: the repeat is not announced. Bob hears his own "pldone"
        // like the others.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].type, QStringLiteral("pldone"));
        EXPECT_EQ(got[0].values, QVariantList{"bob"});
    }
    g.ann->send(Room1, QStringLiteral("done"));
    // Two of three are done, so the year still waits for cat.
    EXPECT_EQ(g.resolver().resolved, 0);
    cat->send(Room1, QStringLiteral("done"));
    EXPECT_EQ(g.resolver().resolved, 1);
    // Cat's inbox was emptied after bob's "done", so this holds ann's and her own, and then the
    // new year. The "pldone" of the last player still comes before the "turn".
    EXPECT_EQ(cat->types(Room1), (QStringList{"pldone", "pldone", "turn"}));
    EXPECT_EQ(g.room().year(), 2);

    // Only the host forces a turn.
    bob->send(Room1, QStringLiteral("forceturn"));
    EXPECT_EQ(g.resolver().resolved, 1);
    g.ann->send(Room1, QStringLiteral("forceturn"));
    EXPECT_EQ(g.resolver().resolved, 2);
    // Only the last message is looked at, since bob's inbox also holds the messages of the year
    // before.
    EXPECT_EQ(bob->take(Room1).back().values[0], QVariant(3));

    // A player who drops no longer holds the turn up.
    g.ann->send(Room1, QStringLiteral("done"));
    bob->send(Room1, QStringLiteral("done"));
    // With ann and bob done, cat's leaving is itself what resolves the year; no further message is
    // needed. Her country 3 goes to the computer.
    cat->leave(Room1);
    EXPECT_EQ(g.resolver().resolved, 3);
    EXPECT_EQ(g.resolver().away, std::set<int>{3});
    // The listing follows the year.
    const auto entry = g.net.service.tables().room(Room1);
    ASSERT_TRUE(entry);
    // The game starts in year 1 and three years were resolved, which makes 4.
    EXPECT_EQ(entry->data.value(QStringLiteral("year")), QVariant(4));
    EXPECT_EQ(entry->users, 2);
}

// The resolver notes each decision as country and type, so "2:setwl" is one from bob. A decision
// sent before the start, or one whose values do not fit its type, is not passed on.
TEST(GameRoom, DecisionsReachTheResolverOnlyFromPlayersOfAStartedGame)
{
    GameFixture g(2);
    auto bob = g.join(QStringLiteral("bob"));
    g.ann->send(Room1, QStringLiteral("buysc"), {5});
    EXPECT_TRUE(g.resolver().decisions.isEmpty());
    g.ann->send(Room1, QStringLiteral("start"));
    g.ann->send(Room1, QStringLiteral("buysc"), {5});
    bob->send(Room1, QStringLiteral("setwl"), {1, 2, 3, 4, 5});
    bob->send(Room1, QStringLiteral("buywl"), {1, 20, 3, 4, "Zed"});
    // The counter is compared by difference, because earlier messages may have raised it already.
    const int warned = warnings();
    bob->send(Room1, QStringLiteral("setwl"), {1, 2, 3, 4}); // one value short
    bob->send(Room1, QStringLiteral("buysol"), {"5"});       // a text where an int goes
    bob->send(Room1, QStringLiteral("nick"), {"x"});         // a hall message
    EXPECT_EQ(warnings(), warned + 3);
    // The three refused messages left no entry, so the list ends with the last good one.
    EXPECT_EQ(g.resolver().decisions, (QStringList{"1:buysc", "2:setwl", "2:buywl"}));
}

// The script makes bob lose when year 2 comes and ann win when year 3 comes. A loser gets "lose"
// in place of his "turn", and the winner gets "win" in place of hers.
TEST(GameRoom, DefeatAndVictoryEndTheGame)
{
    GameFixture g(3);
    auto bob = g.join(QStringLiteral("bob"));
    g.ann->send(Room1, QStringLiteral("start"));
    // The script sees the year that is beginning: the first resolution, which ends year 1, runs
    // with y.year at 2. The winner and the first number of a loss are countries.
    g.resolver().script = [](TurnResolver::Year& y) {
        if (y.year == 2)
            y.lost.push_back({2, 3});
        if (y.year == 3)
            y.winner = 1;
    };
    g.ann->take(Room1);
    bob->take(Room1);
    g.ann->send(Room1, QStringLiteral("forceturn"));
    const auto bobGot = bob->take(Room1);
    ASSERT_EQ(bobGot.size(), 1u);
    EXPECT_EQ(bobGot[0].type, QStringLiteral("lose"));
    EXPECT_EQ(bobGot[0].values, (QVariantList{2, 3}));
    EXPECT_EQ(g.ann->types(Room1), QStringList{"turn"});
    // Ann alone holds the turns now.
    bob->send(Room1, QStringLiteral("done"));
    // Bob is still in the room, but a defeated player's "done" is not even announced.
    EXPECT_TRUE(g.ann->take(Room1).empty());
    g.ann->send(Room1, QStringLiteral("done"));
    const auto annGot = g.ann->take(Room1);
    // Her own "pldone" comes first, then "win"; no "turn" follows it.
    ASSERT_EQ(annGot.size(), 2u);
    EXPECT_EQ(annGot[1].type, QStringLiteral("win"));
    EXPECT_EQ(annGot[1].values, QVariantList{1});
    EXPECT_TRUE(g.room().over());
    g.ann->send(Room1, QStringLiteral("forceturn"));
    // Still 2, because a game that is over ignores even the host's "forceturn".
    EXPECT_EQ(g.resolver().resolved, 2);
}

// A seat is given back only if the device, the last game and the country all match. Any one of
// them wrong gets the same "full" as a stranger.
TEST(GameRoom, APlayerWhoComesBackGetsHisCountry)
{
    GameFixture g(3);
    auto bob = g.join(QStringLiteral("bob"));
    g.ann->send(Room1, QStringLiteral("start"));
    bob->leave(Room1);
    bob->take(Room1);

    struct Case
    {
        const char* what;
        QVariantMap joinData;
        bool back;
    };
    // The first four each miss the right claim in one point. The good case has to stay last, as
    // bob is in the room after it. Adding wrong claims before it can use up the claims a session
    // is allowed, after which the right one is refused too.
    const std::vector<Case> cases = {
        {"another device", device(QStringLiteral("d-eve"), Room1, 2), false},
        {"another game", device(QStringLiteral("d-bob"), QStringLiteral("tor_2"), 2), false},
        {"another country", device(QStringLiteral("d-bob"), Room1, 1), false},
        {"no last game", device(QStringLiteral("d-bob")), false},
        {"the same device, game and country", device(QStringLiteral("d-bob"), Room1, 2), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bob->enter(Room1, Game, c.joinData);
        const QStringList got = bob->types(Room1);
        if (!c.back) {
            EXPECT_EQ(got, QStringList{"full"});
            // Forgets the refused connection before the next case enters the room again.
            bob->rooms.erase(Room1);
            continue;
        }
        // A returning player is brought up to date at once: after "init" he gets the map and the
        // current year.
        EXPECT_EQ(got, (QStringList{"init", "setw", "turn"}));
    }
    EXPECT_EQ(g.room().countryOf(QStringLiteral("bob")), 2);
    // His leaving had handed country 2 to the computer; coming back takes it away again.
    EXPECT_TRUE(g.resolver().away.empty());
    g.ann->send(Room1, QStringLiteral("forceturn"));
    const auto turn = bob->take(Room1);
    ASSERT_EQ(turn.size(), 1u);
    EXPECT_EQ(turn[0].values[1], QVariant(2));
}

// The time runs from the moment the last member leaves. One millisecond short of it the room is
// still there; at exactly gracePeriodMs the sweep drops it.
TEST(GameRoom, AnEmptyRoomIsDroppedAfterTheGracePeriod)
{
    GameFixture g(2);
    g.ann->leave(Room1);
    g.net.now += g.net.settings.gracePeriodMs - 1;
    g.net.service.sweep();
    ASSERT_TRUE(g.net.service.room(Room1));
    // Someone entering in time keeps it, and the grace period starts again when he leaves.
    auto bob = g.join(QStringLiteral("bob"));
    // Bob finds the room empty, so he becomes host, and the map ann set is still there for him.
    EXPECT_EQ(bob->types(Room1), (QStringList{"init", "host", "setw"}));
    g.net.now += g.net.settings.gracePeriodMs;
    // A whole grace period has passed since he entered, but an occupied room is not dropped.
    g.net.service.sweep();
    ASSERT_TRUE(g.net.service.room(Room1));
    bob->leave(Room1);
    g.net.now += g.net.settings.gracePeriodMs;
    g.net.service.sweep();
    EXPECT_FALSE(g.net.service.room(Room1));
    EXPECT_FALSE(g.net.service.tables().room(Room1));
    // The room is gone, so joining without creating fails.
    EXPECT_FALSE(bob->joinOnly(Room1, {}));
}

// A listing joins the creator's room data with fields the service sets itself: "owner" is
// overwritten with the creator's id, and "year" is 0 before the start.
TEST(GameRoom, RoomsAreListedWithTheirDataAndUsers)
{
    Net net;
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    ann->enter(Room1, Game, {},
               {{QStringLiteral("owner"), "forged"},
                {QStringLiteral("nick"), "Ann"},
                {QStringLiteral("cntr"), 4}});
    bob->enter(QStringLiteral("tor_2"), Game, {});
    // The false keeps this room out of the listing, which is why two rooms are found below and not
    // three.
    bob->client->createOrJoinRoom(QStringLiteral("hidden"), Game, false, {}, {},
                                  [](auto, const QString&) {});
    net.settle();
    QList<ServiceFrame::RoomListing> listed;
    // Starts out non-empty, so that a call that is not answered fails the check instead of passing
    // as one without an error.
    QString error = QStringLiteral("no answer");
    ann->client->listRooms(Game, {}, 100, 0, [&](const auto& rooms, const QString& e) {
        listed = rooms;
        error = e;
    });
    net.settle();
    EXPECT_TRUE(error.isEmpty());
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].id, Room1);
    EXPECT_EQ(listed[0].users, 1);
    EXPECT_EQ(listed[0].roomData.value(QStringLiteral("owner")), QVariant("ann"));
    EXPECT_EQ(listed[0].roomData.value(QStringLiteral("nick")), QVariant("Ann"));
    EXPECT_EQ(listed[0].roomData.value(QStringLiteral("year")), QVariant(0));
    // The filter matches on room data: the second room was created without a nick, so only ann's
    // is left.
    ann->client->listRooms(Game, {{QStringLiteral("nick"), "Ann"}}, 100, 0,
                           [&](const auto& rooms, const QString&) { listed = rooms; });
    net.settle();
    EXPECT_EQ(listed.size(), 1);
    // The last number skips entries: of tor_1 and tor_2, an offset of 1 leaves the second.
    ann->client->listRooms(Game, {}, 100, 1,
                           [&](const auto& rooms, const QString&) { listed = rooms; });
    net.settle();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].id, QStringLiteral("tor_2"));
}

// The third user gets no id and an error text. With one room allowed, bob cannot open a second but
// can still enter the one that exists.
TEST(GameRoom, TheNumbersOfRoomsAndUsersAreBounded)
{
    RoomsSettings s = smallSettings();
    s.maxRooms = 1;
    s.maxUsers = 2;
    Net net(s);
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    auto cat = net.user(QStringLiteral("cat"));
    EXPECT_FALSE(ann->id.isEmpty());
    EXPECT_TRUE(cat->id.isEmpty());
    EXPECT_FALSE(cat->error.isEmpty());
    EXPECT_TRUE(ann->enter(Room1, Game, {}));
    EXPECT_FALSE(bob->enter(QStringLiteral("tor_2"), Game, {}));
    EXPECT_TRUE(bob->enter(Room1, Game, {}));
}

// What waits for a link that takes nothing may not grow past sendQueueCap. The member is then
// dropped from the room and the others go on.
TEST(GameRoom, AClientThatDoesNotReadIsDisconnected)
{
    RoomsSettings s = smallSettings();
    s.sendQueueCap = 2000;
    // High enough that the limit on chat does not stop the 40 lines below before the queue is
    // full.
    s.chatBurst = 1000;
    Net net(s);
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    ann->enter(Room1, Game, {});
    bob->enter(Room1, Game, {});
    ann->take(Room1);
    net.dispatcher.hold(2, true); // bob's link takes nothing
    // 40 lines of 100 characters make 4000, twice the cap of 2000, so bob is dropped before the
    // loop ends.
    for (int i = 0; i < 40; ++i)
        ann->send(Room1, QStringLiteral("chat"), {QString(100, QLatin1Char('x'))});
    EXPECT_EQ(net.service.room(Room1)->memberCount(), 1);
    const QStringList annGot = ann->types(Room1);
    EXPECT_TRUE(annGot.contains(QStringLiteral("exit")));
    // Ann's last message is a chat line, so the room went on serving her after bob's "exit".
    EXPECT_EQ(annGot.last(), QStringLiteral("chat"));
    net.dispatcher.hold(2, false);
    net.settle();
    // Bob learns of it only now, when his link takes messages again.
    EXPECT_EQ(bob->lost[Room1], 1);
}

namespace {

// A started game of three countries: ann (the host) 1, bob 2, cat 3, on links 1, 2 and 3, with
// what they were sent so far taken.
struct StartedGame : GameFixture
{
    // All three countries are taken, so each year waits for three players.
    explicit StartedGame(RoomsSettings s = smallSettings()) : GameFixture(3, s)
    {
        bob = join(QStringLiteral("bob"));
        cat = join(QStringLiteral("cat"));
        ann->send(Room1, QStringLiteral("start"));
        takeAll();
    }
    void takeAll()
    {
        for (User* u : {ann.get(), bob.get(), cat.get()})
            u->take(Room1);
    }
    // The order matters: the sweep has to see the new time, and settling then delivers what the
    // sweep sent.
    void later(qint64 ms)
    {
        net.now += ms;
        net.service.sweep();
        net.settle();
    }
    // Cuts the link without a word from the user, which the room treats as a lost connection,
    // unlike leave().
    void drop(int link)
    {
        net.dispatcher.cut(link);
        net.settle();
    }
    // How long a dropped player's seat waits for him; gracePeriodMs is a different time, that of
    // an empty room.
    qint64 grace() const { return net.settings.awayGraceMs; }
    // Bob again, on a new link, claiming his seat.
    std::unique_ptr<User> bobAgain(int country = 2)
    {
        // He gets the plain name only if his old link is gone. While that one is open the service
        // names him "bob (2)".
        auto u = net.user(QStringLiteral("bob"));
        u->enter(Room1, Game, device(QStringLiteral("d-bob"), Room1, country));
        return u;
    }

    std::unique_ptr<User> bob, cat;
};

constexpr int BobsLink = 2;

} // namespace

// Leaving gives the country to the computer at once, while a dropped link keeps it waiting. Either
// way, a year already ended is played with the player's own moves, and his seat stays his.
TEST(GameRoom, HowALinkEndsDecidesWhenTheComputerTakesTheCountry)
{
    struct Case
    {
        const char* what;
        bool deliberate;
        bool doneFirst;
        QString othersHear;
        // The countries in the resolver's away set right after he goes, before anyone else ends
        // the year.
        std::set<int> computerAtOnce;
        bool yearGoesOnWhenTheOthersAreDone;
        std::set<int> computerAfterTheYear;
    };
    // A year the player ended before going is played with his moves, however he went.
    const std::vector<Case> cases = {
        {"leaves, not done", true, false, "exit", {2}, true, {2}},
        {"leaves after done", true, true, "exit", {}, true, {2}},
        {"drops, not done", false, false, "away", {}, false, {}},
        {"drops after done", false, true, "away", {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartedGame g;
        if (c.doneFirst)
            g.bob->send(Room1, QStringLiteral("done"));
        g.takeAll();
        if (c.deliberate)
            g.bob->leave(Room1);
        else
            g.drop(BobsLink);
        for (User* u : {g.ann.get(), g.cat.get()}) {
            const auto got = u->take(Room1);
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].type, c.othersHear);
            EXPECT_EQ(got[0].values, QVariantList{"bob"});
        }
        EXPECT_EQ(g.resolver().away, c.computerAtOnce);
        // A player who is away is not counted in the listing, although his seat is kept.
        EXPECT_EQ(g.net.service.tables().room(Room1)->users, 2);
        EXPECT_EQ(g.room().countryOf(QStringLiteral("bob")), 2);
        g.ann->send(Room1, QStringLiteral("done"));
        g.cat->send(Room1, QStringLiteral("done"));
        // Only "drops, not done" gives 0 here: the room still waits for bob. For "leaves after
        // done" the year resolves first, and only then does 2 join the away set.
        EXPECT_EQ(g.resolver().resolved, c.yearGoesOnWhenTheOthersAreDone ? 1 : 0);
        EXPECT_EQ(g.resolver().away, c.computerAfterTheYear);
    }
}

// Traces a drop and a return inside the grace: the year stays open, the player is brought up to
// date, and the old deadline has no effect later.
TEST(GameRoom, APlayerBackWithinTheGraceFindsHisYearWaiting)
{
    StartedGame g;
    g.bob->send(Room1, QStringLiteral("buysc"), {5});
    g.drop(BobsLink);
    g.ann->send(Room1, QStringLiteral("done"));
    g.cat->send(Room1, QStringLiteral("done"));
    g.later(g.grace() - 1);
    EXPECT_EQ(g.resolver().resolved, 0) << "the year waits for him";
    // Reading the types also clears ann's "away" and "pldone" messages, so the next take() shows
    // the "join" alone.
    EXPECT_FALSE(g.ann->types(Room1).contains(QStringLiteral("exit")));

    auto bob = g.bobAgain();
    const auto got = bob->take(Room1);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].type, QStringLiteral("init"));
    EXPECT_EQ(got[1].type, QStringLiteral("setw"));
    EXPECT_EQ(got[2].type, QStringLiteral("turn"));
    EXPECT_EQ(got[2].values.mid(0, 2), (QVariantList{1, 2}));
    // Who has ended the year already, for his wait panel.
    EXPECT_EQ(got[3].type, QStringLiteral("pldone"));
    EXPECT_EQ(got[3].values, QVariantList{"ann"});
    EXPECT_EQ(got[4].values, QVariantList{"cat"});
    const auto annGot = g.ann->take(Room1);
    ASSERT_EQ(annGot.size(), 1u);
    EXPECT_EQ(annGot[0].type, QStringLiteral("join"));
    EXPECT_EQ(annGot[0].values, (QVariantList{"bob", "D-BOB"}));
    // Nothing was handed to the computer. He is shown his country as the year began, so the
    // hire he made before the drop is forgotten and what he does now is what counts.
    EXPECT_TRUE(g.resolver().decisions.isEmpty());
    EXPECT_TRUE(g.resolver().away.empty());
    bob->send(Room1, QStringLiteral("buysc"), {3});
    EXPECT_EQ(g.resolver().decisions, QStringList{"2:buysc"});
    bob->send(Room1, QStringLiteral("done"));
    EXPECT_EQ(g.resolver().resolved, 1);
    // Lets another full grace pass, to show that the deadline of the earlier drop no longer counts
    // against him.
    g.later(g.grace());
    EXPECT_TRUE(g.resolver().away.empty());
    EXPECT_FALSE(g.ann->types(Room1).contains(QStringLiteral("exit")));
}

// When the grace ends the others hear "exit", as if he had left. The computer takes the country at
// once if his year was open, otherwise after that year is resolved.
TEST(GameRoom, PastTheGraceTheComputerPlaysADroppedCountry)
{
    struct Case
    {
        const char* what;
        bool doneFirst;
        // Countries the computer plays when the grace ends, and once the year is resolved.
        std::set<int> computerAtTheEnd;
        std::set<int> computerAfterTheYear;
    };
    const std::vector<Case> cases = {
        {"not done", false, {2}, {2}},
        {"done before his link dropped: his moves stand for that year", true, {}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartedGame g;
        if (c.doneFirst)
            g.bob->send(Room1, QStringLiteral("done"));
        g.drop(BobsLink);
        // Cat is deliberately not done yet, so the end of the grace cannot resolve the year by
        // itself, and the state just before and just after can be told apart.
        g.ann->send(Room1, QStringLiteral("done"));
        g.takeAll();
        g.later(g.grace());
        for (User* u : {g.ann.get(), g.cat.get()}) {
            const auto got = u->take(Room1);
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].type, QStringLiteral("exit"));
            EXPECT_EQ(got[0].values, QVariantList{"bob"});
        }
        EXPECT_EQ(g.resolver().away, c.computerAtTheEnd);
        EXPECT_EQ(g.resolver().resolved, 0) << "cat is not done";
        g.cat->send(Room1, QStringLiteral("done"));
        EXPECT_EQ(g.resolver().resolved, 1);
        EXPECT_EQ(g.resolver().away, c.computerAfterTheYear);
        // He may still come back to his country, from the computer.
        auto bob = g.bobAgain();
        EXPECT_EQ(bob->types(Room1), (QStringList{"init", "setw", "turn"}));
        EXPECT_TRUE(g.resolver().away.empty());
    }
}

// An away host keeps the part until his grace ends. Until then nobody can force a year, and if he
// returns he gets "host" again.
TEST(GameRoom, TheHostsPartWaitsForHimWhileHeIsAway)
{
    StartedGame g;
    g.drop(1); // ann's link
    g.bob->send(Room1, QStringLiteral("forceturn"));
    EXPECT_EQ(g.resolver().resolved, 0);
    auto ann = g.net.user(QStringLiteral("ann"));
    ann->enter(Room1, Game, device(QStringLiteral("d-ann"), Room1, 1));
    EXPECT_EQ(ann->types(Room1), (QStringList{"init", "host", "setw", "turn"}));
    ann->send(Room1, QStringLiteral("forceturn"));
    EXPECT_EQ(g.resolver().resolved, 1);

    // Gone for good, the host's part goes to the first who is here.
    g.takeAll();
    // Links 1 to 3 went to ann, bob and cat, so her return came on link 4.
    g.drop(4); // ann's second link
    EXPECT_EQ(g.bob->types(Room1), QStringList{"away"});
    g.later(g.grace());
    EXPECT_EQ(g.bob->types(Room1), (QStringList{"exit", "host"}));
    EXPECT_EQ(g.room().hostUser(), QStringLiteral("bob"));
    g.bob->send(Room1, QStringLiteral("forceturn"));
    EXPECT_EQ(g.resolver().resolved, 2);
}

// A lost link may look open for a while. The right device, game and country then move the seat to
// the new session, while any other claim leaves the old one in place.
TEST(GameRoom, TheSameDeviceOnANewLinkTakesTheSeatFromItsOldOpenOne)
{
    struct Case
    {
        const char* what;
        QVariantMap joinData;
        bool takesSeat;
    };
    const std::vector<Case> cases = {
        {"the same device, game and country", device(QStringLiteral("d-bob"), Room1, 2), true},
        {"the same device, another country", device(QStringLiteral("d-bob"), Room1, 3), false},
        {"another device", device(QStringLiteral("d-eve"), Room1, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartedGame g;
        // Bob's old link stays open but takes nothing: a phone that changed networks.
        g.net.dispatcher.hold(BobsLink, true);
        auto again = g.net.user(QStringLiteral("bob"));
        ASSERT_EQ(again->id, QStringLiteral("bob (2)")) << "the old session holds the name";
        again->enter(Room1, Game, c.joinData);
        const QStringList annGot = g.ann->types(Room1);
        if (!c.takesSeat) {
            EXPECT_EQ(again->types(Room1), QStringList{"full"});
            EXPECT_TRUE(annGot.isEmpty());
            EXPECT_EQ(g.room().countryOf(QStringLiteral("bob")), 2);
            continue;
        }
        EXPECT_EQ(again->types(Room1), (QStringList{"init", "setw", "turn"}));
        // To the others the change looks like one player leaving and another coming, since the new
        // session has a name of its own.
        EXPECT_EQ(annGot, (QStringList{"exit", "join"}));
        EXPECT_EQ(g.room().countryOf(QStringLiteral("bob (2)")), 2);
        // Country 0 means no seat: the old name has lost it, and the member count stays at 3.
        EXPECT_EQ(g.room().countryOf(QStringLiteral("bob")), 0);
        EXPECT_EQ(g.room().memberCount(), 3);
        EXPECT_TRUE(g.resolver().away.empty());
        // The old link hears its room connection closed once it reads again.
        g.net.dispatcher.hold(BobsLink, false);
        g.net.settle();
        EXPECT_EQ(g.bob->lost[Room1], 1);
        again->send(Room1, QStringLiteral("done"));
        EXPECT_EQ(g.ann->types(Room1), QStringList{"pldone"});
    }
}

// Wrong claims are counted per session. After claimBurst of them even a right claim is refused,
// until claimWindowMs has passed.
TEST(GameRoom, ASessionThatClaimsSeatsNotItsOwnIsStopped)
{
    RoomsSettings s = smallSettings();
    // The seat must outlast the claim window; otherwise the last claim could fail because the
    // grace had ended.
    s.awayGraceMs = 10 * s.claimWindowMs; // bob's seat waits through the whole test
    StartedGame g(s);
    g.drop(BobsLink);
    auto bob = g.net.user(QStringLiteral("bob"));
    // Answers whether the claim got the seat, told by the "turn" that only a seated player is
    // sent. The connection is forgotten afterwards so that the next claim enters anew.
    const auto claim = [&](const QVariantMap& joinData) {
        bob->enter(Room1, Game, joinData);
        const QStringList got = bob->types(Room1);
        bob->rooms.erase(Room1);
        return got.contains(QStringLiteral("turn"));
    };
    const int warned = warnings();
    for (int i = 0; i < s.claimBurst; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(claim(device(QStringLiteral("d-bob"), Room1, 3))) << "cat's country";
        // A join that claims nothing is not counted.
        EXPECT_FALSE(claim(device(QStringLiteral("d-bob"))));
    }
    EXPECT_FALSE(claim(device(QStringLiteral("d-bob"), Room1, 2)))
        << "even the right claim is refused, unchecked";
    // More than one warning per wrong claim in the loop: the refused right claim warns as well.
    EXPECT_GT(warnings(), warned + s.claimBurst);
    g.net.now += s.claimWindowMs;
    EXPECT_TRUE(claim(device(QStringLiteral("d-bob"), Room1, 2))) << "a minute later";
}

// Ann ends year 1 and leaves, and bob's "done" then resolves it with her hire intact. Only the
// second resolution has country 1 played by the computer.
TEST(GameRoom, APlayerWhoEndedHisYearKeepsItsMovesWhenHeGoes)
{
    GameFixture g;
    auto bob = g.join(QStringLiteral("bob"));
    g.ann->send(Room1, QStringLiteral("start"));
    g.ann->send(Room1, QStringLiteral("buysc"), {qint32(1)});
    g.ann->send(Room1, QStringLiteral("done"));
    g.ann->leave(Room1);
    bob->send(Room1, QStringLiteral("done"));
    ASSERT_EQ(g.resolver().resolved, 1);
    EXPECT_EQ(g.resolver().decisions, QStringList{"1:buysc"});
    EXPECT_TRUE(g.resolver().playedByComputer.empty()) << "her year stood as she left it";

    bob->send(Room1, QStringLiteral("done"));
    ASSERT_EQ(g.resolver().resolved, 2);
    EXPECT_EQ(g.resolver().playedByComputer, std::set<int>{1}) << "the next year is the computer's";
}

// Unlike a drop in an open year, nothing is forgotten: the moves stay, and his own "pldone" among
// the catch-up messages tells him that he has ended the year.
TEST(GameRoom, APlayerBackAfterEndingHisYearFindsItEnded)
{
    StartedGame g;
    g.bob->send(Room1, QStringLiteral("buysc"), {5});
    g.bob->send(Room1, QStringLiteral("done"));
    g.drop(BobsLink);
    auto bob = g.bobAgain();
    const auto got = bob->take(Room1);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2].type, QStringLiteral("turn"));
    EXPECT_EQ(got[3].type, QStringLiteral("pldone"));
    EXPECT_EQ(got[3].values, QVariantList{"bob"}) << "his own year is ended";
    EXPECT_EQ(g.resolver().decisions, QStringList{"2:buysc"}) << "and his moves stand";
    g.ann->send(Room1, QStringLiteral("done"));
    g.cat->send(Room1, QStringLiteral("done"));
    // Ann and cat are enough, since bob's "done" from before the drop still counts.
    EXPECT_EQ(g.resolver().resolved, 1);
    EXPECT_TRUE(g.resolver().playedByComputer.empty());
}

// Ann sends each case as creator, host and player of a started game, so only the values can be the
// reason for refusing. Each gives exactly one warning, and neither the resolver nor a player sees
// anything of it.
TEST(GameRoom, AMessageOutsideItsRowIsDroppedWithOneWarning)
{
    // The service is set to small maps: the map's range is its settings', not map creation's.
    GameFixture g(2);
    auto bob = g.join(QStringLiteral("bob"));
    g.ann->send(Room1, QStringLiteral("start"));
    g.ann->take(Room1);
    bob->take(Room1);
    // The value for the ships is the lowest int, written as a subtraction because 2147483648 does
    // not fit an int before the minus is applied.
    const struct
    {
        const char* what;
        const char* type;
        QVariantList values;
    } cases[] = {
        {"scientists hired below none", "buysc", {-1}},
        {"ships sold below none", "sellsh", {-2147483647 - 1}},
        {"a branch's scientists below none", "setsc", {1, 1, 1, -1, 1, 1}},
        {"a commander's order below 0", "setwl", {1, -2, 3, 4, 5}},
        {"a commander of a negative id", "firewl", {-1}},
        {"a second map of a size beyond the service's", "setw", {mapBytes(5, 2), 2, 100000}},
    };
    for (const auto& c : cases) {
        const int warned = warnings();
        g.ann->send(Room1, QString::fromLatin1(c.type), c.values);
        EXPECT_EQ(warnings(), warned + 1) << c.what;
        EXPECT_TRUE(g.resolver().decisions.isEmpty()) << c.what;
        EXPECT_TRUE(g.ann->take(Room1).empty()) << c.what;
        EXPECT_TRUE(bob->take(Room1).empty()) << c.what;
    }
    // Zero is the lowest count allowed, so the limit lies between -1 and 0.
    g.ann->send(Room1, QStringLiteral("buysc"), {0});
    EXPECT_EQ(g.resolver().decisions, QStringList{"1:buysc"}) << "none is a count";
}
