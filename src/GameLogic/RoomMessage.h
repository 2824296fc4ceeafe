#pragma once
#include <QLatin1String>
#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

// The game room's message types, as the game names them (the decisions its port reports, and
// what the room sends back).
enum class RoomMessage
{
    // From the player's device to the room.
    SetWorld,       // "setw": map bytes, countries, cells per side
    Start,          // "start"
    Chat,           // "chat": the line
    SetScience,     // "setsc": scientists of the six branches, in the online order
    SetWarlord,     // "setwl": id, order, target, soldiers, ships
    BuyScientists,  // "buysc": count
    BuySoldiers,    // "buysol": count
    BuyShips,       // "buysh": count
    FireScientists, // "firesc": count
    FireSoldiers,   // "firesol": count
    SellShips,      // "sellsh": count
    BuyWarlord,     // "buywl": id, age, skill, speed, name
    FireWarlord,    // "firewl": id
    Done,           // "done"
    ForceTurn,      // "forceturn"

    // From the room to the player's device.
    Init,       // "init": own user id, then pairs of user id and nick
    Join,       // "join": user id, nick
    Exit,       // "exit": user id
    Host,       // "host"
    WorldSet,   // "setw": map bytes, countries and cells per side as decimal texts
    Full,       // "full"
    PlayerDone, // "pldone": user id
    Turn,       // "turn": year, own id, map bytes, economy line, science line, then lines
    Lose,       // "lose": own id, the destroyer's id
    Win,        // "win": own id
    ChatLine,   // "chat": user id, the line
    Away,       // "away": user id of a player whose link dropped; his seat waits for him
    Notice,     // "notice": what the service tells the room's players ("notsaved", "tooFast")
};

// The lobby's ("hall") message types.
enum class HallMessage
{
    // From the player's device to the hall.
    Nick,      // "nick": the new nick
    Chat,      // "chat": the line
    NewGame,   // "newgame": own user id, own nick, room id, countries, cells per side
    JoinGame,  // "joingame": own user id, room id
    LeaveGame, // "leavegame": own user id, room id

    // From the hall to the player's device.
    Init,          // "init": own user id, then per user: user id, nick, lang, in a game
    Join,          // "join": user id, nick, lang
    Exit,          // "exit": user id
    Renamed,       // "nick": user id, the new nick
    ChatLine,      // "chat": user id, the line
    GameAnnounced, // "newgame": owner's user id and nick, room id, countries, cells per side
    GameJoined,    // "joingame": user id, room id
    GameLeft,      // "leavegame": user id, room id
    Notice,        // "notice": what the service tells the user ("tooFast")
};

// The messages of the lobby ("hall") and of the game rooms ("game"), one row a type, in the order
// of its enum: its name on the wire, who sends it, and the kind and range of each of its values
// in order, with the group that may repeat after them ("init" lists a group per user, "turn" a
// text line per entry). The app's senders and handlers, the room service's checks and the game's
// decisions all read the same rows.
namespace RoomMessages {

enum class Kind : std::uint8_t
{
    Text,
    Int,
    Bool,
    Bytes,
    Decimal, // a text holding a whole number
};

// What a value may be. A number's range bounds its value, a text's its length. Those that depend
// on the running game or the service's settings are bounded by the object that handles the
// message (`Limits`); the others hold everywhere.
enum class Range : std::uint8_t
{
    Any,
    Count,     // a number of men, ships, a commander's id or figure, an order code: 0 and up
    Country,   // a country of the running world
    Countries, // countries of a map: map creation's range
    MapSize,   // cells per side of a map: map creation's range
    Year,   // a game's year: not below the one the game is in, at most the last one a game reaches
    UserId, // a signed-in name
    RoomId,
    Lang, // a locale code
};

// Map creation's range, which every game of the service stays in.
constexpr int MinCountries = 2;
constexpr int MaxCountries = 20;
constexpr int MinMapSize = 30;
constexpr int MaxMapSize = 200;
// The last year a game can reach: a year a turn, far beyond any game that is played.
constexpr int MaxYear = 100000;
// Characters of a user id (a text of the sign-in table), a room id and a locale code.
constexpr int MaxUserIdLength = 256;
constexpr int MaxRoomIdLength = 64;
constexpr int MaxLangLength = 16;

struct Bounds
{
    qint64 low = std::numeric_limits<qint64>::min();
    qint64 high = std::numeric_limits<qint64>::max();
    constexpr bool contains(qint64 v) const { return v >= low && v <= high; }
};

// The bounds of each range for the object that takes a message; the defaults are those that
// hold without a game (a country is one of the most a map can have, a year any a game reaches).
class Limits
{
public:
    virtual ~Limits() = default;
    virtual Bounds bounds(Range range) const;
};

struct Field
{
    Kind kind = Kind::Text;
    Range range = Range::Any;
};

constexpr int MaxFields = 6;
constexpr int MaxRepeated = 4;

struct Shape
{
    const char* type = "";
    std::array<Field, MaxFields> values{};
    int valueCount = 0;
    std::array<Field, MaxRepeated> repeated{}; // none: exactly `values`
    int repeatedCount = 0;

