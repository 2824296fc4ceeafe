// Feeds arbitrary JSON texts to the save loader: a record is either refused, leaving the running
// game as it was, or loaded into a game whose map and borders are whole.
#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/EventManager.h"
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
        // A loaded game saves again into a record that loads. (The map may differ from the one
        // read: sea of a country without land goes back to nobody when the land is counted.)
        const SaveGameData again = game->getSaveData();
        if (!again.check().isEmpty())
            std::abort();
    } else if (game->world() != nullptr) {
        std::abort();
    }
    Kavo::reset();
    return 0;
}
