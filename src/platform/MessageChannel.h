#pragma once
#include <QMetaType>
#include <QObject>
#include <QString>

#include <memory>

class ChannelReceiver;

// The sending end of a one-way channel from a background worker to the thread of a receiver. A
// cheap handle that any thread may copy and send through; a text sent arrives as the receiver's
// message() signal on the receiver's own thread, in the order sent, and not at all once the
// receiver has gone.
class MessageChannel
{
public:
    MessageChannel() = default;

    // Whether the receiver still exists (it may go at any moment after the answer).
    bool isOpen() const;
    // Queues the text for the receiver; false when there is no receiver any more.
    bool send(const QString& text) const;

private:
    friend class ChannelReceiver;
    struct Link;
    std::shared_ptr<Link> m_link;
};

Q_DECLARE_METATYPE(MessageChannel)

// The receiving end: lives on the launcher's thread and hands out the channel that workers send
// through. Destroying it closes the channel; texts still queued for it are dropped.
class ChannelReceiver : public QObject
{
    Q_OBJECT

public:
    explicit ChannelReceiver(QObject* parent = nullptr);
    ~ChannelReceiver() override;

    MessageChannel channel() const;

Q_SIGNALS:
    void message(const QString& text);

private:
    MessageChannel m_channel;
};
