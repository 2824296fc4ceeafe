#pragma once
#include "platform/ServiceFrame.h"
#include "platform/ServiceTransport.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <deque>
#include <functional>
#include <memory>

class RoomConnection;

// The app's client of the room service: sign-in, then rooms created, joined and listed, over any
// transport. Every answer and every room message runs on the interface thread, one at a time, in
// the order the service sent them; an answer never runs inside the call that asked for it, and a
// join's answer runs before any message of its connection. A cancelled request never answers; a
// connection that its service grants after the cancel is closed and never handed out.
class ServiceClient : public QObject
{
    Q_OBJECT

public:
    using RequestId = qint32;
    // userId is empty when error is not.
    using SignInDone = std::function<void(const QString& userId, const QString& error)>;
    // connection is null when error is not.
    using JoinDone =
        std::function<void(std::unique_ptr<RoomConnection> connection, const QString& error)>;
    using ListDone =
        std::function<void(const QList<ServiceFrame::RoomListing>& rooms, const QString& error)>;

    explicit ServiceClient(std::unique_ptr<ServiceTransport> transport, QObject* parent = nullptr);
    ~ServiceClient() override;

    RequestId signIn(const QString& gameId, const QString& connectionName, const QVariantMap& args,
                     SignInDone done);
    RequestId createOrJoinRoom(const QString& roomId, const QString& roomType, bool visible,
                               const QVariantMap& roomData, const QVariantMap& joinData,
                               JoinDone done);
    RequestId joinRoom(const QString& roomId, const QVariantMap& joinData, JoinDone done);
    RequestId listRooms(const QString& roomType, const QVariantMap& criteria, int limit, int offset,
                        ListDone done);
    // Drops a pending request; cancelling a pending sign-in closes the link.
    void cancel(RequestId request);
    // Closes the link from this side: no pending request answers, every connection ends without
    // a word (its handlers do not run), and the next sign-in opens a new link.
    void signOut();

    bool isSignedIn() const { return m_signedIn; }
    // The link is open (the handshake came), whether or not the sign-in has been answered.
    bool isLinkOpen() const { return m_link == Link::Open; }
    // Where the client connects, as the transport names it.
    QString address() const { return m_transport->address(); }
    QString userId() const { return m_userId; }
    // Why the link ended the last time it was lost.
    ServiceTransport::Loss lastLoss() const { return m_lastLoss; }
    // The error a request fails with when the link is lost under it.
    static QString connectionLost() { return QStringLiteral("connection lost"); }

Q_SIGNALS:
    // The link was lost (not after signOut() or a cancelled sign-in); the connections and the
    // pending requests hear it right after.
    void linkLost();

private:
    friend class RoomConnection;
    enum class Link
    {
        Closed,
        Opening,
        Open,
        Lost
    };
    struct Pending
    {
        SignInDone signIn;
        JoinDone join;
        ListDone list;
    };

    // The answer awaited under the request, of that kind, taken out of the pending ones; an empty
    // one when no answer of that kind is awaited there (the request stays pending then).
    template <class Done>
    Done takePending(RequestId request, Done Pending::*kind)
    {
        const auto it = m_pending.find(request);
        if (it == m_pending.end() || !((*it).*kind))
            return {};
        Done done = std::move((*it).*kind);
        m_pending.erase(it);
        return done;
    }

    RequestId nextRequest() { return ++m_lastRequest; }
    void sendFrame(const ServiceFrame::ToService& frame);
    void refuse(RequestId request, Pending pending, const QString& error);
    void enqueue(std::function<void()> event, bool direct);
    void drain();
    void onOpened();
    void onFrame(const QByteArray& bytes);
    void onLost();
    void handle(const ServiceFrame::ToClient& frame);
    void fail(Pending& pending, const QString& error);
    void forget(qint32 connection, bool leave);

    std::unique_ptr<ServiceTransport> m_transport;
    Link m_link = Link::Closed;
    QList<QByteArray> m_unsent; // frames asked for while the link opens
    bool m_signedIn = false;
    ServiceTransport::Loss m_lastLoss = ServiceTransport::Loss::Dropped;
    RequestId m_signInRequest = 0;
    QString m_userId;
    RequestId m_lastRequest = 0;
    QHash<RequestId, Pending> m_pending;
    QHash<qint32, RoomConnection*> m_connections;
    std::deque<std::function<void()>> m_inbox;
    bool m_draining = false;
    bool m_drainPosted = false;
};
