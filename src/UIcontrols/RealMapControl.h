#pragma once
#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include "UIcontrols/PanZoomInput.h"

// The world picture picker of map creation: the player drags and zooms the world picture under a
// square frame, and the framed part becomes the land and sea mask of a traced map. The picture's
// position and scale are kept in the frame's coordinates. The layout (the picture, the frame)
// comes from RealMapControl.qml.
class RealMapControl : public QQuickItem, private PanZoomInput::Target
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RealMapControlBase)

    Q_PROPERTY(QQuickItem* mapSizer MEMBER m_sizer NOTIFY mapSizerChanged)
    Q_PROPERTY(double picX READ picX NOTIFY pictureMoved)
    Q_PROPERTY(double picY READ picY NOTIFY pictureMoved)
    Q_PROPERTY(double picScale READ picScale NOTIFY pictureMoved)
    Q_PROPERTY(double picWidth READ picWidth CONSTANT)
    Q_PROPERTY(double picHeight READ picHeight CONSTANT)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY isDraggingChanged)

public:
    static constexpr double maxScale = 4;
    static constexpr double minScale = 0.25;

    explicit RealMapControl(QQuickItem* parent = nullptr);
    ~RealMapControl() override;

    // The embedded world picture: land in colours whose blue is below 250, sea 250 and above.
    // Read anew for each sampling and let go after it (8 MB decoded), so a game never holds it.
    static QImage worldPicture();
    // Its size, read from the file's header.
    static QSize worldPictureSize();

    double picX() const { return m_pos.x(); }
    double picY() const { return m_pos.y(); }
    double picScale() const { return m_scale; }
    double picWidth() const { return worldPictureSize().width(); }
    double picHeight() const { return worldPictureSize().height(); }
    bool isDragging() const { return m_input.isDragging(); }
    QRectF frame() const;

    // Centres the picture on the frame at 2.5 frame heights tall (the picker's start).
    Q_INVOKABLE void placeOnFrame();
    // Moves the picture by a displacement, its edges kept an eighth of the frame from the inside.
    Q_INVOKABLE void moveMap(double dx, double dy);
    // Zooms by k about a point in the picture's own coordinates.
    Q_INVOKABLE void scaleAtPoint(double px, double py, double k);
    void setPicture(QPointF pos, double scale);

    // The framed part as a size x size mask: four bytes a pixel (alpha, red, green, blue), rows
    // from the top; where the picker shows nothing it is white, that is sea.
    QByteArray sampleMask(int size) const;
    // The same from explicit parts: the picture drawn at `pictureRect` and clipped to `clip`
    // (both in frame coordinates), the frame of `frameSize` scaled onto the mask.
    static QImage sample(const QImage& picture, QRectF pictureRect, QRectF clip, QSizeF frameSize,
                         int size);
    static QByteArray maskBytes(const QImage& image);

    // Input, as the handlers feed it: the pointer in stage positions, touches in the picker's.
    void pointerDown(QPointF stagePos);
    void pointerMove(QPointF stagePos);
    void pointerUp();
    void touchBegin(int id, QPointF pos);
    void touchMove(int id, QPointF pos);
    void touchEnd(int id);
    void wheelAt(QPointF pos, double delta);

Q_SIGNALS:
    void mapSizerChanged();
    void pictureMoved();
    void isDraggingChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void touchUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void panBy(QPointF stageDelta) override { moveMap(stageDelta.x(), stageDelta.y()); }
    void zoomAt(QPointF pickerPos, double k) override;
    void draggingChanged() override { Q_EMIT isDraggingChanged(); }
    // A point of the picker in the picture's own coordinates.
    QPointF toPicture(QPointF pickerPos) const;

    QQuickItem* m_sizer = nullptr;
    QPointF m_pos;
    double m_scale = 1;
    bool m_placed = false;
    PanZoomInput m_input{*this, *this};
};
