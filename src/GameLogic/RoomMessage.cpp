#include "GameLogic/RoomMessage.h"

#include <array>

namespace {

using RoomMessages::Spec;

constexpr std::array kSpecs{
    Spec{RoomMessage::SetWorld, "setw", "yii", true},
    Spec{RoomMessage::Start, "start", "", true},
    Spec{RoomMessage::Chat, "chat", "t", true},
    Spec{RoomMessage::SetScience, "setsc", "iiiiii", true},
    Spec{RoomMessage::SetWarlord, "setwl", "iiiii", true},
    Spec{RoomMessage::BuyScientists, "buysc", "i", true},
    Spec{RoomMessage::BuySoldiers, "buysol", "i", true},
    Spec{RoomMessage::BuyShips, "buysh", "i", true},
    Spec{RoomMessage::FireScientists, "firesc", "i", true},
    Spec{RoomMessage::FireSoldiers, "firesol", "i", true},
    Spec{RoomMessage::SellShips, "sellsh", "i", true},
    Spec{RoomMessage::BuyWarlord, "buywl", "iiiit", true},
    Spec{RoomMessage::FireWarlord, "firewl", "i", true},
    Spec{RoomMessage::Done, "done", "", true},
    Spec{RoomMessage::ForceTurn, "forceturn", "", true},
    Spec{RoomMessage::Init, "init", "t*", false},
    Spec{RoomMessage::Join, "join", "tt", false},
    Spec{RoomMessage::Exit, "exit", "t", false},
    Spec{RoomMessage::Host, "host", "", false},
    Spec{RoomMessage::WorldSet, "setw", "ytt", false},
    Spec{RoomMessage::Full, "full", "", false},
    Spec{RoomMessage::PlayerDone, "pldone", "t", false},
    Spec{RoomMessage::Turn, "turn", "iiytt*", false},
    Spec{RoomMessage::Lose, "lose", "ii", false},
    Spec{RoomMessage::Win, "win", "i", false},
    Spec{RoomMessage::ChatLine, "chat", "tt", false},
};

std::optional<RoomMessage> byName(QStringView name, bool toRoom)
{
    for (const Spec& s : kSpecs)
        if (s.toRoom == toRoom && name == QLatin1String(s.name))
            return s.type;
    return std::nullopt;
}

} // namespace

namespace RoomMessages {

const Spec& spec(RoomMessage type)
{
    for (const Spec& s : kSpecs)
        if (s.type == type)
            return s;
    return kSpecs.front();
}

QString name(RoomMessage type)
{
    return QString::fromLatin1(spec(type).name);
}

std::optional<RoomMessage> toRoom(QStringView name)
{
    return byName(name, true);
}

std::optional<RoomMessage> toPlayer(QStringView name)
{
    return byName(name, false);
}

} // namespace RoomMessages
