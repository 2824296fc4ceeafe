/*
 * Joins client transports to a service endpoint within one process, through a single queue of
 * opens, frames and closes. Either end only appends items; the other end hears of them when
 * step(), run() or deliver() takes them out, so the caller decides when and in what order things
 * arrive. Each link has an open flag for each end, and a delivery checks the flag of the end it
 * goes to. cut() and the destructor do not wait for the queue but tell the service at once.
 */
#include "platform/InProcessDispatcher.h"

class InProcessDispatcher::Peer : public PeerLink
{
public:
    Peer(InProcessDispatcher* d, int link) : m_d(d), m_link(link) {}
    void sendFrame(const QByteArray& frame) override;
    qint64 pendingBytes() const override { return m_d->pendingToClient(m_link); }
    void closeLink() override;

private:
    InProcessDispatcher* m_d;
    int m_link;
};

class InProcessDispatcher::Transport : public ServiceTransport
{
public:
    Transport(InProcessDispatcher* d, int link) : m_d(d), m_link(link) {}
    ~Transport() override;
    void open(Events events) override;
    void sendFrame(const QByteArray& frame) override;
    void close() override;

    // Null once the dispatcher is gone: the transport belongs to whoever asked for it and may live
    // longer, so its methods test this first.
    InProcessDispatcher* m_d;
    int m_link;
};

struct InProcessDispatcher::LinkState
{
    Transport* client = nullptr; // null once the transport is gone
    ServiceTransport::Events events;
    bool clientOpen = false;  // the client's end takes events
    bool serviceOpen = false; // the service knows the link
    bool held = false;
    std::unique_ptr<Peer> peer;
};

InProcessDispatcher::InProcessDispatcher(ServiceEndpoint* service) : m_service(service) {}

InProcessDispatcher::~InProcessDispatcher()
{
    for (auto& [id, link] : m_links) {
        if (link->client)
            link->client->m_d = nullptr;
        if (link->serviceOpen) {
            // Lowered before the call, so that a sendFrame() or closeLink() the service makes from
            // peerClosed() queues nothing.
            link->serviceOpen = false;
            m_service->peerClosed(link->peer.get());
        }
    }
}

std::unique_ptr<ServiceTransport> InProcessDispatcher::newTransport()
{
    const int id = ++m_lastLink;
    auto state = std::make_unique<LinkState>();
    auto transport = std::make_unique<Transport>(this, id);
    state->client = transport.get();
    state->peer = std::make_unique<Peer>(this, id);
    // Closing or cutting a link leaves its state in the map, so the at() lookups still find it for
    // late items and for ends that are still held.
    m_links[id] = std::move(state);
    return transport;
}

void InProcessDispatcher::Peer::sendFrame(const QByteArray& frame)
{
    const auto& link = m_d->m_links.at(m_link);
    if (link->serviceOpen)
        m_d->push({m_link, Toward::Client, Kind::Frame, frame});
}

void InProcessDispatcher::Peer::closeLink()
{
    const auto& link = m_d->m_links.at(m_link);
    if (!link->serviceOpen)
        return;
    // With the flag down, a Close from the client that arrives later is ignored: the service gets
    // no peerClosed() for a link it closed itself.
    link->serviceOpen = false;
    // What the service sent before it closed still arrives, then the end of the link.
    m_d->push({m_link, Toward::Client, Kind::Close, {}});
}

InProcessDispatcher::Transport::~Transport()
{
    // Queues the Close while the link can still be reached, so the service learns of the end even
    // though the transport is gone.
    close();
    if (m_d)
        m_d->m_links.at(m_link)->client = nullptr;
}

void InProcessDispatcher::Transport::open(Events events)
{
    if (!m_d)
        return;
    const auto& link = m_d->m_links.at(m_link);
    link->events = std::move(events);
    // Open from here on, before the service has heard of the link: frames sent right after open()
    // wait behind the Open item.
    link->clientOpen = true;
    m_d->push({m_link, Toward::Service, Kind::Open, {}});
}

void InProcessDispatcher::Transport::sendFrame(const QByteArray& frame)
{
    if (m_d && m_d->m_links.at(m_link)->clientOpen)
        m_d->push({m_link, Toward::Service, Kind::Frame, frame});
}

