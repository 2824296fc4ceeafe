#pragma once
#include "platform/ServiceEndpoint.h"
#include "platform/ServiceTransport.h"

#include <QByteArray>
#include <QList>

#include <map>
#include <memory>

// Links clients to a room service inside one process, for tests: nothing moves until the test
// says so. Every frame, opening and closing waits in one queue that the test steps through, and
// can reorder, hold back per link, cut, or add to. The service must outlive the dispatcher.
class InProcessDispatcher
{
public:
    enum class Toward
    {
        Service,
        Client
    };
    enum class Kind
    {
        Open,
        Frame,
        Close
    };
    struct Item
    {
        int link = 0;
        Toward toward = Toward::Service;
        Kind kind = Kind::Frame;
        QByteArray bytes;
    };

    explicit InProcessDispatcher(ServiceEndpoint* service);
    ~InProcessDispatcher();
    InProcessDispatcher(const InProcessDispatcher&) = delete;
    InProcessDispatcher& operator=(const InProcessDispatcher&) = delete;

    // A client transport on a new link; links are numbered 1, 2, ... as they are made.
    std::unique_ptr<ServiceTransport> newTransport();
    int linkCount() const { return int(m_links.size()); }

    const QList<Item>& queue() const { return m_queue; }
    // Delivers the first item whose link is not held; false when there is none.
    bool step();
    // Steps until nothing is left to deliver or maxSteps items were delivered; answers the count.
    int run(int maxSteps = 100000);
    // Delivers the item at this place in the queue at once.
    void deliver(int index);
    // Moves an item to another place in the queue.
    void move(int from, int to);
    // A held link's items wait in the queue until it is released.
    void hold(int link, bool held);
    // Breaks a link: what it had in the queue is dropped, and both ends hear that it is gone.
    void cut(int link);
    // Adds a frame that neither end sent.
    void inject(int link, Toward toward, const QByteArray& bytes);

private:
    class Peer;
    class Transport;
    struct LinkState;
    void push(Item item);
    void deliverItem(const Item& item);
    qint64 pendingToClient(int link) const;

    ServiceEndpoint* m_service;
    std::map<int, std::unique_ptr<LinkState>> m_links;
    QList<Item> m_queue;
    int m_lastLink = 0;
};
