/*
 * Runs the client's side of the service protocol as a state machine over m_link, with requests
 * matched to answers by id in m_pending. Transport events and local refusals go through one inbox,
 * which drain() empties one event at a time. A sign-in has to succeed before rooms can be asked
 * for; after that, answers and room messages come through onFrame() to handle(), which finds the
 * waiting callback or the connection. m_connections holds plain pointers: whoever received a
 * connection owns it, and its destructor takes it out through forget().
 */
#include "platform/ServiceClient.h"

#include "platform/RoomConnection.h"

#include <QLoggingCategory>
#include <QMetaObject>

#include <algorithm>
#include <utility>

// Defined once here; the connection and address code declare the same category.
Q_LOGGING_CATEGORY(lcService, "torvane.service")

ServiceClient::ServiceClient(std::unique_ptr<ServiceTransport> transport, QObject* parent)
    : QObject(parent), m_transport(std::move(transport))
{}

ServiceClient::~ServiceClient()
{
    // Connections that outlive the client are lost, silently: nothing of theirs runs any more.
    for (RoomConnection* c : std::as_const(m_connections)) {
        c->m_connected = false;
        c->m_client = nullptr;
    }
    m_connections.clear();
    if (m_transport)
        m_transport->close();
}

ServiceClient::RequestId ServiceClient::signIn(const QString& gameId, const QString& connectionName,
                                               const QVariantMap& args, SignInDone done)
{
    const RequestId id = nextRequest();
    Pending pending{std::move(done), nullptr, nullptr};
    // Opening counts too: a second sign-in is refused while the first still waits for its answer.
    if (m_link == Link::Opening || m_link == Link::Open) {
        refuse(id, std::move(pending), QStringLiteral("already signed in"));
        return id;
    }
    if (!ServiceFrame::validTable(args)) {
        refuse(id, std::move(pending), QStringLiteral("bad sign-in arguments"));
        return id;
    }
    m_pending.insert(id, std::move(pending));
    m_signInRequest = id;
    m_link = Link::Opening;
    m_unsent.clear();
    // With the link already marked Opening, this frame lands in m_unsent and onOpened() sends it
    // first. Queuing it before open() keeps that true even if the transport reports the opening at
    // once.
    sendFrame(ServiceFrame::SignIn{id, gameId, connectionName, args});
    ServiceTransport::Events events;
    events.opened = [this] { enqueue([this] { onOpened(); }, true); };
    events.frame = [this](const QByteArray& bytes) {
        enqueue([this, bytes] { onFrame(bytes); }, true);
    };
    events.lost = [this] { enqueue([this] { onLost(); }, true); };
    m_transport->open(std::move(events));
    return id;
}

ServiceClient::RequestId ServiceClient::createOrJoinRoom(const QString& roomId,
                                                         const QString& roomType, bool visible,
                                                         const QVariantMap& roomData,
                                                         const QVariantMap& joinData, JoinDone done)
{
    const RequestId id = nextRequest();
    Pending pending{nullptr, std::move(done), nullptr};
    // An open link is not enough: the sign-in must have been answered.
    if (!m_signedIn)
        refuse(id, std::move(pending), QStringLiteral("not signed in"));
    else if (!ServiceFrame::validTable(roomData) || !ServiceFrame::validTable(joinData))
        refuse(id, std::move(pending), QStringLiteral("bad room data or join data"));
    else {
        m_pending.insert(id, std::move(pending));
        sendFrame(ServiceFrame::CreateRoom{id, roomId, roomType, visible, roomData, joinData});
    }
    return id;
}

ServiceClient::RequestId ServiceClient::joinRoom(const QString& roomId, const QVariantMap& joinData,
                                                 JoinDone done)
{
    const RequestId id = nextRequest();
    Pending pending{nullptr, std::move(done), nullptr};
    if (!m_signedIn)
        refuse(id, std::move(pending), QStringLiteral("not signed in"));
    else if (!ServiceFrame::validTable(joinData))
        refuse(id, std::move(pending), QStringLiteral("bad join data"));
    else {
        m_pending.insert(id, std::move(pending));
        sendFrame(ServiceFrame::JoinRoom{id, roomId, joinData});
    }
    return id;
}

ServiceClient::RequestId ServiceClient::listRooms(const QString& roomType,
                                                  const QVariantMap& criteria, int limit,
                                                  int offset, ListDone done)
{
    const RequestId id = nextRequest();
    Pending pending{nullptr, nullptr, std::move(done)};
    if (!m_signedIn)
        refuse(id, std::move(pending), QStringLiteral("not signed in"));
    else if (!ServiceFrame::validTable(criteria) || limit < 0 || offset < 0)
        refuse(id, std::move(pending), QStringLiteral("bad listing request"));
    else {
        m_pending.insert(id, std::move(pending));
        sendFrame(ServiceFrame::ListRooms{id, roomType, criteria, limit, offset});
    }
    return id;
}

