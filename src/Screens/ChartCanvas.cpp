#include "Screens/ChartCanvas.h"

#include "Screens/ScrStats.h"

#include <QPainter>

ChartCanvas::ChartCanvas(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setFillColor(Qt::white);
}

void ChartCanvas::setChart(ScrStats* c)
{
    if (c == m_chart)
        return;
    m_chart = c;
    update();
    Q_EMIT chartChanged();
}

void ChartCanvas::setMeter(bool m)
{
    if (m == m_meter)
        return;
    m_meter = m;
    update();
    Q_EMIT meterChanged();
}

void ChartCanvas::paint(QPainter* painter)
{
    if (!m_chart || !m_chart->hasChart())
        return;
    if (m_meter) {
        m_chart->chartData().paintMeter(*painter, width());
        return;
    }
    // The window starts where the value column ends; the plot lies at plotX on the screen.
    painter->translate(m_chart->plotX() - x(), 0);
    m_chart->chartData().paintPlot(*painter);
}
