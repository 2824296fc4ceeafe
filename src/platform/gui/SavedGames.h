#pragma once
#include <QJsonArray>
#include <QString>

// The store of saved games, "Kavo/saves.dat": one JSON object whose "saves" holds the exported
// save records, newest first. It lies beside the other local stores, but is written by itself:
// the records keep their own key order in the file, and a damaged file gives up only what cannot
// be read: every record that can be read is listed, and the file is copied aside before a write
// that would leave something out.
class SavedGames
{
public:
    SavedGames() = delete;

    static constexpr const char* kStoreName = "Kavo/saves.dat";
    static constexpr const char* kListKey = "saves";

    struct Contents
    {
        // Whether the store holds a list under "saves" (even an empty one).
        bool hasList = false;
        // The records read, in store order; what could not be read is passed over.
        QJsonArray saves;
        // Whether the file holds something that `saves` leaves out (a write would lose it).
        bool damaged = false;
    };

    // Reads the store, changing nothing. Never fails: a missing file reads as no list, a
    // damaged one as the records that can still be read.
    static Contents read();
    // Writes the list atomically; answers false when the device refused (the old file stays).
    // With keepOldAside (the list was read from a damaged file), the old file is first copied
    // to a name of its own beside it, and the write is refused if that copy cannot be made.
    static bool write(const QJsonArray& saves, bool keepOldAside = false);

    static QString filePath();
    // Makes every write fail, as a full or read-only device would (tests).
    static void refuseWrites(bool refuse);
};
