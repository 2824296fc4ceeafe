// Feeds arbitrary JSON texts to the save loader: a record is either refused, leaving the running
// game as it was, or loaded into a game whose map and borders are whole, that plays its next year
// and saves again into a record the loader takes.
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/MapCode.h"
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "GameLogic/World.h"
#include "Kavo.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

// The year's map snapshot is taken by a timer of the world, as in the app: the timers need an
// application, and the world's end cancels them.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!doc.isObject())
        return 0;
    SaveGameData record;
    record.importData(doc.object());
    auto* game = new Game;
    Kavo::setGame(game);
    if (game->loadGame(record)) {
        World& w = *game->world();
        if (int(w._matrix.size()) != w.size() * w.size())
            std::abort();
        // A loaded game saves again into a record that loads. (The map may differ from the one
        // read: sea of a country without land goes back to nobody when the land is counted.)
        if (!game->getSaveData().check().isEmpty())
            std::abort();
        // So does the game a year later, unless that year ended it: every human on the device
        // ends a turn until the year is resolved.
        game->random().seed(1);
        const int year = game->curYear();
        for (int press = 0;
             press <= MapCode::MaxCountries && game->curTurn() != 0 && game->curYear() == year;
             ++press)
            game->NextTurn();
        if (game->curTurn() != 0 &&
            (game->curYear() != year + 1 || !game->getSaveData().check().isEmpty()))
            std::abort();
    } else if (game->world() != nullptr) {
        std::abort();
    }
    Kavo::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
