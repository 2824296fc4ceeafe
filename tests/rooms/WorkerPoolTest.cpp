// The game rooms' years on the service's workers: the same years as resolved one at a time, and
// nothing breaks when a room, a player or the service goes while a year is out.
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/World.h"
#include "RoomsTestSupport.h"
#include "rooms/GameRoom.h"
#include "rooms/StandInResolver.h"

#include <QTemporaryDir>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

// Qt's table of hooks for tools that follow every QObject (exported by QtCore; the indices are
// those of its hook table, version 1 and on).
extern quintptr Q_CORE_EXPORT qtHookData[];

using namespace rooms_test;

namespace {

constexpr int Rooms = 6;
constexpr int Years = 5;

QString roomName(int r)
{
    return QStringLiteral("tor_%1").arg(r);
}

// Every frame each player of each room got, in order: several rooms playing at once, each with
// its own map, the same moves and the same seed, on the given number of workers.
std::vector<QByteArray> playRooms(int workers)
{
    RoomsSettings s = smallSettings();
    s.workers = workers;
    Net net(s, true, {}, [] { return std::make_unique<ModelResolver>(77); });
    std::vector<std::unique_ptr<User>> users;
    for (int r = 0; r < Rooms; ++r) {
        const auto world = Generator::makeGameWorld(unsigned(r + 3), 14, 3, 20);
        const QByteArray map = World::EncodeMapForOnline(*world);
        auto ann = net.user(QStringLiteral("ann%1").arg(r));
        auto bob = net.user(QStringLiteral("bob%1").arg(r));
        EXPECT_TRUE(ann->enter(roomName(r), QStringLiteral("game"), {}));
        ann->send(roomName(r), QStringLiteral("setw"), {map, qint32(3), qint32(14)});
        EXPECT_TRUE(bob->joinOnly(roomName(r), {}));
        users.push_back(std::move(ann));
        users.push_back(std::move(bob));
    }
    for (int r = 0; r < Rooms; ++r)
        users[std::size_t(2 * r)]->rooms[roomName(r)]->send(QStringLiteral("start"), {});
    net.settle();
    for (int y = 0; y < Years; ++y) {
        // Every room's year in one burst, as the players' devices send them.
        for (int r = 0; r < Rooms; ++r)
            for (int k = 0; k < 2; ++k) {
                RoomConnection& c = *users[std::size_t(2 * r + k)]->rooms[roomName(r)];
                c.send(QStringLiteral("buysc"), {qint32(1 + k)});
                c.send(QStringLiteral("setsc"), {qint32(1), 0, 0, 0, 0, 0});
                c.send(QStringLiteral("done"), {});
            }
        net.settle();
    }
    std::vector<QByteArray> out;
    for (int r = 0; r < Rooms; ++r)
        for (int k = 0; k < 2; ++k) {
            QByteArray seen;
            for (const Received& m : users[std::size_t(2 * r + k)]->take(roomName(r)))
                seen += ServiceFrame::encodeDeliverTail(m.type, m.values);
            out.push_back(seen);
        }
    return out;
}

// A stand-in whose years wait at a gate until the test opens it.
struct Gate
{
    std::mutex lock;
    std::condition_variable opened;
    bool open = false;
    void release()
    {
        {
            std::lock_guard l(lock);
            open = true;
        }
        opened.notify_all();
    }
};

class GatedResolver : public StandInResolver
{
public:
    explicit GatedResolver(std::shared_ptr<Gate> gate) : m_gate(std::move(gate)) {}
    Year resolveYear() override
    {
        std::unique_lock l(m_gate->lock);
        m_gate->opened.wait(l, [this] { return m_gate->open; });
        l.unlock();
        return StandInResolver::resolveYear();
    }

private:
    std::shared_ptr<Gate> m_gate;
};

// The service with its years on workers, as many as the machine has cores.
RoomsSettings pooled()
{
    RoomsSettings s = smallSettings();
    s.workers = int(std::max(2u, std::thread::hardware_concurrency()));
    return s;
}

// A started two-player game whose next year is out at the gate: both are done, and the frames
// are delivered without waiting for the workers.
struct HeldYear
{
    explicit HeldYear(RoomsSettings s = pooled())
        : gate(std::make_shared<Gate>()), net(std::make_unique<Net>(s, false, nullptr, [g = gate] {
              return std::make_unique<GatedResolver>(g);
          }))
    {
        ann = net->user(QStringLiteral("ann"));
        bob = net->user(QStringLiteral("bob"));
        cid = net->user(QStringLiteral("cid"));
        cid->enter(hall(), QStringLiteral("hall"), {});
        ann->enter(kRoom, QStringLiteral("game"), {});
        ann->send(kRoom, QStringLiteral("setw"), {mapBytes(4, 2), qint32(2), qint32(4)});
        bob->joinOnly(kRoom, {});
        ann->send(kRoom, QStringLiteral("start"));
        ann->take(kRoom);
        bob->take(kRoom);
        ann->send(kRoom, QStringLiteral("done"));
        cid->take(hall());
        // Nothing from here on waits for the workers, which hold the year.
        bob->rooms[kRoom]->send(QStringLiteral("done"), {});
        deliver();
    }
    ~HeldYear() { gate->release(); }
    // Frames both ways, but nothing the workers hold.
    void deliver()
    {
        for (int i = 0; i < 5; ++i)
            net->dispatcher.run(100000);
    }
    GameRoom* room() const { return dynamic_cast<GameRoom*>(net->service.room(kRoom)); }

