// Feeds arbitrary map texts to the matrix-string decoder: it must refuse or decode, never crash,
// and whatever it decodes must encode back to a text that decodes to the same cells.
#include "GameLogic/MapCode.h"
#include "GameLogic/World.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int side = 1 + data[0] % 48;
    const int countries = data[1] % 24; // a few counts beyond the limit too
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    World w;
    if (!w.ImportWorld(side, text, countries))
        return 0;
    const QString again = World::EncodeMap(w);
    World back;
    if (!back.ImportWorld(side, again, countries) || World::EncodeMap(back) != again)
        std::abort();
    return 0;
}
