#include "rooms/SocketThread.h"

#include "rooms/RoomLog.h"

#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <vector>

namespace {

// Held by adopt() while it sets a socket up; the socket's handlers on its thread take it first,
// before they read even their own captures. Only so does a thread checker see that what adopt()
// wrote comes before them: Qt's own hand-over of the socket to the thread is out of its sight.
std::mutex g_handOver;

void handedOver()
{
    std::lock_guard handed(g_handOver);
}

} // namespace

SocketThread::SocketThread(Deliver deliver, qint64 pingMs)
    : m_deliver(std::move(deliver)), m_home(std::make_unique<Waker>([this] { takeCommands(); })),
      m_owner(QThread::currentThread()), m_pings(new QTimer(m_home.get()))
{
    m_thread.setObjectName(QStringLiteral("rooms-io"));
    QObject::connect(m_pings, &QTimer::timeout, m_home.get(), [this] { pingAll(); });
    m_home->moveToThread(&m_thread);
    m_thread.start();
    setPingInterval(pingMs);
}

SocketThread::~SocketThread()
{
    Command c;
    c.kind = Command::Stop;
    // Woken whatever the box held: frames queued before may not have had their wake yet.
    m_commands.put(std::move(c));
    m_home->wake();
    m_thread.wait();
    std::lock_guard lock(m_endLock);
    Q_ASSERT(m_ended);
}

void SocketThread::post(Command command)
{
    if (m_commands.put(std::move(command)))
        m_home->wake();
}

void SocketThread::adopt(quint64 link, QWebSocket* socket, std::shared_ptr<LinkBacklog> backlog)
{
    std::lock_guard handing(g_handOver);
    auto s = std::make_shared<Socket>();
    s->link = link;
    s->socket = socket;
    s->backlog = std::move(backlog);
    // Connected before the move: once on the thread, the socket may read a frame before its
    // Adopt is taken, and the frame must not go to no one.
    QObject* home = m_home.get();
    Socket* raw = s.get(); // the connections go before the Socket does
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, home,
                     [this, raw](const QByteArray& frame) {
                         handedOver();
                         // What a link sends after the service closed it is dropped here already.
                         if (!raw->closing)
                             m_deliver({raw->link, LinkEvent::Frame, frame});
                     });
    QObject::connect(socket, &QWebSocket::pong, home, [this, raw](quint64, const QByteArray&) {
        handedOver();
        if (!raw->closing)
            m_deliver({raw->link, LinkEvent::Alive, {}});
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, home, [](const QString& text) {
        qCWarning(lcRooms, "dropped a text frame of %lld characters", qlonglong(text.size()));
    });
    QObject::connect(socket, &QWebSocket::bytesWritten, home, [this, raw](qint64) {
        handedOver();
        raw->backlog->buffered = raw->socket->bytesToWrite();
    });
    QObject::connect(socket, &QWebSocket::disconnected, home, [this, raw] {
        handedOver();
        gone(*raw);
    });
    socket->moveToThread(&m_thread);
    Command c;
    c.link = link;
    c.kind = Command::Adopt;
    c.socket = std::move(s);
    post(std::move(c));
}

bool SocketThread::send(quint64 link, const QByteArray& frame)
{
    Command c;
    c.link = link;
    c.kind = Command::Send;
    c.frame = frame;
    return m_commands.put(std::move(c));
}

void SocketThread::close(quint64 link)
{
    Command c;
    c.link = link;
    c.kind = Command::Close;
    post(std::move(c));
}

void SocketThread::setPingInterval(qint64 ms)
{
    Command c;
    c.link = quint64(std::clamp<qint64>(ms, 0, 24 * 3600 * 1000));
    c.kind = Command::Pings;
    post(std::move(c));
}

void SocketThread::takeCommands()
{
    for (Command& c : m_commands.take()) {
        switch (c.kind) {
        case Command::Adopt:
            take(c.socket);
            break;
        case Command::Send:
            write(c.link, c.frame);
            break;
        case Command::Close:
            shut(c.link);
            break;
        case Command::Pings:
            if (c.link > 0)
                m_pings->start(int(c.link));
            else
                m_pings->stop();
            break;
        case Command::Stop:
            stop();
            return; // nothing comes after it
        }
    }
}

void SocketThread::take(const std::shared_ptr<Socket>& s)
{
    // Until its Adopt came, a socket that went was only told of; it goes now.
    m_sockets[s->link] = s;
    if (s->gone || s->socket->state() != QAbstractSocket::ConnectedState)
        gone(*s);
}

void SocketThread::write(quint64 link, const QByteArray& frame)
{
    const auto it = m_sockets.find(link);
    if (it == m_sockets.end())
        return; // gone: its backlog no longer counts
    // Held here: a socket that fails while it writes may leave the table at once.
    const std::shared_ptr<Socket> s = it->second;
    if (!s->closing && !s->gone) {
        s->socket->sendBinaryMessage(frame);
        // Counted into the socket's buffer before it leaves the queue's count, so that the sum
        // never shows less than is waiting.
        s->backlog->buffered = s->socket->bytesToWrite();
    }
    s->backlog->queued -= frame.size();
}

void SocketThread::shut(quint64 link)
{
    const auto it = m_sockets.find(link);
    if (it == m_sockets.end() || it->second->closing || it->second->gone)
        return;
    it->second->closing = true;
    QWebSocket* socket = it->second->socket;
    // The close may end the link at once; the socket itself is deleted later.
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
    // A client that reads nothing would not answer the close either.
    QTimer::singleShot(2000, socket, [socket] { socket->abort(); });
}

void SocketThread::gone(Socket& s)
{
    if (s.gone) {
        // Told of before its Adopt came, and now taken: it leaves the table.
        m_sockets.erase(s.link);
        return;
    }
    s.gone = true;
    s.socket->disconnect(m_home.get());
    s.backlog->buffered = 0;
    s.socket->abort();
    s.socket->deleteLater();
    m_deliver({s.link, LinkEvent::Closed, {}});
    // Last: the table may hold the only reference to s.
    m_sockets.erase(s.link);
}

void SocketThread::pingAll()
{
    // A ping that fails may end its link; the socket is only deleted later.
    std::vector<QWebSocket*> open;
    open.reserve(m_sockets.size());
    for (const auto& [link, s] : m_sockets)
        if (!s->closing && !s->gone)
            open.push_back(s->socket);
    for (QWebSocket* socket : open)
        socket->ping();
}

void SocketThread::stop()
{
    // The sockets go on their own thread; the home goes back to the thread that made it, so
    // that it is not left to one that has ended.
    const auto sockets = std::exchange(m_sockets, {});
    for (const auto& [link, s] : sockets) {
        if (s->gone)
            continue;
        s->gone = true;
        s->socket->disconnect(m_home.get());
        s->socket->abort();
        delete s->socket;
    }
    m_pings->stop();
    m_home->moveToThread(m_owner);
    m_thread.quit();
    std::lock_guard lock(m_endLock);
    m_ended = true;
}
