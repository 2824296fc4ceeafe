#pragma once
#include "rooms/Mailbox.h"
#include "rooms/Waker.h"

#include <QByteArray>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

class QTimer;
class QWebSocket;

// What one link has queued to its client and the client has not taken yet: the frames still on
// their way to the link's thread, and what its socket has not written. Either thread reads it.
struct LinkBacklog
{
    std::atomic<qint64> queued{0};
    std::atomic<qint64> buffered{0};
    qint64 total() const { return queued.load() + buffered.load(); }
};

// What a link's thread tells the service's thread of it, in the order it happened.
struct LinkEvent
{
    enum Kind
    {
        Frame,
        Alive,
        Closed
    };
    quint64 link = 0;
    Kind kind = Frame;
    QByteArray frame;
};

// One of the service's I/O threads: the WebSockets handed to it are read, written, pinged and
// closed there, so that the kernel's and the framing's work on them is spread over several
// cores while the service itself stays on its own thread. The service's thread only queues to
// it; what a socket reads comes back through `deliver`, called on this thread.
class SocketThread
{
public:
    using Deliver = std::function<void(LinkEvent)>;
    SocketThread(Deliver deliver, qint64 pingMs);
    // Closes the sockets it still has, then ends the thread and waits for it.
    ~SocketThread();
    SocketThread(const SocketThread&) = delete;
    SocketThread& operator=(const SocketThread&) = delete;

    QThread* thread() { return &m_thread; }
    // The socket must have been moved to thread() already; nothing else touches it afterwards.
    void adopt(quint64 link, QWebSocket* socket, std::shared_ptr<LinkBacklog> backlog);
    // The frame's bytes are counted into the link's backlog by the caller. The thread is not
    // woken for it: when this answers true, the caller must wake() it, at the latest once it has
    // queued what it sends together, so that a broadcast costs the thread one wake.
    [[nodiscard]] bool send(quint64 link, const QByteArray& frame);
    void wake() { m_home->wake(); }
    // Closes the link; its Closed still comes, once its socket is gone.
    void close(quint64 link);
    void setPingInterval(qint64 ms);

private:
    // A socket as its thread sees it; only that thread touches it. The socket's signals may come
    // before its Adopt does, and find it through their connections.
    struct Socket
    {
        quint64 link = 0;
        QWebSocket* socket = nullptr;
        std::shared_ptr<LinkBacklog> backlog;
        bool closing = false;
        bool gone = false; // the socket is deleted, or about to be
    };
    struct Command
    {
        enum Kind
        {
            Adopt,
            Send,
            Close,
            Pings, // every `link` ms; 0 stops them
            Stop
        };
        quint64 link = 0;
        Kind kind = Send;
        QByteArray frame;
        std::shared_ptr<Socket> socket; // an Adopt's
    };
    void post(Command command);
    // On the thread:
    void takeCommands();
    void take(const std::shared_ptr<Socket>& s);
    void write(quint64 link, const QByteArray& frame);
    void shut(quint64 link);
    void gone(Socket& s);
    void pingAll();
    void stop();

    Deliver m_deliver;
    QThread m_thread;
    // Lives on the thread: the context of its work, woken for its commands.
    std::unique_ptr<Waker> m_home;
    QThread* m_owner; // the thread the home goes back to
    QTimer* m_pings;  // a child of m_home
    Mailbox<Command> m_commands;
    std::unordered_map<quint64, std::shared_ptr<Socket>> m_sockets; // the thread's own
    // Set last on the thread, and read once it has ended: what it did is then seen by whoever
    // destroys this, also by a thread checker, which cannot see into Qt's wait for a thread.
    std::mutex m_endLock;
    bool m_ended = false;
};
