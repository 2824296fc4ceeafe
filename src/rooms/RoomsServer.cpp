#include "rooms/RoomsServer.h"

#include "platform/ServiceEndpoint.h"
#include "rooms/RoomLog.h"
#include "rooms/RoomsSettings.h"

#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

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
      m_pings(new QTimer(this))
{
    connect(m_server, &QWebSocketServer::newConnection, this, &RoomsServer::accept);
    connect(m_server, &QWebSocketServer::acceptError, this, &RoomsServer::acceptFailed);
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
    m_server->setHandshakeTimeout(int(std::clamp<qint64>(ms, 1, 24 * 3600 * 1000)));
}

void RoomsServer::acceptFailed(QAbstractSocket::SocketError error)
{
    // Accepting again at once would fail again at once, and spin: the server waits a moment,
    // while the links it has go on, and those that never signed in time out and give their
    // descriptors back.
    m_server->pauseAccepting();
    ++m_failedAccepts;
    if (!m_paused)
        qCWarning(lcRooms,
                  "cannot accept a connection (error %d: %s): accepting paused, tried again every "
                  "%lld ms until it works",
                  int(error), qPrintable(m_server->errorString()), qlonglong(m_acceptPauseMs));
    m_paused = true;
    QTimer::singleShot(int(std::max<qint64>(m_acceptPauseMs, 1)), this,
                       [this] { m_server->resumeAccepting(); });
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
    return m_server->listen(address, port);
}

quint16 RoomsServer::port() const
{
    return m_server->serverPort();
}

QString RoomsServer::errorString() const
{
    return m_server->errorString();
}

void RoomsServer::accept()
{
    if (m_paused) {
        qCInfo(lcRooms, "accepting connections again, after %d pauses", m_failedAccepts);
        m_paused = false;
        m_failedAccepts = 0;
    }
    while (QWebSocket* socket = m_server->nextPendingConnection()) {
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
