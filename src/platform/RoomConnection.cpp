/*
 * Holds the handlers of one room and passes messages between them and the client that has the
 * link. Sends go out through ServiceClient under the connection's id; the client brings arriving
 * messages to deliver() and a lost connection to lose(). Both disconnect() and lose() clear
 * m_connected before they call out, so nothing run inside those calls can send here.
 */
#include "platform/RoomConnection.h"

#include "platform/ServiceClient.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcService)

RoomConnection::RoomConnection(ServiceClient* client, qint32 id, const QString& roomId)
    : m_client(client), m_id(id), m_roomId(roomId)
{}

RoomConnection::~RoomConnection()
{
    // Null once the client is gone or the connection has ended; otherwise the client must drop its
    // raw pointer to this object.
    if (m_client)
        m_client->forget(m_id, m_connected);
}

void RoomConnection::send(const QString& type, const QVariantList& values)
{
    if (!m_connected || !m_client)
        return;
    if (!ServiceFrame::validValues(values)) {
        qCWarning(lcService, "message %s not sent: a value is not text, int, bool or bytes",
                  qPrintable(type));
        return;
    }
    m_client->sendFrame(ServiceFrame::Send{m_id, type, values});
}

void RoomConnection::addHandler(const QString& type, Handler handler)
{
    m_handlers.insert(type, std::move(handler));
}

void RoomConnection::removeHandler(const QString& type)
{
    m_handlers.remove(type);
}

void RoomConnection::setDisconnectHandler(std::function<void()> handler)
{
    m_onDisconnect = std::move(handler);
}

void RoomConnection::removeDisconnectHandler()
{
    m_onDisconnect = nullptr;
}

void RoomConnection::disconnect()
{
    if (!m_connected)
        return;
    m_connected = false;
    if (m_client)
        m_client->forget(m_id, true);
    m_client = nullptr;
}

void RoomConnection::deliver(const QString& type, const QVariantList& values)
{
    if (!m_connected)
        return;
    const auto it = m_handlers.constFind(type);
    if (it == m_handlers.constEnd())
        return;
    // A copy: the handler may remove itself, or destroy this connection, while it runs.
    const Handler handler = it.value();
    handler(values);
}

void RoomConnection::lose()
{
    if (!m_connected)
        return;
    m_connected = false;
    m_client = nullptr;
    if (m_onDisconnect) {
        // The copy keeps the running function alive if the handler replaces itself or destroys
        // this connection.
        const auto handler = m_onDisconnect;
        handler();
    }
}