void ServiceClient::cancel(RequestId request)
{
    if (!m_pending.remove(request))
        return;
    // Only the sign-in that opened the link may close it. If request 1 is signing in and request 2
    // was refused as a second sign-in, cancel(2) just removes its placeholder and 1 goes on.
    if (request == m_signInRequest && !m_signedIn) {
        m_signInRequest = 0;
        m_transport->close();
        m_link = Link::Closed;
        m_unsent.clear();
    }
}

void ServiceClient::signOut()
{
    m_pending.clear();
    m_signInRequest = 0;
    // The holders still own these objects; with m_client cleared, their destructors no longer call
    // back into forget().
    for (RoomConnection* c : std::as_const(m_connections)) {
        c->m_connected = false;
        c->m_client = nullptr;
    }
    m_connections.clear();
    // What the old link had delivered and not yet handed on is not wanted any more.
    m_inbox.clear();
    if (m_link != Link::Closed && m_link != Link::Lost)
        m_transport->close();
    m_link = Link::Closed;
    m_signedIn = false;
    m_unsent.clear();
}

void ServiceClient::sendFrame(const ServiceFrame::ToService& frame)
{
    const QByteArray bytes = ServiceFrame::encode(frame);
    // In Closed and Lost the frame is dropped, as there is no link to carry it.
    if (m_link == Link::Opening)
        m_unsent.append(bytes);
    else if (m_link == Link::Open)
        m_transport->sendFrame(bytes);
}

void ServiceClient::refuse(RequestId request, Pending pending, const QString& error)
{
    // Answered later from the inbox, never inside the asking call.
    auto shared = std::make_shared<Pending>(std::move(pending));
    // The empty entry marks the request as live, so cancel() and signOut() can still withdraw it;
    // the real callback travels in the event.
    m_pending.insert(request, Pending{});
    enqueue(
        [this, request, shared, error] {
            if (m_pending.remove(request))
                fail(*shared, error);
        },
        false);
}

// Transport events pass direct as true and may run callbacks at once; a refusal passes false and
// waits for the event loop. If a drain is already running, its loop picks the event up in either
// case, after the current one returns.
void ServiceClient::enqueue(std::function<void()> event, bool direct)
{
    m_inbox.push_back(std::move(event));
    if (m_draining)
        return;
    if (direct) {
        drain();
    } else if (!m_drainPosted) {
        // One posted call serves several refusals made in the same turn; if a transport event
        // drains the inbox first, the posted call finds it empty.
        m_drainPosted = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_drainPosted = false;
                // A callback may be running a nested event loop inside drain(); the outer loop
                // then takes the waiting events.
                if (!m_draining)
                    drain();
            },
            Qt::QueuedConnection);
    }
}

void ServiceClient::drain()
{
    // One event at a time: what a callback causes waits in the inbox until it has returned.
    QPointer<ServiceClient> self(this);
    m_draining = true;
    while (self && !m_inbox.empty()) {
        auto event = std::move(m_inbox.front());
        // Popped before it runs, because the event may call signOut(), which clears the inbox.
        m_inbox.pop_front();
        event();
    }
    // An event may have destroyed the client, and this member with it.
    if (self)
        m_draining = false;
}

void ServiceClient::onOpened()
{
    if (m_link != Link::Opening)
        return;
    m_link = Link::Open;
    const QList<QByteArray> unsent = std::exchange(m_unsent, {});
    for (const QByteArray& bytes : unsent)
        m_transport->sendFrame(bytes);
}

void ServiceClient::onFrame(const QByteArray& bytes)
{
    // Drops frames that still come out of the inbox after a cancelled or failed sign-in closed the
    // link.
    if (m_link != Link::Open)
        return;
    const auto frame = ServiceFrame::decodeToClient(bytes);
    if (!frame) {
        qCWarning(lcService, "dropped a malformed frame from the service (%lld bytes)",
                  qlonglong(bytes.size()));
        return;
    }
    handle(*frame);
}

