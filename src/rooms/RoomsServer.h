#pragma once
#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>
#include <QSet>

#include <map>
#include <memory>

class QTcpServer;
class QWebSocket;
class QWebSocketServer;
class QTimer;
class ServiceEndpoint;

// The room service's WebSocket side: one binary frame a message, each WebSocket one client link.
// A frame above the cap, or a text frame, ends its connection. Every link is pinged now and then;
// its pongs tell the service that a quiet link is still alive.
class RoomsServer : public QObject
{
    Q_OBJECT

public:
    RoomsServer(ServiceEndpoint* service, qint64 frameCap, QObject* parent = nullptr);
    ~RoomsServer() override;

    bool listen(const QHostAddress& address, quint16 port);
    quint16 port() const;
    QString errorString() const;
    int linkCount() const { return int(m_links.size()); }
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
    void accept();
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
    qint64 m_acceptPauseMs = 250;
    bool m_paused = false; // logged once a run of pauses
    int m_sockets = 0;
    // Sockets accepted and not yet links, by their peer's address and port.
    QSet<QString> m_handshaking;
    qint64 m_handshakeMs = 5000;
    int m_socketBudget = 0; // what the descriptor limit leaves for sockets
};
