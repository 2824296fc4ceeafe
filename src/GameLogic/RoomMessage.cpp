#include "GameLogic/RoomMessage.h"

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
        {"notice", {K::Text}, {}},
    };
    return rows;
}

// The game room's rows, in the order of RoomMessage.
const QList<Shape>& gameRows()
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
        {"away", {K::Text}, {}},
        {"notice", {K::Text}, {}},
    };
    return rows;
}

constexpr int kFirstFromRoom = int(RoomMessage::Init);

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

// The rows of a room and direction, as a range of one table.
struct Rows
{
    const QList<Shape>& table;
    qsizetype from;
    qsizetype to;
};

Rows rowsOf(Room room, Direction direction)
{
    if (room == Room::Hall) {
        const QList<Shape>& t = direction == Direction::ToRoom ? hallToRoom() : hallFromRoom();
        return {t, 0, t.size()};
    }
    if (direction == Direction::ToRoom)
        return {gameRows(), 0, kFirstFromRoom};
    return {gameRows(), kFirstFromRoom, gameRows().size()};
}

qsizetype indexOf(const Rows& rows, QStringView name)
{
    for (qsizetype i = rows.from; i < rows.to; ++i)
        if (name == QLatin1String(rows.table[i].type))
            return i;
    return -1;
}

std::optional<RoomMessage> gameType(QStringView name, Direction direction)
{
    const qsizetype i = indexOf(rowsOf(Room::Game, direction), name);
    return i < 0 ? std::nullopt : std::optional<RoomMessage>(RoomMessage(i));
}

} // namespace

QStringList types(Room room, Direction direction)
{
    const Rows rows = rowsOf(room, direction);
    QStringList out;
    for (qsizetype i = rows.from; i < rows.to; ++i)
        out.append(QLatin1String(rows.table[i].type));
    return out;
}

const Shape* find(Room room, Direction direction, const QString& type)
{
    const Rows rows = rowsOf(room, direction);
    const qsizetype i = indexOf(rows, type);
    return i < 0 ? nullptr : &rows.table[i];
}

bool matches(const Shape& shape, const QVariantList& values)
{
    const qsizetype fixed = shape.values.size();
    if (values.size() < fixed)
        return false;
    const qsizetype rest = values.size() - fixed;
    if (shape.repeated.isEmpty() ? rest != 0 : rest % shape.repeated.size() != 0)
        return false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const Kind k =
            i < fixed ? shape.values[i] : shape.repeated[(i - fixed) % shape.repeated.size()];
        if (!isKind(values[i], k))
            return false;
    }
    return true;
}

const Shape& shape(RoomMessage type)
{
    return gameRows()[qsizetype(type)];
}

QString name(RoomMessage type)
{
    return QString::fromLatin1(shape(type).type);
}

std::optional<RoomMessage> toRoom(QStringView name)
{
    return gameType(name, Direction::ToRoom);
}

std::optional<RoomMessage> toPlayer(QStringView name)
{
    return gameType(name, Direction::FromRoom);
}

bool isDecision(RoomMessage type)
{
    switch (type) {
    case RoomMessage::SetScience:
    case RoomMessage::SetWarlord:
    case RoomMessage::BuyScientists:
    case RoomMessage::BuySoldiers:
    case RoomMessage::BuyShips:
    case RoomMessage::FireScientists:
    case RoomMessage::FireSoldiers:
    case RoomMessage::SellShips:
    case RoomMessage::BuyWarlord:
    case RoomMessage::FireWarlord:
        return true;
    default:
        return false;
    }
}

} // namespace RoomMessages
