/*
 * Turns a room's save into one compact JSON object, with the game's ready text spliced in rather
 * than parsed and written again.
 */
#include "rooms/RoomRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray RoomRecord::text() const
{
    QJsonArray seatList;
    for (const Seat& s : seats)
        seatList.append(QJsonObject{{"nick", s.nick},
                                    {"deviceId", s.deviceId},
                                    {"country", s.country},
                                    {"done", s.done},
                                    {"lost", s.lost}});
    const QJsonObject entry =
        listed ? QJsonObject{{"visible", visible}, {"data", QJsonObject::fromVariantMap(data)}}
               : QJsonObject();
    const QByteArray room =
        QJsonDocument(
            QJsonObject{
                {"id", id},
                {"creator", creator},
                {"year", year},
                {"map",
                 QJsonObject{{"bytes", mapBase64}, {"countries", countries}, {"size", size}}},
                {"seats", seatList},
                {"entry", entry},
            })
            .toJson(QJsonDocument::Compact);
    // The game's text goes in as it stands, in place of the room's closing brace.
    static constexpr char GameKey[] = ",\"game\":";
    QByteArray out;
    out.reserve(room.size() + qsizetype(sizeof GameKey) + game.size());
    // The room's text ends in its brace, so {"id":"a"} with a game {"y":1} becomes
    // {"id":"a","game":{"y":1}}. The game must therefore be one complete JSON value; an empty one
    // would leave text that does not parse.
    out.append(room.constData(), room.size() - 1).append(GameKey).append(game).append('}');
    return out;
}
