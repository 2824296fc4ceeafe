// A restarted service takes its running games up again from the state it wrote after every year,
// and their players come back to their own countries.
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/World.h"
#include "RoomsTestSupport.h"
#include "rooms/GameRoom.h"
#include "rooms/SqliteRoomStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace rooms_test;

namespace {

RoomsSettings savingTo(const QString& dir)
{
    RoomsSettings s = smallSettings();
    s.dataDir = dir;
    return s;
}

QVariantMap comingBack(const QString& device, int country)
{
    return {{QStringLiteral("deviceID"), device},
            {QStringLiteral("lastGame"), QStringLiteral("tor_7")},
            {QStringLiteral("lastCountry"), country}};
}

// The year and country of the last "turn" a user got in the room, or {0, 0}.
std::pair<int, int> lastTurn(User& u)
{
    std::pair<int, int> out{0, 0};
    for (const Received& r : u.take(QStringLiteral("tor_7")))
        if (r.type == QLatin1String("turn"))
            out = {r.values.value(0).toInt(), r.values.value(1).toInt()};
    return out;
}

} // namespace

TEST(RoomState, ARestartedServiceGoesOnWithItsGames)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const auto world = Generator::makeGameWorld(5, 24, 3, 20);
    const QByteArray map = World::EncodeMapForOnline(*world);
    int year = 0;
    {
        Net net(savingTo(data.path()), true);
        auto ann = net.user(QStringLiteral("ann"));
        auto bob = net.user(QStringLiteral("bob"));
        const QString room = QStringLiteral("tor_7");
        ASSERT_TRUE(ann->enter(room, QStringLiteral("game"), {{QStringLiteral("deviceID"), "A"}}));
        ann->send(room, QStringLiteral("setw"), {map, qint32(3), qint32(24)});
        ASSERT_TRUE(bob->joinOnly(room, {{QStringLiteral("deviceID"), "B"}}));
        ann->send(room, QStringLiteral("start"));
        for (int i = 0; i < 3; ++i) {
            ann->send(room, QStringLiteral("done"));
            bob->send(room, QStringLiteral("done"));
        }
        year = lastTurn(*ann).first;
        EXPECT_EQ(lastTurn(*bob).first, year);
        ASSERT_GE(year, 4);
        std::vector<StoredRoom> kept;
        SqliteRoomStore store(data.path());
        ASSERT_EQ(store.open(), QString());
        ASSERT_EQ(store.loadAll(kept), QString());
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept[0].id, QStringLiteral("tor_7"));
        EXPECT_EQ(kept[0].year, year);
        // The service ends here, with its links.
    }
    QFile junk(QDir(data.path()).filePath(QStringLiteral("game-7a7a.json")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("{ not a room");
    junk.close();

    Net net(savingTo(data.path()), true);
    EXPECT_TRUE(net.service.room(QStringLiteral("tor_7"))) << "the game is back";
    EXPECT_FALSE(QFile::exists(junk.fileName())) << "a damaged state is set aside";
    EXPECT_EQ(QDir(data.path()).entryList({"game-7a7a.json.damaged-*"}, QDir::Files).size(), 1);

    auto stranger = net.user(QStringLiteral("cy"));
    EXPECT_FALSE(stranger->joinOnly(QStringLiteral("tor_7"), comingBack("C", 1)) &&
                 stranger->types(QStringLiteral("tor_7")).contains(QStringLiteral("turn")))
        << "another device does not get a player's country";

    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    ASSERT_TRUE(ann->joinOnly(QStringLiteral("tor_7"), comingBack("A", 1)));
    ASSERT_TRUE(bob->joinOnly(QStringLiteral("tor_7"), comingBack("B", 2)));
    EXPECT_EQ(lastTurn(*ann), std::make_pair(year, 1));
    EXPECT_EQ(lastTurn(*bob), std::make_pair(year, 2));
    ann->send(QStringLiteral("tor_7"), QStringLiteral("done"));
    bob->send(QStringLiteral("tor_7"), QStringLiteral("done"));
    EXPECT_EQ(lastTurn(*ann), std::make_pair(year + 1, 1)) << "the years go on";
}

namespace {

const QString kRoom = QStringLiteral("tor_7");

// Ann (device "A") and Bob (device "B") start a game of the game's own rules in tor_7 and play
// its first years.
void startGame(Net& net, User& ann, User& bob, int years, int size = 24)
{
    const auto world = Generator::makeGameWorld(5, size, 3, 20);
    const QByteArray map = World::EncodeMapForOnline(*world);
    ASSERT_TRUE(ann.enter(kRoom, QStringLiteral("game"), {{QStringLiteral("deviceID"), "A"}},
                          {{QStringLiteral("cntr"), 3}, {QStringLiteral("size"), size}}));
    ann.send(kRoom, QStringLiteral("setw"), {map, qint32(3), qint32(size)});
    ASSERT_TRUE(bob.joinOnly(kRoom, {{QStringLiteral("deviceID"), "B"}}));
    ann.send(kRoom, QStringLiteral("start"));
    for (int i = 0; i < years; ++i) {
        ann.send(kRoom, QStringLiteral("done"));
        bob.send(kRoom, QStringLiteral("done"));
    }
    (void)net;
}

void playYear(User& ann, User& bob)
{
    ann.send(kRoom, QStringLiteral("done"));
    bob.send(kRoom, QStringLiteral("done"));
}

// The "notice" messages among what a user got in tor_7, and the last year he was shown.
struct Seen
{
    QStringList notices;
    int year = 0;
};
Seen seen(User& u)
{
    Seen out;
    for (const Received& r : u.take(kRoom)) {
        if (r.type == QLatin1String("notice"))
            out.notices << r.values.value(0).toString();
        if (r.type == QLatin1String("turn"))
            out.year = r.values.value(0).toInt();
    }
    return out;
}

// The year of tor_7 in the folder's store, read beside the running service; -1 when not there.
int storedYear(const QString& folder)
{
    SqliteRoomStore store(folder);
    std::vector<StoredRoom> rooms;
    if (!store.open().isEmpty() || !store.loadAll(rooms).isEmpty())
        return -2;
    for (const StoredRoom& r : rooms)
        if (r.id == kRoom)
            return r.year;
    return -1;
}

QList<ServiceFrame::RoomListing> listing(Net& net, User& u)
{
    QList<ServiceFrame::RoomListing> out;
    u.client->listRooms(
        QStringLiteral("game"), {}, 50, 0,
        [&](const QList<ServiceFrame::RoomListing>& rooms, const QString&) { out = rooms; });
    net.settle();
    return out;
}

} // namespace

TEST(RoomState, ARestartedServiceListsItsGamesAsAnyOther)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    int year = 0;
    {
        Net net(savingTo(data.path()), true);
        auto ann = net.user(QStringLiteral("ann"));
        auto bob = net.user(QStringLiteral("bob"));
        startGame(net, *ann, *bob, 2);
        year = seen(*ann).year;
        ASSERT_GE(year, 2);
    }
    Net net(savingTo(data.path()), true);
    auto cy = net.user(QStringLiteral("cy"));
    ASSERT_TRUE(cy->enter(QStringLiteral("tor_9"), QStringLiteral("game"), {},
                          {{QStringLiteral("cntr"), 4}, {QStringLiteral("size"), 30}}));
    auto ann = net.user(QStringLiteral("ann"));

    // The app's own decoder reads the listing: the game taken up is there beside the new one.
    QList<ServiceFrame::RoomListing> rooms = listing(net, *ann);
    ASSERT_EQ(rooms.size(), 2);
    const ServiceFrame::RoomListing restored = rooms[0];
    EXPECT_EQ(restored.id, kRoom);
    EXPECT_EQ(rooms[1].id, QStringLiteral("tor_9"));
    for (const char* key : {"cntr", "size", "year"})
        EXPECT_EQ(restored.roomData.value(QLatin1String(key)).typeId(), QMetaType::Int) << key;
    EXPECT_EQ(restored.roomData.value(QStringLiteral("cntr")).toInt(), 3);
    EXPECT_EQ(restored.roomData.value(QStringLiteral("size")).toInt(), 24);
    EXPECT_EQ(restored.roomData.value(QStringLiteral("year")).toInt(), year);
    EXPECT_EQ(restored.roomData.value(QStringLiteral("owner")).toString(), QStringLiteral("ann"));
    EXPECT_EQ(restored.users, 0);

    // Its player gets back in, and the listing counts him.
    ASSERT_TRUE(ann->joinOnly(kRoom, comingBack("A", 1)));
    EXPECT_EQ(seen(*ann).year, year);
    rooms = listing(net, *ann);
    ASSERT_FALSE(rooms.isEmpty());
    EXPECT_EQ(rooms[0].users, 1);
}

