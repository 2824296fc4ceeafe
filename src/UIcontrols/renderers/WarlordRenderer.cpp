/*
 * Looks up the glyph of an order code in the shared Glyph table and keeps no state.
 */
#include "WarlordRenderer.h"

#include "GameLogic/WarlordInfo.h"
#include "utils/Glyph.h"

QString WarlordRenderer::getActionIcon(int action)
{
    switch (action) {
    case WarlordInfo::DEFEND:
        return Glyph::text(Glyph::Defend);
    case WarlordInfo::EXPLORE:
        return Glyph::text(Glyph::Explore);
    case WarlordInfo::REST:
        return Glyph::text(Glyph::Rest);
    case WarlordInfo::STUDY:
        return Glyph::text(Glyph::Study);
    case WarlordInfo::ATTACK:
        return Glyph::text(Glyph::Attack);
    default:
        // DAWDLE, which OrderRenderer::getText does name, ends here with a null string.
        return QString();
    }
}
