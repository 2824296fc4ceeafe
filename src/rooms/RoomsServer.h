#pragma once
#include <QAbstractSocket>
#include <QHostAddress>
#include <QObject>

#include <map>
#include <memory>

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
    // Out of descriptors (or another failure to accept), the server stops accepting for this
    // long, then tries again, and goes on serving the links it has meanwhile.
    void setAcceptPause(qint64 ms) { m_acceptPauseMs = ms; }
    bool acceptPaused() const { return m_paused; }

private:
    class Link;
    void accept();
    void acceptFailed(QAbstractSocket::SocketError error);
    void drop(QWebSocket* socket);
    void pingAll();

    ServiceEndpoint* m_service;
    qint64 m_frameCap;
    QWebSocketServer* m_server;
    QTimer* m_pings;
    std::map<QWebSocket*, std::unique_ptr<Link>> m_links;
    qint64 m_acceptPauseMs = 250;
    bool m_paused = false;   // since the last failure to accept; logged once
    int m_failedAccepts = 0; // the pauses of one run
};
