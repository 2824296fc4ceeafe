#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// The link between a service client and the room service: whole frames each way, in order. A
// transport calls its events on the interface thread, never from inside one of its own calls, and
// calls `lost` at most once, after which it delivers nothing.
class ServiceTransport
{
public:
    // Why the link ended, as far as this side can tell.
    enum class Loss
    {
        Dropped,    // the link broke, or the service closed it
        FrameTooBig // the service sent a frame above what this side takes
    };
    struct Events
    {
        std::function<void()> opened;
        std::function<void(const QByteArray&)> frame;
        std::function<void()> lost;
    };

    virtual ~ServiceTransport() = default;
    // Starts opening the link; `opened` or `lost` follows.
    virtual void open(Events events) = 0;
    // Queues a frame; does nothing once the link is lost or closed.
    virtual void sendFrame(const QByteArray& frame) = 0;
    // Closes the link from this side; no event follows.
    virtual void close() = 0;
    // Why the link ended when `lost` was last called.
    virtual Loss lastLoss() const { return Loss::Dropped; }
    // Where the link goes, as the player would name it; empty when it goes nowhere he could name.
    virtual QString address() const { return {}; }
};
