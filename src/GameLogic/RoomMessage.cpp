/*
 * Holds one table of messages for the game room and one for the hall, and checks incoming values
 * against them. A name and a direction are first looked up to get a type; decode then takes that
 * type's row, tests the number and kinds of the values, then their ranges, and returns a message
 * or logs why it was dropped. Types index the tables directly, which the compile-time order checks
 * make possible. The tables are constant, so the sole thing that varies by caller is the Limits
 * object.
 */
#include "GameLogic/RoomMessage.h"

#include <QVariant>

#include <iterator>

namespace RoomMessages {

namespace {

// One message type with its sender and the shape of its values. Type is the enum of one room, so
// rows of the two rooms cannot be mixed in a table.
template <class Type>
struct Row
{
    Type type;
    Direction direction;
    Shape shape;
};

constexpr Direction To = Direction::ToRoom;
constexpr Direction From = Direction::FromRoom;

constexpr Field text(Range r = Range::Any)
{
    return {Kind::Text, r};
}
constexpr Field integer(Range r = Range::Any)
{
    return {Kind::Int, r};
}
// The range has no default here: under Range::Any inRange returns before it parses the text, so a
// text that is no number would pass.
constexpr Field decimal(Range r)
{
    return {Kind::Decimal, r};
}
constexpr Field flag{Kind::Bool, Range::Any};
constexpr Field bytes{Kind::Bytes, Range::Any};
constexpr Field count = integer(Range::Count);
constexpr Field user = text(Range::UserId);
constexpr Field room = text(Range::RoomId);
constexpr Field country = integer(Range::Country);

using G = RoomMessage;
// Some names occur in both directions with different values: "setw" carries integers to the room
// but decimal texts back. A name therefore means nothing without its direction.
constexpr Row<RoomMessage> kGame[] = {
    {G::SetWorld, To, {"setw", {bytes, integer(Range::Countries), integer(Range::MapSize)}}},
    {G::Start, To, {"start", {}}},
    {G::Chat, To, {"chat", {text()}}},
    {G::SetScience, To, {"setsc", {count, count, count, count, count, count}}},
    {G::SetWarlord, To, {"setwl", {count, count, count, count, count}}},
    {G::BuyScientists, To, {"buysc", {count}}},
    {G::BuySoldiers, To, {"buysol", {count}}},
    {G::BuyShips, To, {"buysh", {count}}},
    {G::FireScientists, To, {"firesc", {count}}},
    {G::FireSoldiers, To, {"firesol", {count}}},
    {G::SellShips, To, {"sellsh", {count}}},
    {G::BuyWarlord, To, {"buywl", {count, count, count, count, text()}}},
    {G::FireWarlord, To, {"firewl", {count}}},
    {G::Done, To, {"done", {}}},
    {G::ForceTurn, To, {"forceturn", {}}},

    {G::Init, From, {"init", {user}, {user, text()}}},
    {G::Join, From, {"join", {user, text()}}},
    {G::Exit, From, {"exit", {user}}},
    {G::Host, From, {"host", {}}},
    {G::WorldSet, From, {"setw", {bytes, decimal(Range::Countries), decimal(Range::MapSize)}}},
    {G::Full, From, {"full", {}}},
    {G::PlayerDone, From, {"pldone", {user}}},
    {G::Turn, From, {"turn", {integer(Range::Year), country, bytes, text(), text()}, {text()}}},
    {G::Lose, From, {"lose", {country, country}}},
    {G::Win, From, {"win", {country}}},
    {G::ChatLine, From, {"chat", {user, text()}}},
    {G::Away, From, {"away", {user}}},
    {G::Notice, From, {"notice", {text()}}},
};

using H = HallMessage;
// The second brace list of a row is the group that may repeat. Hall "init" has one fixed value and
// four per user, so two users make 1 + 2 * 4 = 9 values.
constexpr Row<HallMessage> kHall[] = {
    {H::Nick, To, {"nick", {text()}}},
    {H::Chat, To, {"chat", {text()}}},
    {H::NewGame,
     To,
     {"newgame", {text(), text(), room, integer(Range::Countries), integer(Range::MapSize)}}},
    {H::JoinGame, To, {"joingame", {text(), room}}},
    {H::LeaveGame, To, {"leavegame", {text(), room}}},

    {H::Init, From, {"init", {user}, {user, text(), text(Range::Lang), flag}}},
    {H::Join, From, {"join", {user, text(), text(Range::Lang)}}},
    {H::Exit, From, {"exit", {user}}},
    {H::Renamed, From, {"nick", {user, text()}}},
    {H::ChatLine, From, {"chat", {user, text()}}},
    {H::GameAnnounced,
     From,
     {"newgame", {user, text(), room, integer(Range::Countries), integer(Range::MapSize)}}},
    {H::GameJoined, From, {"joingame", {user, room}}},
    {H::GameLeft, From, {"leavegame", {user, room}}},
    {H::Notice, From, {"notice", {text()}}},
};

// Row i is the enum's type i, and the types of a direction follow one another, those to the
// room first.
template <class Type, std::size_t N>
constexpr bool inOrder(const Row<Type> (&rows)[N])
{
    // The row count is compared first, so a type added within the enum without a row stops the
    // build. Notice has to stay the last enumerator, since count is taken from it.
    if (int(N) != Types<Type>::count)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        if (int(rows[i].type) != int(i))
            return false;
        // For the game room Init is 15, so rows 0 to 14 must go to the room and the rest come from
        // it.
        if ((rows[i].direction == From) != (int(i) >= Types<Type>::firstFromRoom))
            return false;
    }
    return true;
}
static_assert(inOrder(kGame), "the game room's rows follow RoomMessage, one a type");
static_assert(inOrder(kHall), "the hall's rows follow HallMessage, one a type");

// Compares the exact stored type and converts nothing: the text "5" is not an Int, nor is a 64-bit
// integer or a double. For Decimal this tests just that it is a text; inRange looks at the number.
bool isKind(const QVariant& v, Kind k)
{
    switch (k) {
    case Kind::Text:
    case Kind::Decimal:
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

// Expects a value whose kind has already been checked, as the conversions below would otherwise
// turn a wrong type into 0 or an empty text.
bool inRange(const QVariant& v, const Field& f, const Limits& limits)
{
    if (f.range == Range::Any)
        return true;
    // bounds is virtual, so the object that takes the message can set other limits than the
    // defaults, for instance for the running year.
    const Bounds b = limits.bounds(f.range);
    switch (f.kind) {
    case Kind::Int:
        return b.contains(v.toInt());
    case Kind::Text:
        // A text is bounded by its length in UTF-16 units, not by its content.
        return b.contains(v.toString().size());
    case Kind::Decimal: {
        bool ok = false;
        const int n = v.toString().toInt(&ok);
        // A text that is no number, or does not fit an int, counts as out of range.
        return ok && b.contains(n);
    }
    case Kind::Bool:
    // These kinds have no size to compare, so a range given to them has no effect.
    case Kind::Bytes:
        break;
    }
    return true;
}

// Searches one direction's rows for an exact, case-sensitive name. A name known just in the other
// direction gives nothing, as "setsc" does among the messages from the room.
template <class Type, std::size_t N>
std::optional<Type> typeOf(const Row<Type> (&rows)[N], Direction direction, QStringView name)
{
    for (const Row<Type>& r : rows)
        if (r.direction == direction && name == QLatin1String(r.shape.type))
            return r.type;
    return std::nullopt;
}

template <class Type>
std::optional<Message<Type>> decodeRow(const Row<Type>& row, const QVariantList& values,
                                       const Limits& limits, Log log, const QString& where)
{
    // The shape test has to come before the range test: Shape::field divides by repeatedCount,
    // which is 0 for a row without a group, so a surplus value must be refused first.
    if (!matches(row.shape, values)) {
        qCWarning(log, "%s: dropped %s: values of the wrong number or type", qPrintable(where),
                  row.shape.type);
        return std::nullopt;
    }
    if (const qsizetype i = outOfRange(row.shape, values, limits); i >= 0) {
        // The number logged is the position of the first bad value, counted from 0, not the value
        // itself.
        qCWarning(log, "%s: dropped %s: value %lld out of its range", qPrintable(where),
                  row.shape.type, qlonglong(i));
        return std::nullopt;
    }
    // Message reads its values by index without checks, so it relies on both tests above.
    return Message<Type>{row.type, values};
}

} // namespace

Bounds Limits::bounds(Range range) const
{
    // Integer values are 32 bits wide, so for a count this upper bound refuses nothing and just
    // negatives fail.
    constexpr qint64 intMax = std::numeric_limits<qint32>::max();
    switch (range) {
    case Range::Any:
        break;
    case Range::Count:
        return {0, intMax};
    case Range::Country:
        // Starts at 1: owner 0 is nobody and not a country that a message can name.
        return {1, MaxCountries};
    case Range::Countries:
        return {MinCountries, MaxCountries};
    case Range::MapSize:
        return {MinMapSize, MaxMapSize};
    case Range::Year:
        return {0, MaxYear};
    case Range::UserId:
        return {0, MaxUserIdLength};
    case Range::RoomId:
        return {0, MaxRoomIdLength};
    case Range::Lang:
        return {0, MaxLangLength};
    }
    // Range::Any ends here with the default Bounds, which span all of qint64.
    return {};
}

QStringList types(Room room, Direction direction)
{
    QStringList out;
    if (room == Room::Hall) {
        for (const Row<HallMessage>& r : kHall)
            if (r.direction == direction)
                out.append(QLatin1String(r.shape.type));
    } else {
        for (const Row<RoomMessage>& r : kGame)
            if (r.direction == direction)
                out.append(QLatin1String(r.shape.type));
    }
    return out;
}

// The pointer leads into a constant table, so it stays valid for the whole run and is not the
// caller's to free.
const Shape* find(Room room, Direction direction, const QString& type)
{
    if (room == Room::Hall) {
        const auto t = typeOf(kHall, direction, type);
        return t ? &shape(*t) : nullptr;
    }
    const auto t = typeOf(kGame, direction, type);
    return t ? &shape(*t) : nullptr;
}

bool matches(const Shape& shape, const QVariantList& values)
{
    const qsizetype fixed = shape.valueCount;
    if (values.size() < fixed)
        return false;
    const qsizetype rest = values.size() - fixed;
    // Without a group nothing may follow the fixed values. With one, the rest must be whole
    // groups, and none at all is allowed: game "init" has one value and then pairs, so 5 values
    // pass (rest 4) and 4 fail (rest 3).
    if (shape.repeatedCount == 0 ? rest != 0 : rest % shape.repeatedCount != 0)
        return false;
    for (qsizetype i = 0; i < values.size(); ++i)
        if (!isKind(values[i], shape.field(i).kind))
            return false;
    return true;
}

// Call it after matches has accepted the same values; it relies on their number and kinds.
qsizetype outOfRange(const Shape& shape, const QVariantList& values, const Limits& limits)
{
    for (qsizetype i = 0; i < values.size(); ++i)
        if (!inRange(values[i], shape.field(i), limits))
            return i;
    return -1;
}

const Shape& shape(RoomMessage type)
{
    // Plain indexing works because inOrder proves that row i is type i; the argument has to be a
    // real enumerator.
    return kGame[int(type)].shape;
}

QString name(RoomMessage type)
{
    return QString::fromLatin1(shape(type).type);
}

std::optional<RoomMessage> toRoom(QStringView name)
{
    return typeOf(kGame, To, name);
}

std::optional<RoomMessage> toPlayer(QStringView name)
{
    return typeOf(kGame, From, name);
}

// Chat, start, done and the map also go to the room but are not decisions.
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
    // A new decision type has to be listed above: this default answers false for it without a
    // compiler warning.
    default:
        return false;
    }
}

const Shape& shape(HallMessage type)
{
    return kHall[int(type)].shape;
}

QString name(HallMessage type)
{
    return QString::fromLatin1(shape(type).type);
}

// "nick", "chat" and the game names are also sent by the hall, so this and fromHall give different
// types for the same text.
std::optional<HallMessage> toHall(QStringView name)
{
    return typeOf(kHall, To, name);
}

std::optional<HallMessage> fromHall(QStringView name)
{
    return typeOf(kHall, From, name);
}

std::optional<Message<RoomMessage>> decode(RoomMessage type, const QVariantList& values,
                                           const Limits& limits, Log log, const QString& where)
{
    // The caller has the type already, from toRoom or toPlayer, so the direction is settled and
    // just the values are left to check.
    return decodeRow(kGame[int(type)], values, limits, log, where);
}

std::optional<Message<HallMessage>> decode(HallMessage type, const QVariantList& values,
                                           const Limits& limits, Log log, const QString& where)
{
    return decodeRow(kHall[int(type)], values, limits, log, where);
}

} // namespace RoomMessages
