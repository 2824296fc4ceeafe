#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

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

// The messages of the lobby ("hall") and of the game rooms ("game"), one row a type: the kinds of
// its values in order, and the group of kinds that may repeat after them ("init" lists a group per
// user, "turn" a text line per entry). The app's senders, the room service's checks and the game's
// decisions all read the same rows.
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

// The row of a game-room message, its name, and the type of a game-room name in a direction.
const Shape& shape(RoomMessage type);
QString name(RoomMessage type);
std::optional<RoomMessage> toRoom(QStringView name);
std::optional<RoomMessage> toPlayer(QStringView name);
// A decision of a player about his country, which the game applies (hiring, research, orders, ...).
bool isDecision(RoomMessage type);

// The room type texts of the service.
inline QString typeName(Room room)
{
    return room == Room::Hall ? QStringLiteral("hall") : QStringLiteral("game");
}

} // namespace RoomMessages
