#include "platform/MessageChannel.h"

#include <QMetaObject>

#include <mutex>

struct MessageChannel::Link
{
    std::mutex mutex;
    ChannelReceiver* receiver = nullptr; // null once the receiver has gone
};

bool MessageChannel::isOpen() const
{
    if (!m_link)
        return false;
    const std::lock_guard lock(m_link->mutex);
    return m_link->receiver != nullptr;
}

bool MessageChannel::send(const QString& text) const
{
    if (!m_link)
        return false;
    // The receiver cannot be destroyed while the lock is held, and a queued call to an object
    // that is destroyed before it runs is dropped with it.
    const std::lock_guard lock(m_link->mutex);
    ChannelReceiver* receiver = m_link->receiver;
    if (receiver == nullptr)
        return false;
    QMetaObject::invokeMethod(
        receiver, [receiver, text] { Q_EMIT receiver->message(text); }, Qt::QueuedConnection);
    return true;
}

ChannelReceiver::ChannelReceiver(QObject* parent) : QObject(parent)
{
    m_channel.m_link = std::make_shared<MessageChannel::Link>();
    m_channel.m_link->receiver = this;
}

ChannelReceiver::~ChannelReceiver()
{
    const std::lock_guard lock(m_channel.m_link->mutex);
    m_channel.m_link->receiver = nullptr;
}

MessageChannel ChannelReceiver::channel() const
{
    return m_channel;
}
