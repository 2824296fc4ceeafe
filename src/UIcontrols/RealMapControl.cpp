/*
 * Places a world picture under a frame, pans and zooms it, and renders the framed part into a byte
 * mask. The state is one position and one scale: picture point p lies at m_pos + p * m_scale in
 * frame coordinates, and changes to either go through setPicture. Mouse, wheel and touch events go
 * to m_input, which calls back with pans, zooms and drag changes. Picker and frame coordinates
 * differ by the frame's top-left corner, which has to be taken off for zooming and for the mask's
 * clip.
 */
#include "UIcontrols/RealMapControl.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>

#include <cmath>

RealMapControl::RealMapControl(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setClip(true);
    connect(this, &RealMapControl::mapSizerChanged, this, [this] {
        if (!m_sizer)
            return;
        // Width and height can arrive one after the other; placeOnFrame ignores calls until both
        // are positive.
        connect(m_sizer, &QQuickItem::widthChanged, this, [this] { placeOnFrame(); });
        connect(m_sizer, &QQuickItem::heightChanged, this, [this] { placeOnFrame(); });
    });
}

RealMapControl::~RealMapControl() = default;

namespace {
const QString kWorldPicture = QStringLiteral(":/Images/World_map.png");
}

QImage RealMapControl::worldPicture()
{
    return QImage(kWorldPicture).convertToFormat(QImage::Format_ARGB32);
}

QSize RealMapControl::worldPictureSize()
{
    // Read once and kept, since each pan asks for the picture's width and height.
    static const QSize size = QImageReader(kWorldPicture).size();
    return size;
}

QRectF RealMapControl::frame() const
{
    if (!m_sizer)
        return QRectF(0, 0, width(), height());
    return QRectF(m_sizer->x(), m_sizer->y(), m_sizer->width(), m_sizer->height());
}

void RealMapControl::placeOnFrame()
{
    // Once: the first time the frame has a size. Later resizes keep what the player framed.
    const QRectF f = frame();
    if (m_placed || f.width() <= 0 || f.height() <= 0 || worldPictureSize().isEmpty())
        return;
    m_placed = true;
    // A 400 x 400 frame and a 2000 x 1000 picture give s = 2.5 * 400 / 1000 = 1 and the position
    // (-800, -300), which puts the two centres together.
    const double s = 2.5 * f.height() / picHeight();
    setPicture(
        QPointF(-(s * picWidth() / 2 - f.width() / 2), -(s * picHeight() / 2 - f.height() / 2)), s);
}

void RealMapControl::setPicture(QPointF pos, double scale)
{
    if (pos == m_pos && scale == m_scale)
        return;
    m_pos = pos;
    m_scale = scale;
    Q_EMIT pictureMoved();
}

void RealMapControl::moveMap(double dx, double dy)
{
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    const QRectF f = frame();
    // Where the picture is narrower than three quarters of the frame the two limits cross; the
    // first one broken is applied.
    const auto limit = [](double v, double side, double picSide) {
        // v is the picture's near edge. It may lie at most an eighth inside the frame, and the far
        // edge must reach at least seven eighths. With a frame side of 800 and a picture side of
        // 1000, v stays between -300 and 100.
        if (v > side / 8)
            return side / 8;
        if (v < 7 * side / 8 - picSide)
            return 7 * side / 8 - picSide;
        return v;
    };
    setPicture(QPointF(limit(m_pos.x() + dx, f.width(), picWidth() * m_scale),
                       limit(m_pos.y() + dy, f.height(), picHeight() * m_scale)),
               m_scale);
}

void RealMapControl::scaleAtPoint(double px, double py, double k)
{
    // A zero or non-finite k would end up in m_scale, by which toPicture divides.
    if (!std::isfinite(k) || k <= 0 || !std::isfinite(px) || !std::isfinite(py))
        return;
    // The test comes before the step, so one step may carry the scale past a limit.
    if ((k > 1 && m_scale >= maxScale) || (k < 1 && m_scale <= minScale))
        return;
    // p is where the fixed point lies in the frame. Scaling its distance to the picture's corner
    // by k keeps it in place: from position 0 and scale 1, point 100 with k = 1.02 moves the
    // corner to -2, and -2 + 100 * 1.02 is 100 again.
    const QPointF p = m_pos + QPointF(px, py) * m_scale;
    // The edge limits of moveMap are not applied here; the next pan applies them.
    setPicture(p - k * (p - m_pos), m_scale * k);
}