    constexpr Shape(const char* name, std::initializer_list<Field> fixed,
                    std::initializer_list<Field> group = {})
        : type(name)
    {
        for (Field f : fixed)
            values[valueCount++] = f;
        for (Field f : group)
            repeated[repeatedCount++] = f;
    }
    // The field of value i, also within the repeated groups.
    constexpr const Field& field(qsizetype i) const
    {
        return i < valueCount ? values[i] : repeated[(i - valueCount) % repeatedCount];
    }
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

// Where each direction's types begin in a room's enum, and how many it has.
template <class Type>
struct Types;
template <>
struct Types<RoomMessage>
{
    static constexpr Room room = Room::Game;
    static constexpr int firstFromRoom = int(RoomMessage::Init);
    static constexpr int count = int(RoomMessage::Notice) + 1;
};
template <>
struct Types<HallMessage>
{
    static constexpr Room room = Room::Hall;
    static constexpr int firstFromRoom = int(HallMessage::Init);
    static constexpr int count = int(HallMessage::Notice) + 1;
};

// A message whose values are of its type's row, each within its range.
template <class Type>
struct Message
{
    Type type;
    QVariantList values;

    QString text(qsizetype i) const { return values[i].toString(); }
    // An integer value, or a decimal text's number.
    int number(qsizetype i) const { return values[i].toString().toInt(); }
    QByteArray bytes(qsizetype i) const { return values[i].toByteArray(); }
    bool flag(qsizetype i) const { return values[i].toBool(); }
};

// The row of a message type, or null when that room does not take or send it.
const Shape* find(Room room, Direction direction, const QString& type);
// Every type of that room and direction, in the table's order.
QStringList types(Room room, Direction direction);
// The values have exactly the shape's kinds (and whole repeated groups after them).
bool matches(const Shape& shape, const QVariantList& values);
// The first value outside its range under the limits, or -1 when all are within.
qsizetype outOfRange(const Shape& shape, const QVariantList& values, const Limits& limits);

// The row of a game-room message, its name, and the type of a game-room name in a direction.
const Shape& shape(RoomMessage type);
QString name(RoomMessage type);
std::optional<RoomMessage> toRoom(QStringView name);
std::optional<RoomMessage> toPlayer(QStringView name);
// A decision of a player about his country, which the game applies (hiring, research, orders, ...).
bool isDecision(RoomMessage type);

// The same of the hall's messages.
const Shape& shape(HallMessage type);
QString name(HallMessage type);
std::optional<HallMessage> toHall(QStringView name);
std::optional<HallMessage> fromHall(QStringView name);

// The message when its values are of its row and within their ranges; otherwise it is dropped
// whole with one warning in the log of its taker, naming `where` it was dropped.
using Log = const QLoggingCategory& (*)();
std::optional<Message<RoomMessage>> decode(RoomMessage type, const QVariantList& values,
                                           const Limits& limits, Log log, const QString& where);
std::optional<Message<HallMessage>> decode(HallMessage type, const QVariantList& values,
                                           const Limits& limits, Log log, const QString& where);

// The room type texts of the service.
inline QString typeName(Room room)
{
    return room == Room::Hall ? QStringLiteral("hall") : QStringLiteral("game");
}

// A handler of one direction's messages of a room, one row a type in the enum's order, so that a
// handler table out of order or missing a type does not compile (see `coversInOrder`).
template <class Type, class Fn>
struct Handler
{
    Type type;
    Fn fn;
};

template <class Type, class Fn, std::size_t N>
constexpr bool coversInOrder(const Handler<Type, Fn> (&rows)[N], Direction direction)
{
    const int first = direction == Direction::ToRoom ? 0 : Types<Type>::firstFromRoom;
    const int end =
        direction == Direction::ToRoom ? Types<Type>::firstFromRoom : Types<Type>::count;
    if (int(N) != end - first)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (int(rows[i].type) != first + int(i))
            return false;
    return true;
}

// The handler of a type in a table that `coversInOrder` the type's direction.
template <class Type, class Fn, std::size_t N>
constexpr Fn handlerOf(const Handler<Type, Fn> (&rows)[N], Type type)
{
    const int i =
        int(type) < Types<Type>::firstFromRoom ? int(type) : int(type) - Types<Type>::firstFromRoom;
    return rows[i].fn;
}

} // namespace RoomMessages

// The keys of a game room's room data (what the lobby lists of it) and of the join data a
// player enters a room with: one spelling for the app and the service.
namespace RoomKeys {
// Room data.
inline constexpr QLatin1String Id{"id"};
inline constexpr QLatin1String Countries{"cntr"};
inline constexpr QLatin1String Year{"year"};
inline constexpr QLatin1String Size{"size"};
inline constexpr QLatin1String Owner{"owner"};
// Join data (and the owner's nick in the room data).
inline constexpr QLatin1String Nick{"nick"};
inline constexpr QLatin1String DeviceId{"deviceID"};
inline constexpr QLatin1String LastGame{"lastGame"};
inline constexpr QLatin1String LastCountry{"lastCountry"};
inline constexpr QLatin1String Lang{"lang"};
} // namespace RoomKeys
