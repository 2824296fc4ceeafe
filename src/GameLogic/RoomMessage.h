#pragma once
#include <QString>
#include <QStringView>

#include <optional>

// The messages of a game room, one row a type: its name on the wire and the kinds of its values
// in order. The app's senders and the room's readers both go by this table.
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
};

namespace RoomMessages {

// Kinds of values: 'i' a 32-bit integer, 't' a text, 'y' a byte array, 'b' true or false; a
// trailing '*' takes any number of further texts.
struct Spec
{
    RoomMessage type;
    const char* name;
    const char* values;
    bool toRoom;
};

const Spec& spec(RoomMessage type);
QString name(RoomMessage type);
// The type of a message of that name in that direction.
std::optional<RoomMessage> toRoom(QStringView name);
std::optional<RoomMessage> toPlayer(QStringView name);

} // namespace RoomMessages
