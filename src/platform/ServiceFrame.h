#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <variant>

// The frames between a client of the room service and the service: one CBOR array a frame, its
// first element naming the kind (docs/room-service-protocol.md). Both sides decode untrusted
// bytes: a frame of the wrong shape, with a value of the wrong type or out of range, decodes to
// nothing, whole.
namespace ServiceFrame {

// Bounds every decoder applies, whatever the transport.
constexpr int MaxValues = 1 << 16;  // values of one room message (a full hall's "init")
constexpr int MaxTableEntries = 32; // entries of a room data, join data, argument or criteria table
constexpr int MaxKeyLength = 32;    // characters of a table key
constexpr int MaxTableText = 256;   // characters of a text in a table
constexpr int MaxNameLength = 64;   // characters of a room id, room type or message type
constexpr int MaxListedRooms = 1000; // rooms in one listing answer

// One room as a listing gives it.
struct RoomListing
{
    QString id;
    QVariantMap roomData;
    int users = 0;
    bool operator==(const RoomListing&) const = default;
};

// From the client to the service.
struct SignIn
{
    qint32 request = 0;
    QString gameId;
    QString connectionName;
    QVariantMap args;
};
struct CreateRoom
{
    qint32 request = 0;
    QString roomId;
    QString roomType;
    bool visible = true;
    QVariantMap roomData;
    QVariantMap joinData;
};
struct JoinRoom
{
    qint32 request = 0;
    QString roomId;
    QVariantMap joinData;
};
struct ListRooms
{
    qint32 request = 0;
    QString roomType;
    QVariantMap criteria;
    qint32 limit = 0;
    qint32 offset = 0;
};
struct Send
{
    qint32 connection = 0;
    QString type;
    QVariantList values;
};
struct Leave
{
    qint32 connection = 0;
};
using ToService = std::variant<SignIn, CreateRoom, JoinRoom, ListRooms, Send, Leave>;

// From the service to the client.
struct SignedIn
{
    qint32 request = 0;
    QString userId;
};
struct Joined
{
    qint32 request = 0;
    qint32 connection = 0;
    QString roomId;
};
struct Listed
{
    qint32 request = 0;
    QList<RoomListing> rooms;
};
struct Failed
{
    qint32 request = 0;
    QString error;
};
struct Deliver
{
    qint32 connection = 0;
    QString type;
    QVariantList values;
};
struct Closed
{
    qint32 connection = 0;
};
using ToClient = std::variant<SignedIn, Joined, Listed, Failed, Deliver, Closed>;

QByteArray encode(const ToService& frame);
QByteArray encode(const ToClient& frame);
// A room message for many connections, encoded once: everything after its connection id, and
// the whole frame to one connection, the same bytes as encode(Deliver{connection, type, values}).
QByteArray encodeDeliverTail(const QString& type, const QVariantList& values);
QByteArray spliceDeliver(qint32 connection, const QByteArray& tail);
// A long message whose parts seldom change is joined from bytes rather than encoded again: its
// values' items each encoded as in the message (encodeItems), then the tail of `count` items
// joined, the same bytes as encodeDeliverTail(type, values).
QByteArray encodeItems(const QVariantList& values);
QByteArray joinDeliverTail(const QString& type, qsizetype count, const QByteArray& items);
std::optional<ToService> decodeToService(const QByteArray& bytes);
std::optional<ToClient> decodeToClient(const QByteArray& bytes);

// Of a frame that decodeToService refused, the request it still reads as: a frame of a request's
// kind whose request id is sound. The service answers it "failed" with the reason, so that the
// client does not wait out its own timeout.
struct MalformedRequest
{
    qint32 request = 0;
    QString reason;
};
std::optional<MalformedRequest> malformedRequest(const QByteArray& bytes);

// A room message's values hold only QString, qint32, bool and QByteArray.
bool validValues(const QVariantList& values);
// A table's values hold only QString (bounded), qint32 and bool.
bool validTable(const QVariantMap& table);

} // namespace ServiceFrame
