#pragma once
#include <QAbstractSocket>
#include <QHash>
#include <QHostAddress>
#include <QObject>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;
class QTimer;
class ServiceEndpoint;
class SocketThread;
class Waker;
struct LinkEvent;
template <typename T>
class Mailbox;

// The room service's WebSocket side: one binary frame a message, each WebSocket one client link.
// A frame above the cap, or a text frame, ends its connection. Every link is pinged now and then;
// its pongs tell the service that a quiet link is still alive. Sockets are accepted and handshake
// on the service's thread; with I/O threads, each link then lives on one of them, and the
// service's thread hears its frames in order, in batches.
class RoomsServer : public QObject
{
    Q_OBJECT

public:
    RoomsServer(ServiceEndpoint* service, qint64 frameCap, QObject* parent = nullptr);
    ~RoomsServer() override;

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const;
    QString errorString() const;
    int linkCount() const { return int(m_links.size() + m_remote.size()); }
    // Threads that the links are spread over; 0 keeps them on the service's thread. Set before
    // the first link comes.
    void setIoThreads(int threads);
    // How often every link is pinged; 0 pings none.
    void setPingInterval(qint64 ms);
    // How long a socket may take over its WebSocket handshake before it is closed.
    void setHandshakeTimeout(qint64 ms);
    // Near the process's descriptor limit (or on another failure to accept), the server stops
    // accepting for this long, then tries again, and goes on serving the links it has meanwhile.
    void setAcceptPause(qint64 ms) { m_acceptPauseMs = ms; }
    bool acceptPaused() const { return m_paused; }
    // Sockets open, handshaking or linked.
    int socketCount() const { return m_sockets; }

private:
    class Link;
    class RemoteLink;
    void accept();
    void handOver(QWebSocket* socket);
    void takeEvents();
    void wakeLater(SocketThread* thread);
    static QString peerKey(const QHostAddress& address, quint16 port);
    void acceptTcp();
    void acceptFailed(QAbstractSocket::SocketError error);
    void pause(const char* why);
    void tryResume();
    void drop(QWebSocket* socket);
    void pingAll();

    ServiceEndpoint* m_service;
    qint64 m_frameCap;
    QWebSocketServer* m_server;
    QTcpServer* m_tcp;
    QTimer* m_pings;
    std::map<QWebSocket*, std::unique_ptr<Link>> m_links;
    qint64 m_pingMs = 0;
    std::vector<std::unique_ptr<SocketThread>> m_threads;
    std::vector<int> m_threadLinks; // links on each thread
    // The links on I/O threads, by an id that is never used again: mail for a link that has gone
    // finds nothing.
    std::unordered_map<quint64, std::unique_ptr<RemoteLink>> m_remote;
    quint64 m_nextLink = 0;
    std::unique_ptr<Mailbox<LinkEvent>> m_events; // from the I/O threads
    Waker* m_eventsCame = nullptr;
    // I/O threads with frames queued and not yet woken for them: they are woken once the
    // service's thread has done what it is doing, one wake for all it sent meanwhile.
    std::vector<SocketThread*> m_unwoken;
    Waker* m_wakeThreads = nullptr;
    qint64 m_acceptPauseMs = 250;
    bool m_paused = false; // logged once a run of pauses
    int m_sockets = 0;
    // Sockets accepted and not yet links, by their peer's address and port.
    QHash<QString, QTcpSocket*> m_handshaking;
    qint64 m_handshakeMs = 5000;
    int m_socketBudget = 0; // what the descriptor limit leaves for sockets
};
