#pragma once
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The two codes of a map's cells, in index order (x fastest):
//  - the matrix string: runs of equal cells, each a letter ('A' + owner for land, 'a' + owner
//    for sea) followed by the run's length in decimal, e.g. "A1B2a1";
//  - the byte array: one byte a cell, the owner for land and 128 + the owner for sea, compressed
//    with raw DEFLATE on the wire.
// Decoders read untrusted input: they answer nothing unless the input describes exactly
// size x size cells with owners 0..countries.
namespace MapCode {

constexpr int MaxCountries = 20;
// The largest side of a world: the renderer's 900-pixel picture gives every cell a pixel at least.
constexpr int MaxSize = 900;
constexpr int SeaFlag = 128;

// One cell as both codes see it.
struct Cell
{
    int owner = 0;
    bool sea = false;
    bool operator==(const Cell&) const = default;
};

QString encodeRuns(const std::vector<Cell>& cells);
std::optional<std::vector<Cell>> decodeRuns(const QString& text, int size, int countries);

QByteArray encodeBytes(const std::vector<Cell>& cells);
std::optional<std::vector<Cell>> decodeBytes(const QByteArray& bytes, int size, int countries);

// A map byte array as it comes from the game room: compressed, then read as above.
std::optional<std::vector<Cell>> decodeCompressed(const QByteArray& compressed, int size,
                                                  int countries);

// Raw DEFLATE, no header or checksum.
QByteArray deflateRaw(const QByteArray& data);
// Inflates at most `limit` bytes; answers nothing for a broken stream or a longer output.
std::optional<QByteArray> inflateRaw(const QByteArray& data, qsizetype limit);

bool validShape(int size, int countries);

} // namespace MapCode
