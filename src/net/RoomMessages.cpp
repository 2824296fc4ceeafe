/*
 * Keeps four constant tables of message shapes, one for each pairing of room and direction, and
 * answers lookups and checks from them. rowsOf() picks the table, find() and types() walk its
 * rows, and matches() tests a list of values against one row, value by value through isKind(). A
 * caller with a raw message looks up its row with find() first and then passes that row to
 * matches().
 */
#include "net/RoomMessages.h"

#include <QVariant>

namespace RoomMessages {

namespace {

using K = Kind;

const QList<Shape>& hallToRoom()
{
    static const QList<Shape> rows = {
        {"nick", {K::Text}, {}},
        {"chat", {K::Text}, {}},
        {"newgame", {K::Text, K::Text, K::Text, K::Int, K::Int}, {}},
        {"joingame", {K::Text, K::Text}, {}},
        {"leavegame", {K::Text, K::Text}, {}},
    };
    return rows;
}

const QList<Shape>& hallFromRoom()
{
    static const QList<Shape> rows = {
        {"init", {K::Text}, {K::Text, K::Text, K::Text, K::Bool}},
        {"join", {K::Text, K::Text, K::Text}, {}},
        {"exit", {K::Text}, {}},
        {"nick", {K::Text, K::Text}, {}},
        {"chat", {K::Text, K::Text}, {}},
        {"newgame", {K::Text, K::Text, K::Text, K::Int, K::Int}, {}},
        {"joingame", {K::Text, K::Text}, {}},
        {"leavegame", {K::Text, K::Text}, {}},
    };
    return rows;
}

const QList<Shape>& gameToRoom()
{
    static const QList<Shape> rows = {
        {"setw", {K::Bytes, K::Int, K::Int}, {}},
        {"start", {}, {}},
        {"chat", {K::Text}, {}},
        {"setsc", {K::Int, K::Int, K::Int, K::Int, K::Int, K::Int}, {}},
        {"setwl", {K::Int, K::Int, K::Int, K::Int, K::Int}, {}},
        {"buysc", {K::Int}, {}},
        {"buysol", {K::Int}, {}},
        {"buysh", {K::Int}, {}},
        {"firesc", {K::Int}, {}},
        {"firesol", {K::Int}, {}},
        {"sellsh", {K::Int}, {}},
        {"buywl", {K::Int, K::Int, K::Int, K::Int, K::Text}, {}},
        {"firewl", {K::Int}, {}},
        {"done", {}, {}},
        {"forceturn", {}, {}},
    };
    return rows;
}

// A type text alone does not settle the shape: "setw" carries two ints towards the room but two
// texts from it, so a lookup with the wrong direction checks against the wrong kinds.
const QList<Shape>& gameFromRoom()
{
    static const QList<Shape> rows = {
        {"init", {K::Text}, {K::Text, K::Text}},
        {"join", {K::Text, K::Text}, {}},
        {"exit", {K::Text}, {}},
        {"host", {}, {}},
        {"setw", {K::Bytes, K::Text, K::Text}, {}},
        {"full", {}, {}},
        {"pldone", {K::Text}, {}},
        {"turn", {K::Int, K::Int, K::Bytes, K::Text, K::Text}, {K::Text}},
        {"lose", {K::Int, K::Int}, {}},
        {"win", {K::Int}, {}},
        {"chat", {K::Text, K::Text}, {}},
    };
    return rows;
}

// Compares the stored type exactly and converts nothing: a number held as a double or a 64-bit
// integer is no Int, and a text of digits is not one either.
bool isKind(const QVariant& v, Kind k)
{
    switch (k) {
    case Kind::Text:
        return v.typeId() == QMetaType::QString;
    case Kind::Int:
        return v.typeId() == QMetaType::Int;
    case Kind::Bool:
        return v.typeId() == QMetaType::Bool;
    case Kind::Bytes:
        return v.typeId() == QMetaType::QByteArray;
    }
    return false;
}

const QList<Shape>& rowsOf(Room room, Direction direction)
{
    if (room == Room::Hall)
        return direction == Direction::ToRoom ? hallToRoom() : hallFromRoom();
    return direction == Direction::ToRoom ? gameToRoom() : gameFromRoom();
}

} // namespace

QStringList types(Room room, Direction direction)
{
    QStringList out;
    for (const Shape& s : rowsOf(room, direction))
        out.append(QLatin1String(s.type));
    return out;
}

// The pointer leads into a static table, so it stays good after the call and the caller must not
// delete it. Type texts are compared whole and with their case.
const Shape* find(Room room, Direction direction, const QString& type)
{
    const QList<Shape>& rows = rowsOf(room, direction);
    for (const Shape& s : rows)
        if (type == QLatin1String(s.type))
            return &s;
    return nullptr;
}

bool matches(const Shape& shape, const QVariantList& values)
{
    const qsizetype fixed = shape.values.size();
    if (values.size() < fixed)
        return false;
    const qsizetype rest = values.size() - fixed;
    // Asking for an empty group first also keeps the modulo from dividing by zero. The hall's
    // "init" has one fixed value and groups of four: 9 values leave 8 and pass, 8 leave 7 and
    // fail, and 1 alone passes with no group.
    if (shape.repeated.isEmpty() ? rest != 0 : rest % shape.repeated.size() != 0)
        return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // Past the fixed values the index wraps round the group: in the hall's "init", value 4
        // gives (4 - 1) % 4 = 3, the Bool, and value 5 starts the next group at 0.
        const Kind k =
            i < fixed ? shape.values[i] : shape.repeated[(i - fixed) % shape.repeated.size()];
        if (!isKind(values[i], k))
            return false;
    }
    return true;
}

} // namespace RoomMessages