    inline static const QString kRoom = QStringLiteral("tor_1");
    std::shared_ptr<Gate> gate;
    std::unique_ptr<Net> net;
    std::unique_ptr<User> ann, bob, cid;
};

// Every QObject made and destroyed while it stands, on any thread: which are still alive, which
// were destroyed by a thread other than their own, and the warnings Qt gave meanwhile (a parent
// refused for being on another thread, an event posted to a thread that has gone).
class ObjectCensus
{
public:
    ObjectCensus()
    {
        s_census = this;
        m_previousHandler = qInstallMessageHandler(&ObjectCensus::message);
        qtHookData[AddQObject] = reinterpret_cast<quintptr>(&ObjectCensus::added);
        qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&ObjectCensus::removed);
    }
    ~ObjectCensus()
    {
        qtHookData[AddQObject] = 0;
        qtHookData[RemoveQObject] = 0;
        qInstallMessageHandler(m_previousHandler);
        s_census = nullptr;
    }
    // The classes of the objects still alive, but for the texts' translators, which the
    // process keeps once they are made.
    QStringList alive()
    {
        std::lock_guard l(m_lock);
        QStringList out;
        for (const QObject* o : m_alive)
            if (!o->inherits("QTranslator"))
                out << QString::fromLatin1(o->metaObject()->className());
        return out;
    }
    std::size_t made()
    {
        std::lock_guard l(m_lock);
        return m_made;
    }
    int strayDeletions()
    {
        std::lock_guard l(m_lock);
        return m_stray;
    }
    QStringList qtWarnings()
    {
        std::lock_guard l(m_lock);
        return m_warnings;
    }

private:
    enum : std::size_t
    {
        AddQObject = 3,
        RemoveQObject = 4
    };

    static void added(QObject* o)
    {
        std::lock_guard l(s_census->m_lock);
        s_census->m_alive.insert(o);
        ++s_census->m_made;
    }
    static void removed(QObject* o)
    {
        const bool own = o->thread() == QThread::currentThread();
        std::lock_guard l(s_census->m_lock);
        if (s_census->m_alive.erase(o) && !own)
            ++s_census->m_stray;
    }
    static void message(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg &&
            (!context.category || qstrcmp(context.category, "default") == 0)) {
            std::lock_guard l(s_census->m_lock);
            s_census->m_warnings << text;
        }
        s_census->m_previousHandler(type, context, text);
    }

    inline static ObjectCensus* s_census = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
    std::mutex m_lock;
    std::set<QObject*> m_alive;
    std::size_t m_made = 0;
    int m_stray = 0;
    QStringList m_warnings;
};

} // namespace

namespace {

// Years `from` to `to` of a room where each player hires a commander every year and dismisses
// last year's; on the pool every year goes to whichever worker is free. Answers how many
// commanders the first player's turns showed.
int hireAndDismiss(Net& net, User& ann, User& bob, const QString& room, int from, int to)
{
    for (int y = from; y <= to; ++y) {
        for (User* u : {&ann, &bob}) {
            RoomConnection& c = *u->rooms[room];
            c.send(QStringLiteral("buywl"), {qint32(y), 30, 1, 1, QStringLiteral("Wex %1").arg(y)});
            if (y > 1)
                c.send(QStringLiteral("firewl"), {qint32(y - 1)});
            c.send(QStringLiteral("done"), {});
        }
        net.settle();
    }
    int commanders = 0;
    for (const Received& m : ann.take(room))
        if (m.type == QStringLiteral("turn"))
            for (const QVariant& v : m.values)
                commanders += v.toString().startsWith(QStringLiteral("w|"));
    return commanders;
}

} // namespace

