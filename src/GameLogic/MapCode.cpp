/*
 * Writes a map's cells as run text or as one byte a cell, and reads both back. Each decoder checks
 * the shape first, which caps a map at 900 x 900 = 810000 cells, and gives up at the first bad run
 * or byte, so its caller gets a full map or nothing. Compressed maps are inflated under that cap
 * before the byte decoder reads them. The compressor keeps its state between calls, one a thread.
 */
#include "GameLogic/MapCode.h"

#include <zlib.h>

#include <cstdint>

namespace MapCode {

bool validShape(int size, int countries)
{
    // With at most 20 countries the land letters end at 'U' (85), below 'a' (97), so the two
    // alphabets cannot overlap.
    return size >= 1 && size <= MaxSize && countries >= 0 && countries <= MaxCountries;
}

QString encodeRuns(const std::vector<Cell>& cells)
{
    QString out;
    std::size_t start = 0;
    auto write = [&](std::size_t end) {
        const Cell& c = cells[start];
        out += QChar(char16_t((c.sea ? 97 : 65) + c.owner));
        out += QString::number(qulonglong(end - start));
    };
    for (std::size_t i = 1; i < cells.size(); ++i) {
        if (cells[i] == cells[start])
            continue;
        write(i);
        start = i;
    }
    // The loop writes a run when the next one begins, so the last is still open here; without
    // cells there is none.
    if (!cells.empty())
        write(cells.size());
    return out;
}

std::optional<std::vector<Cell>> decodeRuns(const QString& text, int size, int countries)
{
    if (!validShape(size, countries) || text.isEmpty())
        return std::nullopt;
    const std::size_t total = std::size_t(size) * std::size_t(size);
    std::vector<Cell> cells;
    cells.reserve(total);

    Cell run;
    std::uint64_t count = 0;
    bool haveDigits = false;
    auto endRun = [&]() -> bool {
        // A letter without digits is a run of one: "AB2" is one cell of owner 0 and two of owner
        // 1.
        const std::uint64_t n = haveDigits ? count : 1;
        // Tested before inserting, so cells never outgrows total and this subtraction cannot wrap.
        if (n > total - cells.size())
            return false;
        cells.insert(cells.end(), std::size_t(n), run);
        return true;
    };
    auto startRun = [&](char16_t letter) -> bool {
        int owner;
        if (letter >= 97)
            owner = letter - 97, run.sea = true;
        else
            owner = letter - 65, run.sea = false;
        if (owner < 0 || owner > countries)
            return false;
        run.owner = owner;
        count = 0;
        haveDigits = false;
        return true;
    };

    if (text.at(0).unicode() < 65 || !startRun(text.at(0).unicode()))
        return std::nullopt;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const char16_t ch = text.at(i).unicode();
        if (ch >= 65) {
            if (!endRun() || !startRun(ch))
                return std::nullopt;
        } else if (ch >= u'0' && ch <= u'9') {
            count = count * 10 + (ch - u'0');
            haveDigits = true;
            // Refusing at once keeps count small enough that the next multiplication by ten cannot
            // overflow, however many digits follow.
            if (count > total)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    // The last run has no letter after it to close it. A text that is too short fails on the cell
    // count.
    if (!endRun() || cells.size() != total)
        return std::nullopt;
    return cells;
}

QByteArray encodeBytes(const std::vector<Cell>& cells)
{
    QByteArray out(qsizetype(cells.size()), '\0');
    // The owner has to stay below 128 to leave the sea bit alone: sea of owner 3 is 128 + 3 = 131.
    for (std::size_t i = 0; i < cells.size(); ++i)
        out[qsizetype(i)] = char(std::uint8_t((cells[i].sea ? SeaFlag : 0) + cells[i].owner));
    return out;
}

std::optional<std::vector<Cell>> decodeBytes(const QByteArray& bytes, int size, int countries)
{
    if (!validShape(size, countries))
        return std::nullopt;
    const std::size_t total = std::size_t(size) * std::size_t(size);
    if (std::size_t(bytes.size()) != total)
        return std::nullopt;
    std::vector<Cell> cells(total);
    for (std::size_t i = 0; i < total; ++i) {
        // Read as unsigned: where char is signed, a sea byte would turn negative, and so would its
        // owner, which the test against countries would let through.
        const int b = std::uint8_t(bytes[qsizetype(i)]);
        Cell c{b & ~SeaFlag, (b & SeaFlag) != 0};
        if (c.owner > countries)
            return std::nullopt;
        cells[i] = c;
    }
    return cells;
}

std::optional<std::vector<Cell>> decodeCompressed(const QByteArray& compressed, int size,
                                                  int countries)
{
    if (!validShape(size, countries))
        return std::nullopt;
    // The shape is checked before this product is used as the limit, so a small input cannot
    // inflate into a huge buffer.
    const auto bytes = inflateRaw(compressed, qsizetype(size) * size);
    if (!bytes)
        return std::nullopt;
    return decodeBytes(*bytes, size, countries);
}

QByteArray deflateRaw(const QByteArray& data)
{
    // A compressor's tables are a quarter of a megabyte: each thread keeps its own and resets it,
    // rather than having them made and given back for every map a year sends.
    struct Deflater
    {
        z_stream zs{};
        // Negative window bits select raw DEFLATE; inflateRaw has to use the same form.
        bool ok = deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8,
                               Z_DEFAULT_STRATEGY) == Z_OK;
        Deflater() = default;
        Deflater(const Deflater&) = delete;
        Deflater& operator=(const Deflater&) = delete;
        ~Deflater()
        {
            if (ok)
                deflateEnd(&zs);
        }
    };
    thread_local Deflater d;
    // The reset also puts total_out back to 0, which the length below relies on. An empty result
    // means failure, since even empty input deflates to some bytes.
    if (!d.ok || deflateReset(&d.zs) != Z_OK)
        return {};
    z_stream& zs = d.zs;
    // deflateBound gives the worst-case length, so one call with Z_FINISH can complete the stream.
    QByteArray out(qsizetype(deflateBound(&zs, uLong(data.size()))), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = deflate(&zs, Z_FINISH);
    const qsizetype written = qsizetype(zs.total_out);
    if (rc != Z_STREAM_END)
        return {};
    out.truncate(written);
    return out;
}

std::optional<QByteArray> inflateRaw(const QByteArray& data, qsizetype limit)
{
    z_stream zs{};
    if (inflateInit2(&zs, -15) != Z_OK)
        return std::nullopt;
    // One byte of room beyond the limit tells a longer output from an exact one.
    QByteArray out(limit + 1, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zs.avail_in = uInt(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = inflate(&zs, Z_FINISH);
    const qsizetype written = qsizetype(zs.total_out);
    inflateEnd(&zs);
    // A stream cut short does not reach Z_STREAM_END; one that ends in the spare byte is caught by
    // its length.
    if (rc != Z_STREAM_END || written > limit)
        return std::nullopt;
    out.truncate(written);
    return out;
}

} // namespace MapCode
