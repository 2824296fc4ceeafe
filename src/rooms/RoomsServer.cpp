#include "rooms/RoomsServer.h"

#include "platform/ServiceEndpoint.h"
#include "rooms/RoomLog.h"
#include "rooms/RoomsSettings.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <memory>

#include <sys/resource.h>

namespace {

// Descriptors kept for what is not a client: the log, the store and its journal, the event loop.
constexpr int ReservedDescriptors = 16;

int socketBudget()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1 << 20;
    return std::max(1, int(std::min<rlim_t>(limit.rlim_cur, 1 << 20)) - ReservedDescriptors);
}

} // namespace

class RoomsServer::Link : public PeerLink
{
public:
    explicit Link(QWebSocket* socket) : m_socket(socket) {}
    void sendFrame(const QByteArray& frame) override
    {
        if (m_open)
            m_socket->sendBinaryMessage(frame);
    }
    qint64 pendingBytes() const override { return m_socket->bytesToWrite(); }
    void closeLink() override
    {
        if (!m_open)
            return;
        m_open = false;
        // The close may end the link at once, and this object with it: only the socket, which
        // is deleted later, is touched after it.
        QWebSocket* socket = m_socket;
        socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
        // A client that reads nothing would not answer the close either.
        QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
    }
    bool open() const { return m_open; }
    void ping()
    {
        if (m_open)
            m_socket->ping();
    }

private:
    QWebSocket* m_socket;
    bool m_open = true;
};

RoomsServer::RoomsServer(ServiceEndpoint* service, qint64 frameCap, QObject* parent)
    : QObject(parent), m_service(service), m_frameCap(frameCap),
      m_server(new QWebSocketServer(QStringLiteral("torvane-rooms"),
                                    QWebSocketServer::NonSecureMode, this)),
      m_tcp(new QTcpServer(this)), m_pings(new QTimer(this)), m_socketBudget(socketBudget())
{
    // The server accepts the sockets itself, and hands them to the WebSocket side for their
    // handshake: only so does it know how many descriptors its clients hold. At the limit the
    // accept would fail at once, again and again, and no one could sign in.
    connect(m_tcp, &QTcpServer::newConnection, this, &RoomsServer::acceptTcp);
    connect(m_tcp, &QTcpServer::acceptError, this, &RoomsServer::acceptFailed);
    connect(m_server, &QWebSocketServer::newConnection, this, &RoomsServer::accept);
    connect(m_pings, &QTimer::timeout, this, &RoomsServer::pingAll);
    setPingInterval(RoomsSettings().pingIntervalMs);
}

void RoomsServer::setPingInterval(qint64 ms)
{
    if (ms > 0)
        m_pings->start(int(std::min<qint64>(ms, 24 * 3600 * 1000)));
    else
        m_pings->stop();
}

void RoomsServer::setHandshakeTimeout(qint64 ms)
{
    m_handshakeMs = std::clamp<qint64>(ms, 1, 24 * 3600 * 1000);
    m_server->setHandshakeTimeout(int(m_handshakeMs));
}

QString RoomsServer::peerKey(const QHostAddress& address, quint16 port)
{
    return QStringLiteral("%1/%2").arg(address.toString()).arg(port);
}

void RoomsServer::acceptTcp()
{
    while (QTcpSocket* socket = m_tcp->nextPendingConnection()) {
        ++m_sockets;
        // A year's frames are small and come in twos ("pldone", then the "turn"): held back
        // until the first is acknowledged, the second would wait out the client's delayed
        // acknowledgement, some 40 ms.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Counted out once, when its descriptor is closed or at the latest when it is deleted.
        auto counted = std::make_shared<bool>(true);
        const auto out = [this, counted] {
            if (std::exchange(*counted, false))
                --m_sockets;
        };
        connect(socket, &QAbstractSocket::disconnected, this, out);
        connect(socket, &QObject::destroyed, this, out);
        // A socket that never sends its handshake (the WebSocket side waits for its first bytes
        // before it counts) holds a descriptor for nothing: it is closed when its time is up,
        // unless it has become a link by then.
        const QString key = peerKey(socket->peerAddress(), socket->peerPort());
        m_handshaking.insert(key);
        connect(socket, &QObject::destroyed, this, [this, key] { m_handshaking.remove(key); });
        QTimer::singleShot(int(m_handshakeMs), socket, [this, socket, key] {
            if (m_handshaking.remove(key))
                socket->abort();
        });
        m_server->handleConnection(socket);
    }
    if (m_sockets >= m_socketBudget)
        pause("out of descriptors");
}

