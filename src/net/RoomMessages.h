#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The room messages of the lobby ("hall") and of the game rooms ("game"), one row per type: the
// kinds of its values in order, and the group of kinds that may repeat after them ("init" lists a
// group per user, "turn" a text line per entry). The app's senders and the room service's checks
// read the same rows.
namespace RoomMessages {

enum class Kind
{
    Text,
    Int,
    Bool,
    Bytes
};

struct Shape
{
    const char* type;
    QList<Kind> values;
    QList<Kind> repeated; // empty: exactly `values`
};

enum class Room
{
    Hall,
    Game
};

enum class Direction
{
    ToRoom,
    FromRoom
};

// The row of a message type, or null when that room does not take or send it.
const Shape* find(Room room, Direction direction, const QString& type);
// Every type of that room and direction, in the table's order.
QStringList types(Room room, Direction direction);
// The values have exactly the shape's kinds (and whole repeated groups after them).
bool matches(const Shape& shape, const QVariantList& values);

// The room type texts of the service.
inline QString typeName(Room room)
{
    return room == Room::Hall ? QStringLiteral("hall") : QStringLiteral("game");
}

} // namespace RoomMessages
