#pragma once
#include "platform/ServiceDefaults.h"

#include <QString>
#include <QVariant>

#include <optional>

// Names and lines that come from other players, through the room service, made fit to be shown:
// nothing that steers the layout (control characters, direction overrides and isolates, line
// breaks), no tower of combining marks over one letter, and no more than a screen can take. Our
// own service already cuts nicks and lines, but an older one or somebody else's need not.
namespace OutsideText {

// Characters of a nick as the service cuts it; a longer one ends in an ellipsis.
constexpr int NickChars = ServiceDefaults::NickLength;
// Characters of one line of a room's chat log.
constexpr int LineChars = 500;
// Combining marks kept after one letter: enough for every script's stacked vowels and tones.
constexpr int MarksPerLetter = 6;

// The text without control and direction-steering characters (a tab or a line break becomes a
// blank), each run of combining marks cut to MarksPerLetter, and at most maxChars characters
// (counted as code points, a pair of surrogates being one): a longer text keeps maxChars - 1 of
// them and ends in "…".
QString clean(const QString& text, int maxChars);

inline QString nick(const QString& text)
{
    return clean(text, NickChars);
}

inline QString line(const QString& text)
{
    return clean(text, LineChars);
}

// The value when it is a text; a Boolean, a number or nothing is no name.
std::optional<QString> textOf(const QVariant& value);

} // namespace OutsideText
