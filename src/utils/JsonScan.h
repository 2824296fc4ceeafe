#pragma once
#include <QByteArray>

// Steps for reading damaged JSON text by hand: what lies inside strings (with their escapes) is
// passed over, so that brackets and commas in names and texts do not count.
class JsonScan
{
public:
    JsonScan() = delete;

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // The first index from i on that is not a blank.
    static qsizetype skipSpace(const QByteArray& text, qsizetype i)
    {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        return i;
    }

    // The index just past the string that opens at `from` (where text has '"'), or -1 when the
    // text ends inside it.
    static qsizetype stringEnd(const QByteArray& text, qsizetype from)
    {
        for (qsizetype i = from + 1; i < text.size(); ++i) {
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return -1;
    }

    // The first index from `from` on, outside every string, where stop(c) answers true for the
    // character there; the size of the text when there is none.
    template <class Stop>
    static qsizetype until(const QByteArray& text, qsizetype from, Stop&& stop)
    {
        for (qsizetype i = from; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"') {
                const qsizetype end = stringEnd(text, i);
                if (end < 0)
                    break;
                i = end - 1;
            } else if (stop(c)) {
                return i;
            }
        }
        return text.size();
    }
};
