/*
 * Turns recorded statistics into a drawable chart in two stages. make() computes the scale top,
 * the year marks and the polylines once, in plot coordinates, and the paint methods then only
 * stroke those stored numbers. Both painters take their heights from yOf(), which keeps the value
 * labels level with the grid lines of the plot.
 */
#include "Screens/StatsChart.h"

#include "GameLogic/GameEvents/StatisticManager.h"
#include "GameLogic/torUtils.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QFont labelFont()
{
    QFont f;
    f.setPixelSize(StatsChart::kFontSize);
    return f;
}

} // namespace

// For 250 the step grows from 10 to 100 and the result is 300; 100 stays 100, while 101 becomes
// 200.
int StatsChart::CalcMaxValue(int m)
{
    if (m <= 10)
        return 10;
    // Keeps step * 10 within int: for the values that remain, step stops at 1,000,000 at the
    // latest.
    if (m > 10000000)
        return m;
    int step = 10;
    while (m > step * 10)
        step *= 10;
    // Rounded up to a whole number of steps, in integers so no power of ten is missed.
    return int((qint64(m) + step - 1) / step * step);
}

int StatsChart::maximum(const StatisticManager& stats, int stat)
{
    int m = 0;
    if (stat < 0 || stat >= StatisticId::Count)
        return m;
    for (const Statistic& s : stats.CountryStats)
        for (int v : s.AllValues[std::size_t(stat)])
            m = std::max(m, v);
    return m;
}

QList<StatsChart::YearMark> StatsChart::yearMarks(int startYear, int curYear, double width)
{
    const qint64 span = qint64(curYear) - startYear;
    if (span <= 0)
        return {{startYear, 0}};
    // Rounds the division up: a span of 45 years gives a step of 3 and 16 marks, a span of 20
    // gives a step of 1 and the full 21.
    const qint64 step = (span + 19) / 20;
    QList<YearMark> marks;
    const double w = width - kBorder;
    for (qint64 k = 0; k < kMaxYearMarks && k * step <= span; ++k)
        marks.append({int(startYear + k * step), w * double(k * step) / double(span)});
    return marks;
}

double StatsChart::yOf(double f, double height)
{
    // The y axis points down, hence 1 - f. With a height of 360, f = 0 gives 330, 0.5 gives 180
    // and 1 gives 30.
    return kBorder + (height - 2 * kBorder) * (1 - f);
}

StatsChart StatsChart::make(const StatisticManager& stats, int stat, const QList<int>& order,
                            int curYear, double width, double height)
{
    StatsChart c;
    c.width = width;
    c.height = height;
    // The scale covers every country, not just those in order, so switching a line on or off
    // doesn't rescale the others.
    c.top = CalcMaxValue(maximum(stats, stat));
    c.years = yearMarks(stats.StartYear(), curYear, width);
    const qint64 span = qint64(curYear) - stats.StartYear();
    if (span <= 0 || stat < 0 || stat >= StatisticId::Count)
        return c;
    const double w = width - kBorder;
    for (int id : order) {
        // Country ids start at 1, so entry 0 is never drawn. An id without statistics or without a
        // colour is skipped.
        if (id < 1 || id >= int(stats.CountryStats.size()) ||
            id >= int(torUtils::EtalonCountryIntColors.size()))
            continue;
        const QList<int>& series = stats.CountryStats[std::size_t(id)].AllValues[std::size_t(stat)];
        Line line{
            id,
            QColor::fromRgb(QRgb(0xFF000000u | torUtils::EtalonCountryIntColors[std::size_t(id)])),
            {}};
        // A span of n years has n + 1 points, both ends included. A shorter series ends its line
        // early, and surplus values are dropped.
        const qsizetype n = std::min<qsizetype>(series.size(), span + 1);
        for (qsizetype k = 0; k < n; ++k)
            line.points.append(
                QPointF(w * double(k) / double(span), yOf(double(series.at(k)) / c.top, height)));
        c.lines.append(line);
    }
    return c;
}

void StatsChart::paintPlot(QPainter& p) const
{
    p.fillRect(QRectF(0, 0, width, height), Qt::white);
    p.setFont(labelFont());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    for (int i = 0; i < kValueMarks; ++i) {
        const double y = yOf(i / 10.0, height);
        p.drawLine(QPointF(0, y), QPointF(width - kBorder, y));
    }
    const QFontMetricsF fm(p.font());
    for (const YearMark& m : years) {
        const QString label = QString::number(m.year);
        const double left = std::max(0.0, m.x - fm.horizontalAdvance(label) / 2);
        p.drawText(QRectF(left, height - 28, fm.horizontalAdvance(label) + 2, fm.height()),
                   Qt::AlignLeft | Qt::AlignTop, label);
        p.drawLine(QPointF(m.x, kBorder), QPointF(m.x, height - kBorder));
    }
    // The one-pixel grid is drawn without smoothing to stay crisp; the slanted country lines need
    // it. Later entries paint over earlier ones.
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Line& l : lines) {
        p.setPen(QPen(l.colour, kLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(l.points);
    }
}

void StatsChart::paintMeter(QPainter& p, double meterWidth) const
{
    p.fillRect(QRectF(0, 0, meterWidth, height), Qt::white);
    p.setFont(labelFont());
    p.setPen(Qt::black);
    const QFontMetricsF fm(p.font());
    for (int i = 0; i < kValueMarks; ++i) {
        const double y = yOf(i / 10.0, height);
        // Halves round upward.
        const QString label = QString::number(qint64(std::floor(double(top) * i / 10.0 + 0.5)));
        p.drawText(QRectF(0, y - fm.height() / 2, meterWidth - 2, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, label);
    }
}
