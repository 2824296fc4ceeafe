#pragma once
#include <QByteArray>

// The room service's side of its links to the clients, whatever carries them (a WebSocket, or the
// in-process dispatcher of the tests).
class PeerLink
{
public:
    virtual ~PeerLink() = default;
    // Queues a frame to the client.
    virtual void sendFrame(const QByteArray& frame) = 0;
    // Bytes queued to the client and not yet taken by it.
    virtual qint64 pendingBytes() const = 0;
    // Closes the link from the service's side; the endpoint hears no `peerClosed` for it.
    virtual void closeLink() = 0;
};

class ServiceEndpoint
{
public:
    virtual ~ServiceEndpoint() = default;
    virtual void peerOpened(PeerLink* link) = 0;
    virtual void peerFrame(PeerLink* link, const QByteArray& frame) = 0;
    // The client answered a ping: its link is alive, though it had nothing to say.
    virtual void peerAlive(PeerLink* link) { (void)link; }
    // The client went away; the link is destroyed after this returns.
    virtual void peerClosed(PeerLink* link) = 0;
};
