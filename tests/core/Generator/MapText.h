#pragma once
#include <QString>

#include <optional>
#include <string>

// Reads a map matrix string into one letter per cell, in index order; nothing when a run is
// malformed. Test helper: the generator's output is checked cell by cell through it.
inline std::optional<std::string> expandMapText(const QString& text)
{
    std::string cells;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar letter = text[i++];
        if (!letter.isLetter())
            return std::nullopt;
        qsizetype end = i;
        while (end < text.size() && text[end].isDigit())
            ++end;
        bool ok = false;
        const int count = text.mid(i, end - i).toInt(&ok);
        if (!ok || count < 1 || text[i] == u'0')
            return std::nullopt;
        cells.append(std::size_t(count), char(letter.unicode()));
        i = end;
    }
    return cells;
}
