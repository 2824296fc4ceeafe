// Feeds arbitrary JSON texts to the save loader: a record is either refused, leaving the running
// game as it was, or loaded into a game whose map and borders are whole.
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/EventManager.h"
#include "GameLogic/MapCode.h"
#include "GameLogic/SaveLoad/SaveGameData.h"
#include "GameLogic/World.h"
#include "Kavo.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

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
        // A loaded game saves again, with the map it was loaded with.
        const SaveGameData again = game->getSaveData();
        const int n = record.CountriesNum;
        if (MapCode::decodeRuns(again.matrixFile, w.size(), n) !=
            MapCode::decodeRuns(record.matrixFile, w.size(), n))
            std::abort();
    } else if (game->world() != nullptr) {
        std::abort();
    }
    Kavo::reset();
    EventManager::clear();
    return 0;
}
