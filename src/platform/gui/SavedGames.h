#pragma once
#include <QJsonArray>
#include <QString>

// The store of saved games, "Kavo/saves.dat": one JSON object whose "saves" holds the exported
// save records, newest first. It lies beside the other local stores, but is written by itself:
// the records keep their own key order in the file, and a damaged file gives up only what cannot
// be read (the records before the damage are kept).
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
        // The entries read, in store order, up to the first one that could not be read.
        QJsonArray saves;
        // Whether something in the file could not be read.
        bool damaged = false;
    };

    // Reads the store. Never fails: a missing file reads as no list, a damaged one as the
    // records before the damage (the damaged file is copied aside once, for whoever wants it).
    static Contents read();
    // Writes the list atomically; answers false when the device refused (the old file stays).
    static bool write(const QJsonArray& saves);

    static QString filePath();
    // Makes every write fail, as a full or read-only device would (tests).
    static void refuseWrites(bool refuse);
};
