#pragma once
#include <QPointer>
#include <QTimer>
#include <QVariantList>

#include "Screens/BaseScreen.h"
#include "Screens/ChartCanvas.h"
#include "Screens/StatsChart.h"
#include "Screens/StatsCountryList.h"

// The statistics chart after a game: one of the fifteen yearly statistics as a line per country,
// over a value scale and year marks. The country list switches lines on and off; the plot can be
// dragged sideways. A game that kept no statistics (an online one) shows no chart.
class ScrStats : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrStatsBase)

    Q_PROPERTY(int currentStat READ currentStat NOTIFY statChanged)
    Q_PROPERTY(QString statName READ statName NOTIFY statChanged)
    // The country rows: countryId, name, colour, drawn.
    Q_PROPERTY(QObject* countryRows READ countryRows CONSTANT)
    Q_PROPERTY(bool hasChart READ hasChart NOTIFY countriesChanged)
    Q_PROPERTY(ChartCanvas* meterImg READ meterImg WRITE setMeterImg NOTIFY canvasesChanged)
    Q_PROPERTY(ChartCanvas* dataImg READ dataImg WRITE setDataImg NOTIFY canvasesChanged)
    Q_PROPERTY(double plotX READ plotX NOTIFY plotChanged)
    Q_PROPERTY(double plotWidth READ plotWidth NOTIFY plotChanged)
    Q_PROPERTY(int drawCount READ drawCount NOTIFY drawn_)

public:
    static constexpr int kRedrawAfterRotation = 1000;

    explicit ScrStats(QQuickItem* parent = nullptr);

    int currentStat() const { return m_stat; }
    QString statName() const;
    QObject* countryRows() { return &m_rows; }
    QList<int> CountriesOrder() const { return m_order; }
    bool hasChart() const { return m_rows.rowCount() > 0; }

    ChartCanvas* meterImg() const { return m_meter; }
    void setMeterImg(ChartCanvas* c);
    ChartCanvas* dataImg() const { return m_data; }
    void setDataImg(ChartCanvas* c);

    double plotX() const { return m_plotX; }
    double plotWidth() const { return m_chart.width; }
    const StatsChart& chartData() const { return m_chart; }
    int drawCount() const { return m_drawCount; }
    bool redrawPending() const { return m_redraw.isActive(); }

    // The name of a statistic as the chart shows it.
    Q_INVOKABLE static QString statLabel(int id);
    // The colour of a country's line.
    Q_INVOKABLE static QColor countryColour(int id);
    Q_INVOKABLE void selectStat(int id);
    Q_INVOKABLE void DrawCountry(int id, bool on);
    // A tap on a country row: switches its line.
    Q_INVOKABLE void toggleCountry(int id);
    Q_INVOKABLE bool isDrawn(int id) const { return m_order.contains(id); }
    Q_INVOKABLE void moveGrid(double dx, double dy = 0);
    Q_INVOKABLE void draw();
    // The device turned: drawn at once, and again once the layout has settled.
    Q_INVOKABLE void rotated();

Q_SIGNALS:
    void statChanged();
    void countriesChanged();
    void drawnChanged();
    void canvasesChanged();
    void plotChanged();
    void drawn_();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void clampPlot();
    void firstLayout();

    int m_stat = 0;
    StatsCountryList m_rows;
    QList<int> m_order;
    QPointer<ChartCanvas> m_meter;
    QPointer<ChartCanvas> m_data;
    StatsChart m_chart;
    bool m_placed = false;
    double m_plotX = 0;
    int m_drawCount = 0;
    bool m_left = false;
    QTimer m_redraw;
};
