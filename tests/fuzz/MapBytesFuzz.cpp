// Feeds arbitrary compressed map bytes to the online decoders: they must refuse or decode, never
// crash or read outside their input, and a refused update leaves the world as it was.
#include "GameLogic/MapCode.h"
#include "GameLogic/World.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int side = 1 + data[0] % 48;
    const int countries = data[1] % 24;
    // Half of the inputs are compressed here first, so that the byte checks behind inflate are
    // reached as well.
    QByteArray bytes(reinterpret_cast<const char*>(data + 3), qsizetype(size - 3));
    if (data[2] & 1)
        bytes = MapCode::deflateRaw(bytes);

    auto world = World::DecodeWorldOnline(bytes, countries, side);
    if (world && World::EncodeMapForOnline(*world, false).size() != qsizetype(side) * side)
        std::abort();

    World base;
    base.CreateEmptyWorldWithCountries(side, countries < 1 ? 1 : (countries > 20 ? 20 : countries));
    const QString before = World::EncodeMap(base);
    if (!base.UpdateWorldOnline(bytes) && World::EncodeMap(base) != before)
        std::abort();
    return 0;
}
