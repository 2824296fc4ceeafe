#pragma once
#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <vector>

// A game room's save: taken on the network thread in a moment (its parts are shared, not
// copied), and written out as compact JSON text by whichever thread writes the store, so that
// the rooms that finish together do not queue behind each other's text.
struct RoomRecord
{
    struct Seat
    {
        QString nick;
        QString deviceId;
        int country = 0;
        bool done = false;
        bool lost = false;
    };

    QString id;
    QString creator;
    int year = 0;
    QString mapBase64;
    int countries = 0;
    int size = 0;
    std::vector<Seat> seats; // the players' seats, in the order they came
    // The room's entry in the listing, when it has one.
    bool listed = false;
    bool visible = false;
    QVariantMap data;
    // The game's own compact JSON text, written by the thread that holds the game.
    QByteArray game;

    QByteArray text() const;
};