TEST(RoomState, TheOldFilesAreTakenIntoTheStoreOnce)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    // A game as the service of old left it: its state in a file of its own.
    int year = 0;
    {
        Net net(smallSettings(), true);
        auto ann = net.user(QStringLiteral("ann"));
        auto bob = net.user(QStringLiteral("bob"));
        startGame(net, *ann, *bob, 3);
        year = seen(*ann).year;
        const auto* r = dynamic_cast<GameRoom*>(net.service.room(kRoom));
        ASSERT_TRUE(r);
        QFile f(QDir(data.path()).filePath(QStringLiteral("game-746f725f37.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(r->state());
    }
    QFile junk(QDir(data.path()).filePath(QStringLiteral("game-7a7a.json")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("{ not a room");
    junk.close();

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Net net(savingTo(data.path()), true);
        const auto* r = dynamic_cast<GameRoom*>(net.service.room(kRoom));
        ASSERT_TRUE(r) << "the game is back from the store";
        EXPECT_EQ(r->year(), year);
        EXPECT_EQ(storedYear(data.path()), year);
        EXPECT_EQ(QDir(data.path()).entryList({"game-*.json"}, QDir::Files), QStringList());
        EXPECT_EQ(QDir(data.path()).entryList({"game-7a7a.json.damaged-*"}, QDir::Files).size(), 1)
            << "a file that does not read is set aside once";
    }
}

TEST(RoomState, ARoomThatDoesNotTakeUpIsSetAside)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    {
        SqliteRoomStore store(data.path());
        ASSERT_EQ(store.open(), QString());
        ASSERT_EQ(store.write({{kRoom, "{\"id\":\"tor_7\",\"map\":{}}", 4},
                               {QStringLiteral("tor_8"), "not even JSON", 2}},
                              {}),
                  QString());
    }
    const int warned = warnings();
    Net net(savingTo(data.path()), true);
    EXPECT_FALSE(net.service.room(kRoom));
    EXPECT_FALSE(net.service.room(QStringLiteral("tor_8")));
    EXPECT_EQ(warnings(), warned + 2);
    EXPECT_TRUE(lastWarning().contains(QStringLiteral("set aside"))) << lastWarning().toStdString();
    EXPECT_EQ(storedYear(data.path()), -1) << "no longer among the rooms taken up";
}

TEST(RoomState, AStoreThatRefusesIsReportedAndTheLastGoodYearStands)
{
    struct Case
    {
        const char* what;
        std::function<QString(SqliteRoomStore&, bool)> fault;
        // A room written again may fit in the pages it had: a full device shows at the first
        // save of a room larger than a page or two.
        bool fromTheStart;
    };
    const std::vector<Case> cases = {
        {"a full device",
         [](SqliteRoomStore& s, bool on) { return s.limitPages(on ? 1 : 1 << 30); }, true},
        {"a read-only folder", [](SqliteRoomStore& s, bool on) { return s.refuseWrites(on); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir data;
        ASSERT_TRUE(data.isValid());
        auto owned = std::make_unique<SqliteRoomStore>(data.path());
        ASSERT_EQ(owned->open(), QString());
        SqliteRoomStore& store = *owned;
        Net net(savingTo(data.path()), true, std::move(owned));
        auto ann = net.user(QStringLiteral("ann"));
        auto bob = net.user(QStringLiteral("bob"));
        const int warned = warnings();
        if (c.fromTheStart)
            ASSERT_EQ(c.fault(store, true), QString());
        startGame(net, *ann, *bob, 2, 120);
        // What was kept before the store refused.
        const int good = storedYear(data.path());
        if (!c.fromTheStart) {
            EXPECT_EQ(good, seen(*ann).year);
            seen(*bob);
            ASSERT_EQ(c.fault(store, true), QString());
        }
        playYear(*ann, *bob);
        playYear(*ann, *bob);
        // Told once, though several years went unsaved; one line in the log, the rest counted.
        const Seen annSaw = seen(*ann);
        EXPECT_EQ(annSaw.notices, QStringList{"notsaved"});
        EXPECT_GE(annSaw.year, 5) << "the game goes on";
        EXPECT_LT(good, annSaw.year);
        EXPECT_EQ(seen(*bob).notices, QStringList{"notsaved"});
        EXPECT_EQ(warnings(), warned + 1);
        EXPECT_TRUE(lastWarning().contains(store.where())) << lastWarning().toStdString();
        EXPECT_GE(net.service.failedWrites(), 2);
        EXPECT_EQ(storedYear(data.path()), good) << "the last good year stands";

        // A player who comes back while it still fails is told too.
        bob->leave(kRoom);
        ASSERT_TRUE(bob->joinOnly(kRoom, comingBack("B", 2)));
        EXPECT_EQ(seen(*bob).notices, QStringList{"notsaved"});

        // The device has room again: the next year is kept, and nobody is told anything.
        ASSERT_EQ(c.fault(store, false), QString());
        playYear(*ann, *bob);
        const Seen after = seen(*ann);
        EXPECT_EQ(after.notices, QStringList());
        EXPECT_EQ(net.service.failedWrites(), 0);
        EXPECT_EQ(storedYear(data.path()), after.year);
        EXPECT_EQ(warnings(), warned + 1);
    }
}

TEST(RoomState, ARoomRemovedWhileTheStoreRefusesDoesNotComeBack)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    auto owned = std::make_unique<SqliteRoomStore>(data.path());
    ASSERT_EQ(owned->open(), QString());
    SqliteRoomStore& store = *owned;
    {
        Net net(savingTo(data.path()), true, std::move(owned));
        auto ann = net.user(QStringLiteral("ann"));
        auto bob = net.user(QStringLiteral("bob"));
        startGame(net, *ann, *bob, 2);
        ASSERT_GT(storedYear(data.path()), 0);
        ASSERT_EQ(store.refuseWrites(true), QString());
        // Both go, and the room is dropped once it has stood empty.
        ann->leave(kRoom);
        bob->leave(kRoom);
        net.now += net.settings.gracePeriodMs;
        net.service.sweep();
        net.settle();
        ASSERT_FALSE(net.service.room(kRoom));
        EXPECT_GT(storedYear(data.path()), 0) << "the store refused to forget it";

        // Tried again a while later, once the store takes writes again.
        ASSERT_EQ(store.refuseWrites(false), QString());
        net.now += net.settings.storeRetryMs;
        net.service.sweep();
        net.settle();
        EXPECT_EQ(storedYear(data.path()), -1);
    }
    Net net(savingTo(data.path()), true);
    EXPECT_FALSE(net.service.room(kRoom));
}

namespace {

// Fields of the economy line of the last "turn" a user got: money, soldiers, free scientists,
// ships, citizens.
QStringList economyOfLastTurn(User& u)
{
    QStringList out;
    for (const Received& r : u.take(kRoom))
        if (r.type == QLatin1String("turn"))
            out = r.values.value(3).toString().split(QLatin1Char('|'));
    return out;
}

} // namespace

TEST(RoomState, APlayerDoneBeforeARestartKeepsHisYearsMoves)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    QStringList before;
    int year = 0;
    {
        Net net(savingTo(data.path()), true);
        auto ann = net.user(QStringLiteral("ann"));
        auto bob = net.user(QStringLiteral("bob"));
        startGame(net, *ann, *bob, 1);
        bob->take(kRoom);
        before = economyOfLastTurn(*ann);
        ASSERT_EQ(before.size(), 5);
        year =
            net.service.room(kRoom) ? static_cast<GameRoom*>(net.service.room(kRoom))->year() : 0;
        // Ann hires two scientists and leaves them free, ends her year, and the service stops.
        ann->send(kRoom, QStringLiteral("buysc"), {qint32(2)});
        ann->send(kRoom, QStringLiteral("done"));
        EXPECT_EQ(bob->types(kRoom), QStringList{"pldone"});
    }
    Net net(savingTo(data.path()), true);
    auto* room = dynamic_cast<GameRoom*>(net.service.room(kRoom));
    ASSERT_TRUE(room);
    ASSERT_EQ(room->year(), year);

    // Bob comes back and ends the year; Ann is still away.
    auto bob = net.user(QStringLiteral("bob"));
    ASSERT_TRUE(bob->joinOnly(kRoom, comingBack("B", 2)));
    bob->send(kRoom, QStringLiteral("done"));
    ASSERT_EQ(room->year(), year + 1) << "Ann, done, does not hold the year up";

    auto ann = net.user(QStringLiteral("ann"));
    ASSERT_TRUE(ann->joinOnly(kRoom, comingBack("A", 1)));
    const QStringList after = economyOfLastTurn(*ann);
    ASSERT_EQ(after.size(), 5);
    // Her two scientists are there, still free: the computer, had it played her country, would
    // have put them to work or dismissed them, and hired soldiers with the money.
    EXPECT_EQ(after[2].toInt(), before[2].toInt() + 2);
    EXPECT_EQ(after[1].toInt(), before[1].toInt());
}

TEST(RoomState, TakenUpAgainEverySeatWaitsItsGraceFromTheStart)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QByteArray map = World::EncodeMapForOnline(*Generator::makeGameWorld(5, 24, 3, 20));
    const QString room = QStringLiteral("tor_7");
    {
        Net net(savingTo(data.path()), true);
        auto ann = net.user(QStringLiteral("ann"));
        auto bob = net.user(QStringLiteral("bob"));
        ASSERT_TRUE(ann->enter(room, QStringLiteral("game"), {{QStringLiteral("deviceID"), "A"}}));
        ann->send(room, QStringLiteral("setw"), {map, qint32(3), qint32(24)});
        ASSERT_TRUE(bob->joinOnly(room, {{QStringLiteral("deviceID"), "B"}}));
        ann->send(room, QStringLiteral("start"));
        ann->send(room, QStringLiteral("done"));
        bob->send(room, QStringLiteral("done"));
        ASSERT_EQ(lastTurn(*ann).first, 2);
    }
    Net net(savingTo(data.path()), true);
    net.now = 5000; // ann is back 5 s after the start, from which the grace counts
    auto ann = net.user(QStringLiteral("ann"));
    ASSERT_TRUE(ann->joinOnly(room, comingBack("A", 1)));
    ann->send(room, QStringLiteral("done"));
    EXPECT_EQ(lastTurn(*ann).first, 2);
    net.now = net.settings.awayGraceMs - 1;
    net.service.sweep();
    net.settle();
    EXPECT_TRUE(ann->take(room).empty()) << "the year waits for bob";

    // Bob is gone past his grace: the others hear so, and the computer plays his country.
    net.now = net.settings.awayGraceMs;
    net.service.sweep();
    net.settle();
    const auto got = ann->take(room);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, QStringLiteral("exit"));
    EXPECT_EQ(got[1].type, QStringLiteral("turn"));
    EXPECT_EQ(got[1].values.value(0), QVariant(3));
}