TEST(WorkerPool, CommandersHiredAndDismissedAreDeletedByTheThreadPlayingTheRoom)
{
    struct Case
    {
        const char* what;
        int workers;
        bool restarted; // half the years before a restart, half in the game taken up again
    };
    const Case cases[] = {
        {"on the workers", pooled().workers, false},
        {"on the service's thread", 0, false},
        {"taken up by a restarted service, on the workers", pooled().workers, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir data;
        ASSERT_TRUE(data.isValid());
        RoomsSettings settings = pooled();
        settings.workers = c.workers;
        if (c.restarted)
            settings.dataDir = data.path();
        const auto resolvers = [] { return std::make_unique<ModelResolver>(5); };
        const QString room = roomName(1);
        ObjectCensus census;
        int commanders = 0;
        {
            Net net(settings, true, {}, resolvers);
            const auto world = Generator::makeGameWorld(7, 14, 3, 20);
            auto ann = net.user(QStringLiteral("ann"));
            auto bob = net.user(QStringLiteral("bob"));
            ann->enter(room, QStringLiteral("game"), {{QStringLiteral("deviceID"), "A"}});
            ann->send(room, QStringLiteral("setw"),
                      {World::EncodeMapForOnline(*world), qint32(3), qint32(14)});
            bob->joinOnly(room, {{QStringLiteral("deviceID"), "B"}});
            ann->send(room, QStringLiteral("start"));
            net.settle();
            commanders += hireAndDismiss(net, *ann, *bob, room, 1, c.restarted ? 4 : 8);
        }
        if (c.restarted) {
            // The game is made again on the service's thread from what was saved.
            Net net(settings, true, {}, resolvers);
            auto ann = net.user(QStringLiteral("ann"));
            auto bob = net.user(QStringLiteral("bob"));
            const auto back = [&](const char* device, int country) {
                return QVariantMap{{QStringLiteral("deviceID"), device},
                                   {QStringLiteral("lastGame"), room},
                                   {QStringLiteral("lastCountry"), country}};
            };
            ASSERT_TRUE(ann->joinOnly(room, back("A", 1)));
            ASSERT_TRUE(bob->joinOnly(room, back("B", 2)));
            net.settle();
            commanders += hireAndDismiss(net, *ann, *bob, room, 5, 8);
        }
        EXPECT_GT(commanders, 0) << "the players had commanders";
        EXPECT_GT(census.made(), 100u);
        EXPECT_EQ(census.alive(), QStringList())
            << "every object of the game went with the service";
        EXPECT_EQ(census.strayDeletions(), 0);
        EXPECT_EQ(census.qtWarnings(), QStringList());
    }
}

TEST(WorkerPool, YearsOnTheWorkersAreTheYearsResolvedOneAtATime)
{
    const std::vector<QByteArray> alone = playRooms(0);
    const std::vector<QByteArray> pooled = playRooms(15);
    ASSERT_EQ(alone.size(), pooled.size());
    for (std::size_t i = 0; i < alone.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(alone[i].size(), 1000) << "the players saw their years";
        EXPECT_EQ(alone[i], pooled[i]);
    }
}

TEST(WorkerPool, WhatARoomGetsWhileItsYearIsOutFollowsTheYear)
{
    HeldYear held;
    ASSERT_TRUE(held.room() && held.room()->busy());
    const int year = held.room()->year();
    // The hall answers meanwhile, and the room's chat waits for the year.
    held.cid->rooms[hall()]->send(QStringLiteral("chat"), {QStringLiteral("hello")});
    held.ann->rooms[HeldYear::kRoom]->send(QStringLiteral("chat"), {QStringLiteral("hi")});
    held.deliver();
    EXPECT_EQ(held.cid->types(hall()), QStringList{"chat"});
    EXPECT_EQ(held.bob->types(HeldYear::kRoom), QStringList{"pldone"}) << "ann's, kept before";
    held.gate->release();
    held.net->settle();
    EXPECT_EQ(held.bob->types(HeldYear::kRoom), (QStringList{"pldone", "turn", "chat"}));
    EXPECT_EQ(held.room()->year(), year + 1);
    EXPECT_FALSE(held.room()->busy());
}

TEST(WorkerPool, ARoomOrPlayersOrTheServiceGoneWhileAYearIsOutBreakNothing)
{
    {
        SCOPED_TRACE("the players go, the room stands empty past its grace");
        HeldYear held;
        held.ann->rooms.clear();
        held.bob.reset();
        held.cid.reset();
        held.deliver();
        held.net->now += held.net->settings.gracePeriodMs;
        held.net->service.sweep();
        EXPECT_TRUE(held.room()) << "not while its year is out";
        held.gate->release();
        held.net->settle();
        held.net->now += held.net->settings.gracePeriodMs;
        held.net->service.sweep();
        EXPECT_FALSE(held.room());
    }
    {
        SCOPED_TRACE("the service ends");
        HeldYear held;
        std::thread opener([g = held.gate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            g->release();
        });
        held.ann.reset();
        held.bob.reset();
        held.cid.reset();
        held.net.reset();
        opener.join();
    }
}