void ServiceClient::onLost()
{
    // A link closed from this side is already in Closed, so its end is not reported as a loss.
    if (m_link == Link::Lost || m_link == Link::Closed)
        return;
    // The state changes before the signal, so a slot already sees the client as signed out.
    m_link = Link::Lost;
    m_signedIn = false;
    m_unsent.clear();
    m_lastLoss = m_transport->lastLoss();
    QPointer<ServiceClient> self(this);
    Q_EMIT linkLost();
    if (!self)
        return;
    // The ids are copied because handlers can change the hash, and sorted because its order is
    // arbitrary: connections 7, 3 and 5 are lost as 3, 5, 7. One destroyed by an earlier handler
    // has left the hash through forget(), and take() gives null for it.
    QList<qint32> ids = m_connections.keys();
    std::sort(ids.begin(), ids.end());
    for (qint32 id : ids) {
        // A disconnect handler may destroy other connections, or this client.
        if (!self)
            return;
        RoomConnection* c = m_connections.take(id);
        if (c)
            c->lose();
    }
    QList<RequestId> requests = m_pending.keys();
    // Request ids count up, so this order is the order of asking.
    std::sort(requests.begin(), requests.end());
    for (RequestId r : requests) {
        if (!self)
            return;
        auto it = m_pending.find(r);
        // Requests refused before the loss keep their own answer.
        if (it == m_pending.end() || (!it->signIn && !it->join && !it->list))
            continue;
        Pending p = std::move(it.value());
        // Removed before its callback runs, so the callback may change m_pending without touching
        // an entry in use.
        m_pending.erase(it);
        fail(p, connectionLost());
    }
}

void ServiceClient::fail(Pending& pending, const QString& error)
{
    // At most one callback is set; for an empty placeholder nothing runs.
    if (pending.signIn)
        pending.signIn(QString(), error);
    else if (pending.join)
        pending.join(nullptr, error);
    else if (pending.list)
        pending.list({}, error);
}

void ServiceClient::handle(const ServiceFrame::ToClient& frame)
{
    using namespace ServiceFrame;
    if (const auto* f = std::get_if<Deliver>(&frame)) {
        // An unknown id gives null, so messages still arriving for a connection already left are
        // dropped.
        if (RoomConnection* c = m_connections.value(f->connection))
            c->deliver(f->type, f->values);
    } else if (const auto* f = std::get_if<Joined>(&frame)) {
        JoinDone done = takePending(f->request, &Pending::join);
        if (!done) {
            // Cancelled (or never asked): the room is left at once, unless the id is that of a
            // connection we hold, which a stray answer must not end.
            if (m_connections.contains(f->connection))
                qCWarning(lcService, "ignored a join answer for connection %d, already ours",
                          int(f->connection));
            else
                sendFrame(Leave{f->connection});
            return;
        }
        // Inserting it would overwrite the pointer of the connection that already has this id.
        if (m_connections.contains(f->connection)) {
            done(nullptr, QStringLiteral("connection id given twice"));
            return;
        }
        std::unique_ptr<RoomConnection> c(new RoomConnection(this, f->connection, f->roomId));
        // Entered before the callback, which becomes the owner and may destroy the connection at
        // once: forget() then finds the id and sends the Leave.
        m_connections.insert(f->connection, c.get());
        done(std::move(c), QString());
    } else if (const auto* f = std::get_if<SignedIn>(&frame)) {
        SignInDone done = takePending(f->request, &Pending::signIn);
        if (!done)
            return;
        // Set before the callback, so that it can ask for rooms from inside the call.
        m_signedIn = true;
        m_userId = f->userId;
        done(f->userId, QString());
    } else if (const auto* f = std::get_if<Listed>(&frame)) {
        if (ListDone done = takePending(f->request, &Pending::list))
            done(f->rooms, QString());
    } else if (const auto* f = std::get_if<Failed>(&frame)) {
        auto it = m_pending.find(f->request);
        if (it == m_pending.end())
            return;
        Pending p = std::move(it.value());
        m_pending.erase(it);
        if (f->request == m_signInRequest) {
            // The link is closed before fail(), so the callback can sign in again; with m_link
            // still Open that would be refused as already signed in.
            m_transport->close();
            m_link = Link::Closed;
        }
        fail(p, f->error.isEmpty() ? QStringLiteral("refused") : f->error);
    } else if (const auto* f = std::get_if<Closed>(&frame)) {
        // The service ended this one itself, so no Leave goes back: lose() clears m_client, and
        // the destructor then skips forget().
        if (RoomConnection* c = m_connections.take(f->connection))
            c->lose();
    }
}

void ServiceClient::forget(qint32 connection, bool leave)
{
    // An id no longer held sends nothing, so a connection is left at most once.
    if (!m_connections.remove(connection))
        return;
    if (leave)
        sendFrame(ServiceFrame::Leave{connection});
}
