#pragma once
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The liquid of a research panel's test tube: the full-tube picture tinted by a colour (its red,
// green and blue scaled by the colour's, alpha kept) and shown from the bottom up to a height.
class TubeFill : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(int tubeColor READ tubeColor WRITE setTubeColor NOTIFY changed)
    Q_PROPERTY(double fillHeight READ fillHeight WRITE setFillHeight NOTIFY changed)

public:
    explicit TubeFill(QQuickItem* parent = nullptr);

    const QString& source() const { return m_source; }
    int tubeColor() const { return m_color; }
    double fillHeight() const { return m_fillHeight; }
    void setSource(const QString& v);
    void setTubeColor(int v);
    void setFillHeight(double v);

    void paint(QPainter* painter) override;

    // The picture with the colour matrix of the colour applied.
    static QImage tinted(const QImage& picture, int colour);

Q_SIGNALS:
    void changed();

private:
    QString m_source;
    int m_color = 0x0000FF;
    double m_fillHeight = 0;
    QImage m_cache;
};