void InProcessDispatcher::Transport::close()
{
    if (!m_d)
        return;
    const auto& link = m_d->m_links.at(m_link);
    if (!link->clientOpen)
        return;
    // Items still on their way to the client are dropped at delivery from now on, while frames it
    // sent earlier still reach the service.
    link->clientOpen = false;
    link->events = {};
    m_d->push({m_link, Toward::Service, Kind::Close, {}});
}

void InProcessDispatcher::push(Item item)
{
    m_queue.append(std::move(item));
}

// Counts frames of held links too; opens and closes carry no bytes. Two waiting frames of 100 and
// 50 bytes give 150.
qint64 InProcessDispatcher::pendingToClient(int link) const
{
    qint64 n = 0;
    for (const Item& i : m_queue)
        if (i.link == link && i.toward == Toward::Client)
            n += i.bytes.size();
    return n;
}

bool InProcessDispatcher::step()
{
    // Takes the oldest item whose link is not held. With items of links 1, 2, 1 and link 1 held,
    // the second goes out and link 1 keeps its order.
    for (int i = 0; i < m_queue.size(); ++i) {
        if (!m_links.at(m_queue[i].link)->held) {
            deliver(i);
            return true;
        }
    }
    return false;
}

// Deliveries may queue further items, so maxSteps bounds an exchange that would never run dry.
int InProcessDispatcher::run(int maxSteps)
{
    int n = 0;
    while (n < maxSteps && step())
        ++n;
    return n;
}

void InProcessDispatcher::deliver(int index)
{
    if (index < 0 || index >= m_queue.size())
        return;
    // Taken out before it is delivered, as the side called may push more items and shift the
    // queue.
    const Item item = m_queue.takeAt(index);
    deliverItem(item);
}

void InProcessDispatcher::deliverItem(const Item& item)
{
    LinkState& link = *m_links.at(item.link);
    if (item.toward == Toward::Service) {
        switch (item.kind) {
        case Kind::Open:
            if (link.serviceOpen)
                return;
            // Raised before peerOpened(), so the service can already send from within that call.
            link.serviceOpen = true;
            m_service->peerOpened(link.peer.get());
            push({item.link, Toward::Client, Kind::Open, {}});
            return;
        case Kind::Frame:
            if (link.serviceOpen)
                m_service->peerFrame(link.peer.get(), item.bytes);
            return;
        case Kind::Close:
            if (link.serviceOpen) {
                link.serviceOpen = false;
                m_service->peerClosed(link.peer.get());
            }
            return;
        }
    }
    if (!link.clientOpen)
        return;
    // A copy: the event may close the transport, which empties the link's events.
    const ServiceTransport::Events events = link.events;
    switch (item.kind) {
    case Kind::Open:
        if (events.opened)
            events.opened();
        return;
    case Kind::Frame:
        if (events.frame)
            events.frame(item.bytes);
        return;
    case Kind::Close:
        // Closed before lost() is called, so a close() made from that event finds nothing to do
        // and queues no Close.
        link.clientOpen = false;
        link.events = {};
        if (events.lost)
            events.lost();
        return;
    }
}

void InProcessDispatcher::move(int from, int to)
{
    if (from < 0 || from >= m_queue.size() || to < 0 || to >= m_queue.size())
        return;
    m_queue.move(from, to);
}

void InProcessDispatcher::hold(int link, bool held)
{
    if (auto it = m_links.find(link); it != m_links.end())
        it->second->held = held;
}

void InProcessDispatcher::cut(int id)
{
    auto it = m_links.find(id);
    if (it == m_links.end())
        return;
    // Waiting items of both directions are lost, as with a broken connection; then the service is
    // told, and the client after it.
    m_queue.removeIf([id](const Item& i) { return i.link == id; });
    LinkState& link = *it->second;
    if (link.serviceOpen) {
        link.serviceOpen = false;
        m_service->peerClosed(link.peer.get());
    }
    if (link.clientOpen) {
        link.clientOpen = false;
        const auto events = std::exchange(link.events, {});
        if (events.lost)
            events.lost();
    }
}

// Does not ask whether the ends are open; a frame for a closed end is dropped at delivery.
void InProcessDispatcher::inject(int link, Toward toward, const QByteArray& bytes)
{
    if (m_links.count(link))
        push({link, toward, Kind::Frame, bytes});
}
