#pragma once
#include "rooms/TurnResolver.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>

class RoomGame;

// The game room's years resolved by the game's own rules: a RoomGame on the room's map.
class ModelResolver : public TurnResolver
{
public:
    // Without a seed each game draws its own.
    explicit ModelResolver(std::optional<std::uint64_t> seed = std::nullopt);
    ~ModelResolver() override;

    Year begin(const QByteArray& map, int countries, int size,
               const std::vector<int>& playerCountries) override;
    bool apply(int country, const QString& type, const QVariantList& values) override;
    void setPlayerPresent(int country, bool present) override;
    void setDone(int country) override;
    Year resolveYear() override;
    QVariantList currentTurn(int country) const override;
    void dropDecisions(int country) override;
    QJsonObject state() override;
    bool restore(const QJsonObject& state) override;

private:
    Year year();
    // The turn messages of the players' living countries, kept for those who come back.
    void takeTurns();

    std::optional<std::uint64_t> m_seed;
    std::unique_ptr<RoomGame> m_game;
    std::set<int> m_away;
    std::set<int> m_done; // in the year being played
    std::map<int, QVariantList> m_turns;
};
