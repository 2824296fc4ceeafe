#pragma once
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class ScrStats;

// One of the chart's two canvases: the value column, or the window onto the plot (the plot is
// wider than the screen; the window paints the part under it, at the plot's position).
class ChartCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("Screens/ScrStats.h")

    Q_PROPERTY(ScrStats* chart READ chart WRITE setChart NOTIFY chartChanged)
    Q_PROPERTY(bool meter READ meter WRITE setMeter NOTIFY meterChanged)

public:
    explicit ChartCanvas(QQuickItem* parent = nullptr);

    ScrStats* chart() const { return m_chart; }
    void setChart(ScrStats* c);
    bool meter() const { return m_meter; }
    void setMeter(bool m);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void chartChanged();
    void meterChanged();

private:
    QPointer<ScrStats> m_chart;
    bool m_meter = false;
};
