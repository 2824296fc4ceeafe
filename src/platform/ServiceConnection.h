#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

// One connection to a room of the multiplayer service: typed messages out, and whether the link
// is up. Message values are QString, qint32, bool or QByteArray, in order.
class ServiceConnection
{
public:
    virtual ~ServiceConnection() = default;
    virtual bool isConnected() const = 0;
    virtual void send(const QString& type, const QVariantList& values) = 0;
};
