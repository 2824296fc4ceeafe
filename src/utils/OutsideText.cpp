#include "utils/OutsideText.h"

#include <QChar>

namespace {

bool steersDirection(char32_t c)
{
    // Embeddings and overrides (LRE, RLE, PDF, LRO, RLO), isolates (LRI, RLI, FSI, PDI) and the
    // Arabic letter mark: each can turn the rest of a line round ("evil" showing as "live").
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x061C;
}

bool breaksLine(char32_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 ||
           c == 0x2028 || c == 0x2029;
}

bool isMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

bool dropped(char32_t c)
{
    // Interlinear annotation marks and the object replacement character hide or stand for
    // text; a lone surrogate is no character at all.
    return QChar::category(c) == QChar::Other_Control || steersDirection(c) ||
           (c >= 0xFFF9 && c <= 0xFFFC) || QChar::isSurrogate(c) || c > QChar::LastValidCodePoint;
}

} // namespace

namespace OutsideText {

QString clean(const QString& text, int maxChars)
{
    if (maxChars <= 0)
        return {};
    QString out;
    out.reserve(std::min<qsizetype>(text.size(), qsizetype(maxChars) * 2));
    int chars = 0, marks = 0;
    bool cut = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (breaksLine(c))
            c = u' ';
        else if (dropped(c))
            continue;
        if (isMark(c)) {
            if (++marks > MarksPerLetter)
                continue;
        } else {
            marks = 0;
        }
        if (chars == maxChars) {
            cut = true;
            break;
        }
        ++chars;
        if (QChar::requiresSurrogates(c)) {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        } else {
            out.append(QChar(c));
        }
    }
    if (!cut)
        return out;
    // The last character kept makes room for the ellipsis; a surrogate pair goes whole.
    if (out.size() >= 2 && out.back().isLowSurrogate())
        out.chop(2);
    else
        out.chop(1);
    out.append(QChar(0x2026));
    return out;
}

std::optional<QString> textOf(const QVariant& value)
{
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

} // namespace OutsideText
