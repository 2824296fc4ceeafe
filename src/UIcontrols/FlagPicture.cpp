/*
 * Paints a country's flag stretched over the whole item, whatever its proportions; setting a
 * different id schedules the repaint, and an id without an image leaves the item blank.
 */
#include "UIcontrols/FlagPicture.h"

#include "GameLogic/Draw/CountryFlags.h"

#include <QPainter>

FlagPicture::FlagPicture(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void FlagPicture::setCountry(int id)
{
    if (id == m_country)
        return;
    m_country = id;
    update();
    Q_EMIT countryChanged();
}

void FlagPicture::paint(QPainter* painter)
{
    const QImage flag = CountryFlags::GetCountryFlag(m_country);
    if (flag.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(0, 0, width(), height()), flag);
}