void RoomsServer::acceptFailed(QAbstractSocket::SocketError error)
{
    (void)error;
    pause(qPrintable(m_tcp->errorString()));
}

void RoomsServer::pause(const char* why)
{
    // Accepting again at once would fail again at once, and spin: the server waits a moment,
    // while the links it has go on, and those that never sign in time out and give their
    // descriptors back.
    m_tcp->pauseAccepting();
    if (!m_paused)
        qCWarning(lcRooms,
                  "cannot accept more connections (%s, %d sockets open): accepting paused, tried "
                  "again every %lld ms",
                  why, m_sockets, qlonglong(m_acceptPauseMs));
    m_paused = true;
    QTimer::singleShot(int(std::max<qint64>(m_acceptPauseMs, 1)), this, &RoomsServer::tryResume);
}

void RoomsServer::tryResume()
{
    if (m_sockets >= m_socketBudget) {
        QTimer::singleShot(int(std::max<qint64>(m_acceptPauseMs, 1)), this,
                           &RoomsServer::tryResume);
        return;
    }
    if (m_paused)
        qCInfo(lcRooms, "accepting connections again (%d sockets open)", m_sockets);
    m_paused = false;
    m_tcp->resumeAccepting();
}

void RoomsServer::pingAll()
{
    for (const auto& [socket, link] : m_links)
        link->ping();
}

RoomsServer::~RoomsServer()
{
    for (auto& [socket, link] : m_links) {
        socket->disconnect(this);
        if (link->open())
            m_service->peerClosed(link.get());
        socket->abort();
        socket->deleteLater();
    }
    m_links.clear();
}

bool RoomsServer::listen(const QHostAddress& address, quint16 port)
{
    return m_tcp->listen(address, port);
}

quint16 RoomsServer::port() const
{
    return m_tcp->serverPort();
}

QString RoomsServer::errorString() const
{
    return m_tcp->errorString();
}

void RoomsServer::accept()
{
    while (QWebSocket* socket = m_server->nextPendingConnection()) {
        m_handshaking.remove(peerKey(socket->peerAddress(), socket->peerPort()));
        socket->setParent(this);
        socket->setMaxAllowedIncomingFrameSize(quint64(m_frameCap));
        socket->setMaxAllowedIncomingMessageSize(quint64(m_frameCap));
        auto link = std::make_unique<Link>(socket);
        Link* raw = link.get();
        m_links[socket] = std::move(link);
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, raw](const QByteArray& frame) {
                    if (raw->open())
                        m_service->peerFrame(raw, frame);
                });
        connect(socket, &QWebSocket::pong, this, [this, raw](quint64, const QByteArray&) {
            if (raw->open())
                m_service->peerAlive(raw);
        });
        connect(socket, &QWebSocket::textMessageReceived, this, [](const QString& text) {
            qCWarning(lcRooms, "dropped a text frame of %lld characters", qlonglong(text.size()));
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { drop(socket); });
        m_service->peerOpened(raw);
    }
}

void RoomsServer::drop(QWebSocket* socket)
{
    const auto it = m_links.find(socket);
    if (it == m_links.end())
        return;
    std::unique_ptr<Link> link = std::move(it->second);
    m_links.erase(it);
    socket->disconnect(this);
    if (link->open())
        m_service->peerClosed(link.get());
    socket->abort();
    socket->deleteLater();
}
