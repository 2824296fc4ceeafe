#pragma once
#include <QColor>
#include <QList>
#include <QPolygonF>

class QPainter;
class StatisticManager;

// The statistics chart as numbers and strokes: the value scale, the year marks and one line per
// drawn country, for a plot W x H; and the painting of the plot and of the value column.
class StatsChart
{
public:
    static constexpr int kBorder = 30;
    static constexpr int kYearWidth = 40;
    static constexpr int kValueMarks = 11;
    static constexpr int kMaxYearMarks = 21;
    static constexpr int kFontSize = 18;
    static constexpr int kLineWidth = 5;

    struct YearMark
    {
        int year;
        double x;
    };
    struct Line
    {
        int country;
        QColor colour;
        QPolygonF points;
    };

    // The top of the value scale for the largest value m: at least 10, rounded up to the next
    // step of m's power of ten; above 10,000,000 m itself.
    static int CalcMaxValue(int m);
    // The largest value of the statistic over every country and year, from 0.
    static int maximum(const StatisticManager& stats, int stat);
    // Marks from the first recorded year in steps of ceil(span / 20) years, never past the
    // current year. A span of 0 (or less) gives the one mark of the first year, at x = 0.
    static QList<YearMark> yearMarks(int startYear, int curYear, double width);
    // The y of a value fraction f (0 at the bottom line, 1 at the top) on a plot H high.
    static double yOf(double f, double height);

    // Everything drawn for the statistic, the countries in drawing order, and a plot W x H.
    static StatsChart make(const StatisticManager& stats, int stat, const QList<int>& order,
                           int curYear, double width, double height);

    void paintPlot(QPainter& p) const;
    // The value labels, right-aligned 2 px before the column's right edge.
    void paintMeter(QPainter& p, double meterWidth) const;

    int top = 10;
    double width = 0;
    double height = 0;
    QList<YearMark> years;
    QList<Line> lines;
};
