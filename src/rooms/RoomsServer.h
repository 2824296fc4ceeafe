#pragma once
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

private:
    class Link;
    void accept();
    void drop(QWebSocket* socket);
    void pingAll();

    ServiceEndpoint* m_service;
    qint64 m_frameCap;
    QWebSocketServer* m_server;
    QTimer* m_pings;
    std::map<QWebSocket*, std::unique_ptr<Link>> m_links;
};
