#pragma once
#include <QByteArray>

#include <functional>

// The link between a service client and the room service: whole frames each way, in order. A
// transport calls its events on the interface thread, never from inside one of its own calls, and
// calls `lost` at most once, after which it delivers nothing.
class ServiceTransport
{
public:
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
};
