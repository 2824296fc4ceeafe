#pragma once
#include <QString>

// What a row of the commander list shows beside the commander's figures.
class WarlordRenderer
{
public:
    WarlordRenderer() = delete;

    // The glyph of a standing order; none for DAWDLE and for unknown codes.
    static QString getActionIcon(int action);
};
