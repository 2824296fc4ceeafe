// Feeds arbitrary frames to the room service from a signed-in user who is in the hall and in a
// game room with a map: the service must drop what it cannot read, never crash, and what it
// decodes must encode and decode again to the same frame.
#include "GameLogic/MapCode.h"
#include "platform/ServiceFrame.h"
#include "rooms/RoomService.h"
#include <QCoreApplication>

#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

class Sink : public PeerLink
{
public:
    void sendFrame(const QByteArray& frame) override
    {
        if (!ServiceFrame::decodeToClient(frame))
            std::abort(); // the service sends only what a client can read
    }
    qint64 pendingBytes() const override { return 0; }
    void closeLink() override {}
};

QByteArray map5()
{
    std::vector<MapCode::Cell> cells(25);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = {int(i % 3) + 1, false};
    return MapCode::deflateRaw(MapCode::encodeBytes(cells));
}

void signIn(RoomService& s, PeerLink* link, const QString& name)
{
    s.peerOpened(link);
    s.peerFrame(link, ServiceFrame::encode(
                          ServiceFrame::SignIn{1,
                                               QString::fromLatin1(ServiceDefaults::GameId),
                                               QStringLiteral("public"),
                                               {{QStringLiteral("userId"), name}}}));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("torvane.*=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray whole(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto f = ServiceFrame::decodeToService(whole)) {
        const auto again = ServiceFrame::decodeToService(ServiceFrame::encode(*f));
        if (!again || ServiceFrame::encode(*again) != ServiceFrame::encode(*f))
            std::abort();
    }
    if (const auto f = ServiceFrame::decodeToClient(whole)) {
        if (!ServiceFrame::decodeToClient(ServiceFrame::encode(*f)))
            std::abort();
    }

    RoomsSettings settings;
    settings.minMapSize = 5;
    // The years at once, on this thread: what an input does comes back before the next frame, and
    // no threads are started for each input.
    settings.workers = 0;
    RoomService service(settings, [] { return qint64(0); });
    Sink a, b;
    signIn(service, &a, QStringLiteral("a"));
    signIn(service, &b, QStringLiteral("b"));
    using ServiceFrame::encode;
    service.peerFrame(&a, encode(ServiceFrame::CreateRoom{2, "Torvane", "hall", true, {}, {}}));
    service.peerFrame(&b, encode(ServiceFrame::CreateRoom{2, "Torvane", "hall", true, {}, {}}));
    service.peerFrame(&a, encode(ServiceFrame::CreateRoom{3, "tor_1", "game", true, {}, {}}));
    service.peerFrame(&a, encode(ServiceFrame::Send{2, "setw", {map5(), 3, 5}}));
    service.peerFrame(&b, encode(ServiceFrame::JoinRoom{3, "tor_1", {}}));

    // Frames of two length bytes and that many bytes, from a; the rest as one frame.
    qsizetype at = 0;
    while (at + 2 <= whole.size()) {
        const qsizetype n = (std::uint8_t(whole[at]) << 8) | std::uint8_t(whole[at + 1]);
        at += 2;
        service.peerFrame(&a, whole.mid(at, n));
        at += n;
    }
    service.peerClosed(&a);
    service.peerClosed(&b);
    // The game's timers (the year's map snapshot) end with their world; what they leave to be
    // deleted goes now, as an event loop would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
