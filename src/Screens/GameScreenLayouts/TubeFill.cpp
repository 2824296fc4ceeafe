/*
 * Paints a tinted picture from the bottom of the item up to the fill height. Reading and tinting
 * happen in paint and the result stays in m_cache; a new source, colour or size empties it, while
 * a new fill height only repaints.
 */
#include "TubeFill.h"

#include "ScienceRenderer.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

TubeFill::TubeFill(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, [this] { m_cache = {}; });
    connect(this, &QQuickItem::heightChanged, this, [this] { m_cache = {}; });
}

void TubeFill::setSource(const QString& v)
{
    if (m_source == v)
        return;
    m_source = v;
    m_cache = {};
    Q_EMIT changed();
    update();
}

void TubeFill::setTubeColor(int v)
{
    if (m_color == v)
        return;
    m_color = v;
    m_cache = {};
    Q_EMIT changed();
    update();
}

void TubeFill::setFillHeight(double v)
{
    // NaN would never equal the stored value and would pass through the clamp in paint, so
    // non-finite input becomes 0.
    if (!std::isfinite(v))
        v = 0;
    if (m_fillHeight == v)
        return;
    m_fillHeight = v;
    Q_EMIT changed();
    update();
}

QImage TubeFill::tinted(const QImage& picture, int colour)
{
    const QVariantList m = ScienceRenderer::getTubeMatrix(colour);
    const double r = m[0].toDouble(), g = m[6].toDouble(), b = m[12].toDouble();
    // In ARGB32 each pixel is a QRgb whose colours are not premultiplied, so they can be scaled
    // with alpha left alone. Products are truncated: 128 at a factor of 0.4 becomes 51.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(int(qRed(p) * r), int(qGreen(p) * g), int(qBlue(p) * b), qAlpha(p));
        }
    }
    return out;
}

void TubeFill::paint(QPainter* painter)
{
    const QSize size{int(width()), int(height())};
    if (size.isEmpty() || m_source.isEmpty())
        return;
    if (m_cache.size() != size) {
        // QImageReader knows resources by a leading colon, so "qrc:/a.png" is cut to ":/a.png".
        QImageReader reader(m_source.startsWith(QLatin1String("qrc:")) ? m_source.mid(3)
                                                                       : m_source);
        reader.setScaledSize(size);
        m_cache = tinted(reader.read(), m_color);
    }
    const double shown = std::clamp(m_fillHeight, 0.0, height());
    // With height 100 and fill 30, top is 70 and rows 70 to 99 are drawn. Source and target
    // rectangles are the same, so the picture stays still while its level moves.
    const int top = int(std::round(height() - shown));
    painter->drawImage(QRect(0, top, size.width(), size.height() - top), m_cache,
                       QRect(0, top, size.width(), size.height() - top));
}
