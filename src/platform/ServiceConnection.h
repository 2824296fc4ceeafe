#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>

// One connection to a room of the multiplayer service: typed messages out and in, and whether the
// link is up. Message values are QString, qint32, bool or QByteArray, in order. A connection that
// only sends (a test's recorder) keeps the default handlers, which hear nothing.
class ServiceConnection
{
public:
    using Handler = std::function<void(const QVariantList& values)>;

    virtual ~ServiceConnection() = default;
    virtual bool isConnected() const = 0;
    virtual void send(const QString& type, const QVariantList& values) = 0;

    // One handler a message type; a second one for the same type takes the first one's place.
    virtual void addHandler(const QString&, Handler) {}
    virtual void removeHandler(const QString&) {}
    // Runs once when the service or the link ends the connection (not after disconnect()).
    virtual void setDisconnectHandler(std::function<void()>) {}
    virtual void removeDisconnectHandler() {}
    // Leaves the room; nothing runs on this connection after it.
    virtual void disconnect() {}
};