QPointF RealMapControl::toPicture(QPointF pickerPos) const
{
    return (pickerPos - frame().topLeft() - m_pos) / m_scale;
}

QImage RealMapControl::sample(const QImage& picture, QRectF pictureRect, QRectF clip,
                              QSizeF frameSize, int size)
{
    QImage mask(size, size, QImage::Format_ARGB32);
    // Whatever the drawing below does not cover keeps this white.
    mask.fill(0xFFFFFFFFu);
    // A frame without area would make the scale below divide by zero; it gives an all-white mask,
    // as does a picture that failed to load.
    if (frameSize.width() <= 0 || frameSize.height() <= 0 || picture.isNull())
        return mask;
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Set before the clip and the drawing, as both are given in frame coordinates. A 400-wide
    // frame on a 100-pixel mask scales by 0.25; each axis has its own factor.
    painter.scale(size / frameSize.width(), size / frameSize.height());
    painter.setClipRect(clip);
    painter.drawImage(pictureRect, picture);
    return mask;
}

QByteArray RealMapControl::maskBytes(const QImage& image)
{
    // The cast of scan lines to QRgb below needs 32-bit pixels.
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes(qsizetype(4) * img.width() * img.height(), Qt::Uninitialized);
    char* out = bytes.data();
    for (int row = 0; row < img.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(row));
        for (int col = 0; col < img.width(); ++col) {
            // Taken apart channel by channel, because the byte order of a QRgb in memory depends
            // on the platform.
            const QRgb p = line[col];
            *out++ = char(qAlpha(p));
            *out++ = char(qRed(p));
            *out++ = char(qGreen(p));
            *out++ = char(qBlue(p));
        }
    }
    return bytes;
}

QByteArray RealMapControl::sampleMask(int size) const
{
    if (size < 1)
        return {};
    const QRectF f = frame();
    const QRectF picture(m_pos, QSizeF(picWidth(), picHeight()) * m_scale);
    // The picker shows the picture only inside its own area.
    const QRectF clip(-f.x(), -f.y(), width(), height());
    return maskBytes(sample(worldPicture(), picture, clip, f.size(), size));
}

void RealMapControl::zoomAt(QPointF pickerPos, double k)
{
    const QPointF p = toPicture(pickerPos);
    scaleAtPoint(p.x(), p.y(), k);
}

void RealMapControl::pointerDown(QPointF stagePos)
{
    m_input.pointerDown(stagePos);
}

void RealMapControl::pointerMove(QPointF stagePos)
{
    m_input.pointerMove(stagePos);
}

void RealMapControl::pointerUp()
{
    m_input.pointerUp();
}

void RealMapControl::touchBegin(int id, QPointF pos)
{
    m_input.touchBegin(id, pos);
}

void RealMapControl::touchMove(int id, QPointF pos)
{
    m_input.touchMove(id, pos);
}

void RealMapControl::touchEnd(int id)
{
    m_input.touchEnd(id);
}

void RealMapControl::wheelAt(QPointF pos, double delta)
{
    m_input.wheelAt(pos, delta);
}

void RealMapControl::mousePressEvent(QMouseEvent* event)
{
    m_input.mousePress(event);
}

void RealMapControl::mouseMoveEvent(QMouseEvent* event)
{
    m_input.mouseMove(event);
}

void RealMapControl::mouseReleaseEvent(QMouseEvent* event)
{
    m_input.mouseRelease(event);
}

void RealMapControl::mouseUngrabEvent()
{
    m_input.mouseUngrab();
}

void RealMapControl::wheelEvent(QWheelEvent* event)
{
    m_input.wheel(event);
}

void RealMapControl::touchEvent(QTouchEvent* event)
{
    m_input.touch(event);
}

void RealMapControl::touchUngrabEvent()
{
    // Drops a held mouse press too, not only the fingers.
    m_input.releaseAll();
}

void RealMapControl::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // A null window means the item has left its scene, where the release events of a running drag
    // may no longer reach it.
    if (change == ItemSceneChange && value.window == nullptr)
        m_input.releaseAll();
}

void RealMapControl::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Without a sizer the item itself is the frame, so its own size has to trigger the first
    // placement.
    placeOnFrame();
}
