// Feeds arbitrary text to the cleaning of names and lines from other players: whatever comes, the
// result is within its bound, holds nothing that steers the layout, and is clean already.
#include "utils/OutsideText.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Walks the cleaned text by code point and aborts on the first broken rule, which the fuzzer
// reports as a crash.
void check(const QString& in, int maxChars)
{
    const QString out = OutsideText::clean(in, maxChars);
    int chars = 0, marks = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        char32_t c = out.at(i).unicode();
        if (out.at(i).isHighSurrogate() && i + 1 < out.size() && out.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(out.at(i), out.at(++i));
        else if (QChar::isSurrogate(c))
            std::abort();
        // Counts code points, not UTF-16 units: a surrogate pair adds one towards maxChars.
        ++chars;
        const QChar::Category cat = QChar::category(c);
        // Control characters include tab and newline; the ranges are the bidirectional embeddings,
        // overrides and isolates, then the line and paragraph separators.
        if (cat == QChar::Other_Control || (c >= 0x202A && c <= 0x202E) ||
            (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029)
            std::abort();
        const bool mark = cat == QChar::Mark_NonSpacing || cat == QChar::Mark_SpacingCombining ||
                          cat == QChar::Mark_Enclosing;
        // Any non-mark restarts the run, so the limit is on consecutive marks, even at the start
        // of the text.
        marks = mark ? marks + 1 : 0;
        if (marks > OutsideText::MarksPerLetter)
            std::abort();
    }
    if (chars > maxChars || OutsideText::clean(out, maxChars) != out)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The bound is 0 to 79; at 0 only an empty result passes.
    const int bound = data[0] % 80;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    check(QString::fromUtf8(bytes, qsizetype(size - 1)), bound);
    // Raw UTF-16 units can hold lone surrogates, which fromUtf8 never yields. An odd last byte is
    // dropped: size 6 gives 2 units.
    QString units(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(units.data(), bytes, std::size_t(units.size()) * sizeof(QChar));
    check(units, bound);
    return 0;
}
