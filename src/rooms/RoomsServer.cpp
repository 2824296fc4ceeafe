#include "rooms/RoomsServer.h"

#include "platform/ServiceEndpoint.h"
#include "rooms/RoomLog.h"
#include "rooms/RoomsSettings.h"
#include "rooms/SocketThread.h"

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

// The service's side of a link that lives on an I/O thread: what it is told goes to that thread
// in the order told, and its backlog counts the frames still on their way there.
class RoomsServer::RemoteLink : public PeerLink
{
public:
    RemoteLink(RoomsServer* server, quint64 id, size_t thread, SocketThread* io,
               std::shared_ptr<LinkBacklog> backlog)
        : m_server(server), m_id(id), m_thread(thread), m_io(io), m_backlog(std::move(backlog))
    {}
    void sendFrame(const QByteArray& frame) override
    {
        if (!m_open)
            return;
        m_backlog->queued += frame.size();
        if (m_io->send(m_id, frame))
            m_server->wakeLater(m_io);
    }
    qint64 pendingBytes() const override { return m_backlog->total(); }
    void closeLink() override
    {
        if (!m_open)
            return;
        m_open = false;
        m_io->close(m_id);
    }
    bool open() const { return m_open; }
    size_t thread() const { return m_thread; }

private:
    RoomsServer* m_server;
    quint64 m_id;
    size_t m_thread;
    SocketThread* m_io;
    std::shared_ptr<LinkBacklog> m_backlog;
    bool m_open = true;
};

RoomsServer::RoomsServer(ServiceEndpoint* service, qint64 frameCap, QObject* parent)
    : QObject(parent), m_service(service), m_frameCap(frameCap),
      m_server(new QWebSocketServer(QStringLiteral("torvane-rooms"),
                                    QWebSocketServer::NonSecureMode, this)),
      m_tcp(new QTcpServer(this)), m_pings(new QTimer(this)),
      m_events(std::make_unique<Mailbox<LinkEvent>>()), m_socketBudget(socketBudget())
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
    m_pingMs = ms;
    for (const auto& thread : m_threads)
        thread->setPingInterval(ms);
    if (ms > 0)
        m_pings->start(int(std::min<qint64>(ms, 24 * 3600 * 1000)));
    else
        m_pings->stop();
}

void RoomsServer::setIoThreads(int threads)
{
    if (!m_threads.empty() || !m_remote.empty() || !m_links.empty())
        return;
    // More threads than this would only contend for the service's thread.
    threads = std::clamp(threads, 0, 64);
    if (threads > 0) {
        m_eventsCame = new Waker([this] { takeEvents(); });
        m_eventsCame->setParent(this);
        m_wakeThreads = new Waker([this] {
            for (SocketThread* thread : std::exchange(m_unwoken, {}))
                thread->wake();
        });
        m_wakeThreads->setParent(this);
    }
    for (int i = 0; i < threads; ++i)
        m_threads.push_back(std::make_unique<SocketThread>(
            [this](LinkEvent event) {
                // One wake for what the threads send together.
                if (m_events->put(std::move(event)))
                    m_eventsCame->wake();
            },
            m_pingMs));
    m_threadLinks.assign(m_threads.size(), 0);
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
        // The socket is only looked at while it is still here, handshaking: a link may have
        // gone to another thread by the time these come.
        const QString key = peerKey(socket->peerAddress(), socket->peerPort());
        m_handshaking.insert(key, socket);
        connect(socket, &QObject::destroyed, this, [this, key, socket] {
            if (m_handshaking.value(key) == socket)
                m_handshaking.remove(key);
        });
        QTimer::singleShot(int(m_handshakeMs), this, [this, socket, key] {
            if (m_handshaking.value(key) == socket) {
                m_handshaking.remove(key);
                socket->abort();
            }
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
    for (const auto& [id, link] : m_remote)
        if (link->open())
            m_service->peerClosed(link.get());
    // Each thread closes its sockets and is waited for; what they still sent is not taken.
    m_threads.clear();
    m_remote.clear();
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
        // The WebSocket does not own the TCP socket it was made from: it does from now on, so
        // that the two are deleted together and go to a thread together.
        QTcpSocket* tcp = m_handshaking.take(peerKey(socket->peerAddress(), socket->peerPort()));
        if (tcp)
            tcp->setParent(socket);
        socket->setMaxAllowedIncomingFrameSize(quint64(m_frameCap));
        socket->setMaxAllowedIncomingMessageSize(quint64(m_frameCap));
        if (tcp && !m_threads.empty()) {
            handOver(socket);
            continue;
        }
        socket->setParent(this);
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

void RoomsServer::handOver(QWebSocket* socket)
{
    const size_t thread = size_t(std::min_element(m_threadLinks.begin(), m_threadLinks.end()) -
                                 m_threadLinks.begin());
    ++m_threadLinks[thread];
    SocketThread* io = m_threads[thread].get();
    const quint64 id = ++m_nextLink;
    auto backlog = std::make_shared<LinkBacklog>();
    auto link = std::make_unique<RemoteLink>(this, id, thread, io, backlog);
    RemoteLink* raw = link.get();
    m_remote.emplace(id, std::move(link));
    socket->setParent(nullptr);
    io->adopt(id, socket, std::move(backlog));
    // What the service sends it at once is queued behind the socket itself.
    m_service->peerOpened(raw);
}

void RoomsServer::wakeLater(SocketThread* thread)
{
    if (std::find(m_unwoken.begin(), m_unwoken.end(), thread) != m_unwoken.end())
        return;
    m_unwoken.push_back(thread);
    if (m_unwoken.size() == 1)
        m_wakeThreads->wake();
}

void RoomsServer::takeEvents()
{
    for (LinkEvent& event : m_events->take()) {
        const auto it = m_remote.find(event.link);
        if (it == m_remote.end())
            continue;
        RemoteLink* link = it->second.get();
        switch (event.kind) {
        case LinkEvent::Frame:
            if (link->open())
                m_service->peerFrame(link, event.frame);
            break;
        case LinkEvent::Alive:
            if (link->open())
                m_service->peerAlive(link);
            break;
        case LinkEvent::Closed: {
            const std::unique_ptr<RemoteLink> gone = std::move(it->second);
            m_remote.erase(it);
            --m_threadLinks[gone->thread()];
            if (gone->open())
                m_service->peerClosed(gone.get());
            break;
        }
        }
    }
}
