// A whole online game against the real torvane-rooms process: three devices of the game's own,
// each applying its turns with the game's model and letting its country's computer opponent
// decide; one device dies mid-game, the service is restarted mid-game, and the game is played to
// its end.
#include "WsSupport.h"

#include "GameLogic/AI.h"
#include "GameLogic/Country.h"
#include "GameLogic/DecisionPort.h"
#include "GameLogic/Game.h"
#include "GameLogic/Generator/GameWorld.h"
#include "GameLogic/World.h"
#include "net/OnlineTurn.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace rooms_test;

namespace {

const QString kRoom = QStringLiteral("tor_42");

// torvane-rooms on a free port of 127.0.0.1, keeping its games under a folder.
class Service
{
public:
    explicit Service(const QString& data)
    {
        process.setProgram(QStringLiteral(TORVANE_ROOMS_EXE));
        // Players away after the restart are waited for a short while only.
        process.setArguments({"--listen", "127.0.0.1:0", "--data", data, "--min-map-size", "10",
                              "--away-seconds", "2"});
        process.start();
        if (!process.waitForStarted(WaitMs))
            return;
        QByteArray out;
        (void)QTest::qWaitFor(
            [&] {
                process.waitForReadyRead(50);
                out += process.readAllStandardOutput();
                return out.contains('\n');
            },
            10000);
        const auto m = QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"))
                           .match(QString::fromUtf8(out));
        port = m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
    }
    ~Service() { stop(); }
    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(WaitMs)) {
            process.kill();
            process.waitForFinished(WaitMs);
        }
    }
    QProcess process;
    quint16 port = 0;
};

// One player's device: its own game, fed by the room's messages; its country's opponent plans
// each turn, and the decisions go to the room through the game's port.
class Device : public DecisionPort
{
public:
    Device(const QString& name, const QString& deviceId) : m_name(name), m_deviceId(deviceId)
    {
        game.setDecisionPort(this);
    }

    bool connect(quint16 port, bool create, const QByteArray& map = {})
    {
        room.reset();
        client = std::make_unique<ServiceClient>(std::make_unique<WebSocketTransport>(
            QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))));
        QString id;
        client->signIn(QString::fromLatin1(ServiceDefaults::GameId), QStringLiteral("public"),
                       {{QStringLiteral("userId"), m_name}},
                       [&id](const QString& u, const QString&) { id = u; });
        if (!QTest::qWaitFor([&] { return !id.isEmpty(); }, WaitMs))
            return false;
        QVariantMap join{{QStringLiteral("deviceID"), m_deviceId}};
        if (country) {
            join.insert(QStringLiteral("lastGame"), kRoom);
            join.insert(QStringLiteral("lastCountry"), country);
        }
        auto take = [this](std::unique_ptr<RoomConnection> c, const QString&) {
            if (!c)
                return;
            c->addHandler(QStringLiteral("setw"), [this](const QVariantList& v) {
                game.setWorld(World::DecodeWorldOnline(v[0].toByteArray(), v[1].toString().toInt(),
                                                       v[2].toString().toInt()));
            });
            c->addHandler(QStringLiteral("turn"), [this](const QVariantList& v) { onTurn(v); });
            c->addHandler(QStringLiteral("lose"), [this](const QVariantList&) { lost = true; });
            c->addHandler(QStringLiteral("win"), [this](const QVariantList&) { won = true; });
            c->addHandler(QStringLiteral("exit"), [this](const QVariantList&) { ++exits; });
            room = std::move(c);
        };
        if (create)
            client->createOrJoinRoom(kRoom, rooms_test::Game, true, {}, join, take);
        else
            client->joinRoom(kRoom, join, take);
        if (!QTest::qWaitFor([this] { return room != nullptr; }, WaitMs))
            return false;
        if (create) {
            // The creator has the map it sends; the room never sends it back.
            game.setWorld(World::DecodeWorldOnline(map, 4, 20));
            room->send(QStringLiteral("setw"), {map, qint32(4), qint32(20)});
        }
        return true;
    }

    void onTurn(const QVariantList& v)
    {
        if (!game.world() || !OnlineTurn::apply(game, v))
            return;
        ++turns;
        year = v[0].toInt();
        country = v[1].toInt();
        Country* own = game.world()->country(country);
        if (!own->ai)
            own->ai = std::make_unique<AI>(own);
        own->ai->DoMove();
        room->send(QStringLiteral("done"), {});
    }

    void decided(RoomMessage type, const QVariantList& values) override
    {
        if (room)
            room->send(RoomMessages::name(type), values);
        ++decisions;
    }

    bool over() const { return lost || won; }

    ::Game game;
    std::unique_ptr<ServiceClient> client;
    std::unique_ptr<RoomConnection> room;
    int country = 0, year = 0, turns = 0, decisions = 0, exits = 0;
    bool lost = false, won = false;

private:
    QString m_name, m_deviceId;
};

} // namespace

TEST(WholeGame, PlayedToItsEndThroughALostDeviceAndARestart)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QByteArray map = World::EncodeMapForOnline(*Generator::makeGameWorld(9, 20, 4, 20));
    auto service = std::make_unique<Service>(data.path());
    ASSERT_NE(service->port, 0);

    Device ann(QStringLiteral("ann"), QStringLiteral("dev-a"));
    Device bob(QStringLiteral("bob"), QStringLiteral("dev-b"));
    auto cy = std::make_unique<Device>(QStringLiteral("cy"), QStringLiteral("dev-c"));
    ASSERT_TRUE(ann.connect(service->port, true, map));
    ASSERT_TRUE(bob.connect(service->port, false));
    ASSERT_TRUE(cy->connect(service->port, false));
    ann.room->send(QStringLiteral("start"), {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann.year >= 4 && bob.year >= 4; }, 20000));
    EXPECT_EQ(std::set<int>({ann.country, bob.country, cy->country}), std::set<int>({1, 2, 3}));

    // Cy's device dies: the others hear him go and the years go on.
    cy.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann.exits > 0 && bob.exits > 0; }, WaitMs));
    const int before = ann.year;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ann.over() || ann.year >= before + 3; }, 20000));

    // The service restarts mid-game: the game comes back and its players rejoin their countries.
    if (!ann.over() && !bob.over()) {
        const int annCountry = ann.country, stoppedAt = ann.year;
        service->stop();
        service = std::make_unique<Service>(data.path());
        ASSERT_NE(service->port, 0);
        ASSERT_TRUE(ann.connect(service->port, false));
        ASSERT_TRUE(bob.connect(service->port, false));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ann.year > stoppedAt; }, 20000))
            << "the years go on after the restart";
        EXPECT_EQ(ann.country, annCountry);
    }

    // To the end: each player either wins or loses. The rules allow a standoff that lasts for
    // ever (neighbours too weak to take anything of each other), so a game still going at year
    // kLastYear counts as played on; every wait is bounded.
    constexpr int kLastYear = 300;
    const auto endOrLastYear = [&] {
        return (ann.over() && bob.over()) || (!ann.over() && ann.year >= kLastYear) ||
               (!bob.over() && bob.year >= kLastYear);
    };
    ASSERT_TRUE(QTest::qWaitFor(endOrLastYear, 100000)) << "year " << ann.year << ", " << bob.year;
    EXPECT_FALSE(ann.won && bob.won);
    EXPECT_GT(ann.decisions + bob.decisions, 0) << "the devices' opponents decided";
}
