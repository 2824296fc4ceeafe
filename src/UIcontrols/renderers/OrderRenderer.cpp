/*
 * Picks the words for an order code by a plain switch, taking them from Str::getBase and adding
 * the country name for an attack.
 */
#include "OrderRenderer.h"

#include "GameLogic/WarlordInfo.h"
#include "GameLogic/torUtils.h"
#include "utils/Str.h"

QString OrderRenderer::getText(int order, int target)
{
    switch (order) {
    case WarlordInfo::DAWDLE:
        return Str::getBase("Dawdle");
    case WarlordInfo::DEFEND:
        return Str::getBase("Defend");
    case WarlordInfo::EXPLORE:
        return Str::getBase("Explore");
    case WarlordInfo::REST:
        return Str::getBase("Rest");
    case WarlordInfo::STUDY:
        return Str::getBase("Study");
    case WarlordInfo::ATTACK:
        // The target is read in this case only, so the other orders may come with any value.
        return Str::getBase("Attack") + QLatin1Char(' ') + torUtils::GetCountryName(target);
    default:
        return QString();
    }
}
