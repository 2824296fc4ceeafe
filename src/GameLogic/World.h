#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/BorderList.h"
#include "GameLogic/MapCode.h"
#include "GameLogic/PointState.h"

class Country;
class Game;

// The game map: a square of cells, the countries by id and each country's border list, with the
// operations that change the map during play.
class World : public QObject
{
    Q_OBJECT

public:
    explicit World(QObject* parent = nullptr);
    ~World() override;

    // The game the world belongs to (not owned), or null while it belongs to none.
    Game* game() const { return m_game; }
    void setGame(Game* game) { m_game = game; }

    int size() const { return m_size; }
    int countriesNum() const { return m_countriesNum; }

    // The cell at (x, y); the coordinates must be inside the map.
    PointState& matr(int x, int y) { return _matrix[std::size_t(x + y * m_size)]; }
    const PointState& matr(int x, int y) const { return _matrix[std::size_t(x + y * m_size)]; }
    // The cell at (x, y), or null outside the map.
    PointState* cellAt(int x, int y);
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_size && y < m_size; }
    int indexOf(int x, int y) const { return x + y * m_size; }
    // The row of the cell with that index, by a multiplication (exact up to kFastRows a side).
    int rowOf(int cell) const
    {
        return m_size <= kFastRows ? int((std::uint64_t(unsigned(cell)) * m_rowReciprocal) >> 32)
                                   : cell / m_size;
    }
    static constexpr int kFastRows = 1600;

    void CreateEmptyWorld(int size);
    void CreateEmptyWorldWithCountries(int size, int countriesNum);

    void CalcBorders();
    int TakeArea(int attacker, int victim, int amount, bool sea);
    void clearWater(int id);
    void clearLastOwners();

    bool IsBorderPoint(int c, int x, int y) const;
    // Appends to land and sea the owners of the land and sea cells beside the cells of the list
    // that they do not hold yet, each once, in the order met: the cells in the list's order, the
    // sides of each to the right, left, below and above.
    void listNeighbours(const BorderList& list, std::vector<int>& land,
                        std::vector<int>& sea) const;

    // The country with that id (0..N); null outside.
    Country* country(int id) const;

    std::vector<PointState> _matrix;
    std::vector<Country*> Countries;
    std::vector<std::unique_ptr<BorderList>> Borders;
    // The cached drawing made by the renderer (a picture held in a QVariant, since the model knows
    // no pictures); empty when the next drawing must be made afresh.
    QVariant drawRes;
    QList<QByteArray> history;
    // The year each snapshot of history shows, in step with it.
    QList<int> historyYears;

    // Map codes. The decoders check their input and change nothing when it is refused.
    static QString EncodeMap(const World& world);
    bool DecodeMap(const QString& text);
    bool ImportWorld(int size, const QString& text, int countriesNum);
    static QByteArray EncodeMapForOnline(const World& world, bool compress = true);
    static std::unique_ptr<World> DecodeWorldOnline(const QByteArray& compressed, int countriesNum,
                                                    int size);
    bool UpdateWorldOnline(const QByteArray& compressed);

    // Takes the map snapshot of the year 300 ms from now, named by the game's year now (the timer
    // dies with the world).
    void pushHistory();
    // The same for a snapshot of the given year. A second snapshot of one year (a turn the room
    // sent again) takes the place of the first.
    void pushHistory(int year);
    // Takes the snapshots still waiting for their moment at once (the player leaves for the
    // replay before the last one was due).
    void flushHistory();
    static constexpr int HistoryDelayMs = 300;

private:
    std::vector<MapCode::Cell> codeCells() const;
    void setCells(const std::vector<MapCode::Cell>& cells);
    void takeSnapshot();

    // What a capture reads off the byte of a cell's side (see World.cpp).
    struct SideTables;
    // Takes the cell with that index, whose byte is at that place; the lists are the attacker's
    // and the victim's (none for nobody).
    void CatchPoint(int attacker, int victim, int cell, std::size_t place, const SideTables& sides,
                    BorderList& taker, BorderList* loser);
    // The cell a capture's walk stands on and its four sides, in the order of the tries: which
    // sides it may take and which are another's than the attacker's.
    struct Around
    {
        int cell;
        std::size_t place; // of its byte
        bool owned;        // the cell is the attacker's
        unsigned match;
        unsigned foreign;
    };
    Around around(int cell, int attacker, const SideTables& sides) const;
    // Drops the cell the walk stands on from the list when it is no longer a border cell; answers
    // whether it did (the walk then stands on the entry after it).
    static bool CheckBorderPoint(BorderList& list, const Around& here);
    void addBorder(int cell);
    void deleteCountries();

    // Each cell's owner and kind in a byte (the owner in the low bits, kSeaKey for sea): laid out
    // by CreateEmptyWorld and made afresh by CalcBorders, which runs before play on every world
    // (whoever sets cells by hand calls it after, as the border lists need), and kept in step by
    // the capture and clearWater. The bytes stand in rows one longer than the map's, with a row
    // more above and below, and kPadKey, which no cell has, fills what lies outside the map: the
    // capture's walk and the neighbour lists read a cell's four sides from here, within a few
    // cache lines and without asking where the map ends.
    static constexpr unsigned kSeaKey = 0x80, kOwnerKey = 0x7f, kPadKey = 0xff;
    static_assert(MapCode::MaxCountries < int(kOwnerKey));
    static std::uint8_t keyOf(const PointState& cell);
    void rekey();
    // The place of the byte of the cell with that index, and of the cell at (x, y).
    std::size_t placeOf(int cell) const { return std::size_t(cell + rowOf(cell) + m_size + 1); }
    std::size_t placeOf(int x, int y) const { return std::size_t((y + 1) * (m_size + 1) + x); }
    std::vector<std::uint8_t> m_keys;
    std::uint64_t m_rowReciprocal = 0;
    Game* m_game = nullptr;
    // The years of the snapshots still to be taken, the earliest first.
    QList<int> m_pendingYears;
    int m_size = 0;
    int m_countriesNum = 0;
};
