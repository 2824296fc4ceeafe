#include "WarlordRenderer.h"

#include "GameLogic/WarlordInfo.h"

QString WarlordRenderer::getActionIcon(int action)
{
    switch (action) {
    case WarlordInfo::DEFEND:
        return QString(QChar(0xE80C));
    case WarlordInfo::EXPLORE:
        return QString(QChar(0xE814));
    case WarlordInfo::REST:
        return QString(QChar(0xE81B));
    case WarlordInfo::STUDY:
        return QString(QChar(0xE809));
    case WarlordInfo::ATTACK:
        return QString(QChar(0xE810));
    default:
        return QString();
    }
}
