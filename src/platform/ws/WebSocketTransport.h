#pragma once
#include "platform/ServiceTransport.h"

#include <QObject>
#include <QUrl>

class QWebSocket;

// The link to a room service over a WebSocket: one binary frame a service frame.
class WebSocketTransport : public QObject, public ServiceTransport
{
    Q_OBJECT

public:
    // Frames from the service above the cap end the link.
    explicit WebSocketTransport(const QUrl& address, qint64 frameCap = 16 * 1024 * 1024,
                                QObject* parent = nullptr);
    ~WebSocketTransport() override;

    void open(Events events) override;
    void sendFrame(const QByteArray& frame) override;
    void close() override;
    Loss lastLoss() const override { return m_loss; }
    QString address() const override { return m_address.toString(); }

private:
    void lose();

    QUrl m_address;
    qint64 m_frameCap;
    QWebSocket* m_socket = nullptr;
    Events m_events;
    bool m_open = false;
    Loss m_loss = Loss::Dropped;
};
