/*
 * Carries binary frames over one QWebSocket at a time and reports to the callbacks given on
 * opening. Opening replaces any earlier link, and closing drops the callbacks without calling
 * them. Socket errors and disconnections meet in one routine, which records the kind of loss,
 * closes the link and then tells the owner.
 */
#include "platform/ws/WebSocketTransport.h"

#include "utils/OutsideText.h"

#include <QLoggingCategory>
#include <QWebSocket>

Q_LOGGING_CATEGORY(lcLink, "torvane.link")

WebSocketTransport::WebSocketTransport(const QUrl& address, qint64 frameCap, QObject* parent)
    : QObject(parent), m_address(address), m_frameCap(frameCap)
{}

WebSocketTransport::~WebSocketTransport()
{
    close();
}

void WebSocketTransport::open(Events events)
{
    // Must come before the new callbacks are stored, since closing clears them.
    close();
    m_events = std::move(events);
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket->setMaxAllowedIncomingFrameSize(quint64(m_frameCap));
    // A message may be split over several frames, so the whole is capped as well as each frame.
    m_socket->setMaxAllowedIncomingMessageSize(quint64(m_frameCap));
    // Each handler keeps its own socket's pointer, to ignore signals from one that has been
    // replaced.
    QWebSocket* socket = m_socket;
    connect(socket, &QWebSocket::connected, this, [this, socket] {
        if (socket != m_socket)
            return;
        m_open = true;
        // Called through a copy: the callback may close the link, which clears the stored one
        // while it runs.
        if (const auto opened = m_events.opened)
            opened();
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [this, socket](const QByteArray& frame) {
                if (socket == m_socket && m_open)
                    if (const auto deliver = m_events.frame)
                        deliver(frame);
            });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        if (socket == m_socket)
            lose();
    });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this, socket] {
                if (socket == m_socket)
                    lose();
            });
    socket->open(m_address);
}

void WebSocketTransport::sendFrame(const QByteArray& frame)
{
    // Nothing is queued: a frame sent before the connection stands or after its loss is dropped.
    if (m_socket && m_open)
        m_socket->sendBinaryMessage(frame);
}

void WebSocketTransport::close()
{
    if (!m_socket)
        return;
    QWebSocket* socket = std::exchange(m_socket, nullptr);
    m_open = false;
    m_events = {};
    // Disconnected before closing, so a deliberate close is not reported as a loss. Deletion is
    // deferred because this may run inside one of the socket's own signals.
    socket->disconnect(this);
    socket->close();
    socket->deleteLater();
}

void WebSocketTransport::lose()
{
    // The loss may come as an error and then as a disconnection: it is told once.
    const auto lost = m_events.lost;
    // A frame above the cap makes the socket close with "too much data" from this side.
    m_loss = m_socket && m_socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData
                 ? Loss::FrameTooBig
                 : Loss::Dropped;
    if (m_socket) {
        // The reason comes from the other side: cleaned and cut before it reaches the log.
        qCInfo(lcLink, "link to %s lost: close code %d, reason \"%s\", %s",
               qPrintable(m_address.toString()), int(m_socket->closeCode()),
               qPrintable(OutsideText::clean(m_socket->closeReason(), 123)),
               m_socket->error() == QAbstractSocket::UnknownSocketError
                   ? "no socket error"
                   : qPrintable(m_socket->errorString()));
    }
    // Closed before the owner is told, so the callback may open a new link at once without it
    // being torn down here.
    close();
    if (lost)
        lost();
}
