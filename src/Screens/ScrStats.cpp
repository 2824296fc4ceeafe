#include "Screens/ScrStats.h"

#include "GameLogic/Game.h"
#include "GameLogic/GameEvents/StatisticManager.h"
#include "GameLogic/torUtils.h"
#include "Kavo.h"
#include "Screens/ChartCanvas.h"
#include "platform/gui/AdsCalls.h"
#include "utils/Str.h"

namespace {

const StatisticManager* statsOf(const Game* g)
{
    return g ? g->stats() : nullptr;
}

} // namespace

ScrStats::ScrStats(QQuickItem* parent) : BaseScreen(parent)
{
    m_redraw.setSingleShot(true);
    m_redraw.setInterval(kRedrawAfterRotation);
    connect(&m_redraw, &QTimer::timeout, this, [this] {
        if (!m_left)
            draw();
    });
    // A redraw that falls due after the screen has gone is dropped.
    connect(this, &BaseScreen::screenLeft, this, [this] {
        m_left = true;
        m_redraw.stop();
    });
}

void ScrStats::componentComplete()
{
    BaseScreen::componentComplete();
    m_order.clear();
    const StatisticManager* s = statsOf(Kavo::game());
    const int n = s ? int(s->CountryStats.size()) - 1 : 0;
    m_rows.reset(n);
    for (int id = 1; id <= n; ++id)
        m_order.append(id);
    Q_EMIT countriesChanged();
    Q_EMIT drawnChanged();
    draw();
    AdsCalls::showInterstitial(QStringLiteral("game_over"));
}

QString ScrStats::statLabel(int id)
{
    if (id < 0 || id >= StatisticId::Count)
        return QString();
    QString text = Str::getBase(StatisticId::LabelKeys[std::size_t(id)]);
    // These two names carry a two-character ending elsewhere in the game.
    if (id == StatisticId::Territory || id == StatisticId::SeaTerritory)
        text.chop(2);
    // The names are written to sit inside sentences; as a heading each starts with a capital.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QColor ScrStats::countryColour(int id)
{
    if (id < 1 || id >= int(torUtils::EtalonCountryIntColors.size()))
        return QColor(Qt::transparent);
    return QColor::fromRgb(QRgb(0xFF000000u | torUtils::EtalonCountryIntColors[std::size_t(id)]));
}

QString ScrStats::statName() const
{
    return statLabel(m_stat);
}

void ScrStats::setMeterImg(ChartCanvas* c)
{
    if (c == m_meter)
        return;
    m_meter = c;
    if (c) {
        c->setChart(this);
        connect(c, &QQuickItem::heightChanged, this, &ScrStats::firstLayout);
        connect(c, &QQuickItem::widthChanged, this, &ScrStats::firstLayout);
    }
    Q_EMIT canvasesChanged();
}

void ScrStats::setDataImg(ChartCanvas* c)
{
    if (c == m_data)
        return;
    m_data = c;
    if (c) {
        c->setChart(this);
        connect(c, &QQuickItem::widthChanged, this, &ScrStats::firstLayout);
    }
    Q_EMIT canvasesChanged();
}

void ScrStats::selectStat(int id)
{
    if (id < 0 || id >= StatisticId::Count)
        return;
    m_stat = id;
    Q_EMIT statChanged();
    draw();
}

void ScrStats::DrawCountry(int id, bool on)
{
    if (on) {
        // Drawn last, so on top of the others.
        m_order.removeAll(id);
        m_order.append(id);
    } else if (!m_order.removeAll(id)) {
        return;
    }
    m_rows.setDrawn(m_order);
    Q_EMIT drawnChanged();
    draw();
}

void ScrStats::toggleCountry(int id)
{
    if (m_rows.contains(id))
        DrawCountry(id, !isDrawn(id));
}

void ScrStats::draw()
{
    const Game* game = Kavo::game();
    const StatisticManager* stats = statsOf(game);
    if (!stats || !hasChart())
        return;
    const double meterWidth = m_meter ? m_meter->width() : 0;
    const double height = m_meter ? m_meter->height() : 0;
    // Never narrower than before, 40 px for every year of the game, and at least the room
    // beside the value column.
    const double room = m_data ? m_data->width() : 0;
    const double width =
        std::max({m_chart.width, room, double(StatsChart::kYearWidth) * game->curYear()});
    m_chart = StatsChart::make(*stats, m_stat, m_order, game->curYear(), width, height);
    if (!m_placed && meterWidth > 0 && height > 0) {
        m_placed = true;
        m_plotX = meterWidth;
    }
    clampPlot();
    ++m_drawCount;
    if (m_meter)
        m_meter->update();
    if (m_data)
        m_data->update();
    Q_EMIT plotChanged();
    Q_EMIT drawn_();
}

void ScrStats::firstLayout()
{
    // The screen is made before it has a size, and the value column's height settles as the
    // layout fills in: the plot is drawn again to the column's height, so the scale and the
    // lines stay level with each other.
    if (!m_left && m_meter && (!m_placed || m_meter->height() != m_chart.height))
        draw();
}

void ScrStats::clampPlot()
{
    const double meterWidth = m_meter ? m_meter->width() : 0;
    // The plot's window ends at the screen's right edge, or where the country list begins.
    const double right = m_data ? m_data->x() + m_data->width() : width();
    if (m_plotX > meterWidth)
        m_plotX = meterWidth;
    if (m_plotX < right - m_chart.width)
        m_plotX = right - m_chart.width;
}

void ScrStats::moveGrid(double dx, double)
{
    m_plotX += dx;
    clampPlot();
    if (m_data)
        m_data->update();
    Q_EMIT plotChanged();
}

void ScrStats::rotated()
{
    if (m_left)
        return;
    draw();
    m_redraw.start();
}

void ScrStats::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    BaseScreen::geometryChange(newGeometry, oldGeometry);
    const bool wasWide = oldGeometry.width() > oldGeometry.height();
    const bool wide = newGeometry.width() > newGeometry.height();
    if (isComponentComplete() && !oldGeometry.isEmpty() && wasWide != wide)
        rotated();
}