TEST(RoomState, DonesThatComeTogetherShareTheirYearsSaveAndALoneOneIsSavedBeforeTheOthersHear)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    RoomsSettings s = savingTo(data.path());
    s.donePaceMs = 1500; // long enough that no test step outlasts it
    Net net(s, true);
    auto ann = net.user(QStringLiteral("ann"));
    auto bob = net.user(QStringLiteral("bob"));
    startGame(net, *ann, *bob, 1);
    const int year = seen(*ann).year;
    seen(*bob);

    // Both done at once: the year goes on without waiting, Ann's word before the turn.
    playYear(*ann, *bob);
    net.settle();
    EXPECT_EQ(ann->types(kRoom), (QStringList{"pldone", "pldone", "turn"}));
    EXPECT_EQ(seen(*bob).year, year + 1);
    EXPECT_EQ(storedYear(data.path()), year + 1);

    // Ann alone: Bob hears of it only once it is kept, a moment later.
    ann->send(kRoom, QStringLiteral("done"));
    net.settle();
    EXPECT_TRUE(bob->take(kRoom).empty());
    QStringList later;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            net.settle();
            later += bob->types(kRoom);
            return !later.isEmpty();
        },
        5000));
    EXPECT_EQ(later, QStringList{"pldone"});
    SqliteRoomStore store(data.path());
    std::vector<StoredRoom> rooms;
    ASSERT_EQ(store.open(), QString());
    ASSERT_EQ(store.loadAll(rooms), QString());
    ASSERT_EQ(rooms.size(), 1u);
    const QJsonArray seats =
        QJsonDocument::fromJson(rooms[0].state).object().value(QLatin1String("seats")).toArray();
    ASSERT_EQ(seats.size(), 2);
    EXPECT_TRUE(seats[0].toObject().value(QLatin1String("done")).toBool()) << "Ann's done is kept";
    EXPECT_FALSE(seats[1].toObject().value(QLatin1String("done")).toBool());
}
