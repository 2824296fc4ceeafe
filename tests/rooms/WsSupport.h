#pragma once
// A raw WebSocket peer and a client of the game's own over a WebSocket, for the tests against the
// real service on 127.0.0.1. Every wait is bounded.
#include "RoomsTestSupport.h"

#include "platform/ws/WebSocketTransport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWebSocket>

namespace rooms_test {

inline const QString Room1 = QStringLiteral("tor_1");
inline const QString Game = QStringLiteral("game");
constexpr int WaitMs = 5000;

// A WebSocket peer that writes frames by hand and keeps what comes back.
class RawPeer
{
public:
    explicit RawPeer(quint16 port)
    {
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived,
                         [this](const QByteArray& f) { frames.append(f); });
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
        // The cases check connected() themselves.
        (void)QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; },
                              WaitMs);
    }
    bool connected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    void send(const QByteArray& frame) { socket.sendBinaryMessage(frame); }
    // The next frame from the service, decoded.
    std::optional<ServiceFrame::ToClient> next()
    {
        if (!QTest::qWaitFor([this] { return !frames.isEmpty() || !connected(); }, WaitMs) ||
            frames.isEmpty())
            return std::nullopt;
        return ServiceFrame::decodeToClient(frames.takeFirst());
    }
    // Answers whether the service answered a listing: everything sent before has been handled.
    bool probe()
    {
        frames.clear();
        send(ServiceFrame::encode(ServiceFrame::ListRooms{777, Game, {}, 10, 0}));
        for (int i = 0; i < 100; ++i) {
            const auto f = next();
            if (!f)
                return false;
            if (const auto* l = std::get_if<ServiceFrame::Listed>(&*f); l && l->request == 777)
                return true;
            if (const auto* l = std::get_if<ServiceFrame::Failed>(&*f); l && l->request == 777)
                return true; // not signed in, but answered
        }
        return false;
    }

    QWebSocket socket;
    QList<QByteArray> frames;
};

// A client of the game's own, over a WebSocket, recording one room's messages.
struct WsUser
{
    WsUser(quint16 port, const QString& name)
        : client(std::make_unique<WebSocketTransport>(
              QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port))))
    {
        client.signIn(QString::fromLatin1(ServiceDefaults::GameId), QStringLiteral("public"),
                      {{QStringLiteral("userId"), name}},
                      [this](const QString& u, const QString&) { id = u; });
        (void)QTest::qWaitFor([this] { return !id.isEmpty(); }, WaitMs); // tests check id
    }
    bool enter(const QString& roomId)
    {
        client.createOrJoinRoom(roomId, Game, true, {}, {{QStringLiteral("nick"), id}},
                                [this](std::unique_ptr<RoomConnection> c, const QString&) {
                                    // In the answer: the room's first messages follow it at once.
                                    for (const QString& type :
                                         RoomMessages::types(RoomMessages::Room::Game,
                                                             RoomMessages::Direction::FromRoom))
                                        c->addHandler(type, [this, type](const QVariantList& v) {
                                            got.push_back({type, v});
                                        });
                                    room = std::move(c);
                                });
        return QTest::qWaitFor([this] { return room != nullptr; }, WaitMs);
    }
    QStringList types()
    {
        QStringList out;
        for (const Received& r : std::exchange(got, {}))
            out << r.type;
        return out;
    }

    ServiceClient client;
    QString id;
    std::unique_ptr<RoomConnection> room;
    std::vector<Received> got;
};

// The port a started torvane-rooms says it listens on, once it has said so; 0 when it says
// nothing of the kind. `said` keeps what it printed, for the failure's message.
inline quint16 listeningPort(QProcess& rooms, QByteArray& said)
{
    (void)QTest::qWaitFor(
        [&] {
            rooms.waitForReadyRead(50);
            said += rooms.readAllStandardOutput();
            return said.contains('\n');
        },
        10000);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"))
            .match(QString::fromUtf8(said));
    return m.hasMatch() ? quint16(m.captured(1).toUInt()) : 0;
}

} // namespace rooms_test
