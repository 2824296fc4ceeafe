#pragma once
#include "platform/ServiceConnection.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <functional>

class ServiceClient;

// One connection to a room of the room service, handed out by ServiceClient when a join
// succeeds. Its handlers run on the interface thread, one message at a time, in arrival order;
// a handler may remove itself or any other handler, disconnect, or destroy the connection. Once
// the connection is lost or disconnected, sending does nothing and no handler runs any more.
// Destroying a connected connection disconnects it.
class RoomConnection : public ServiceConnection
{
public:
    ~RoomConnection() override;
    RoomConnection(const RoomConnection&) = delete;
    RoomConnection& operator=(const RoomConnection&) = delete;

    QString roomId() const { return m_roomId; }
    bool isConnected() const override { return m_connected; }
    // Values are QString, qint32, bool or QByteArray; a message with any other value is not sent.
    void send(const QString& type, const QVariantList& values) override;

    void addHandler(const QString& type, Handler handler) override;
    void removeHandler(const QString& type) override;
    void setDisconnectHandler(std::function<void()> handler) override;
    void removeDisconnectHandler() override;
    void disconnect() override;

private:
    friend class ServiceClient;
    RoomConnection(ServiceClient* client, qint32 id, const QString& roomId);
    void deliver(const QString& type, const QVariantList& values);
    void lose();

    QPointer<ServiceClient> m_client;
    qint32 m_id = 0;
    QString m_roomId;
    bool m_connected = true;
    QHash<QString, Handler> m_handlers;
    std::function<void()> m_onDisconnect;
};
