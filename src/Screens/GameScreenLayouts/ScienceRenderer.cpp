/*
 * Lets a panel set how many scientists work on its branch, by slider or by an animated fill, and
 * supplies the figures and text it shows. toOneYear starts a fill by storing the country in
 * m_fillCountry, each tick moves some scientists, and stopFill ends it. The slider calls and
 * toOneYear first ask owner() whether the branch belongs to the country whose turn it is.
 */
#include "ScienceRenderer.h"

#include "GameLogic/Country.h"
#include "GameLogic/Economy.h"
#include "GameLogic/Game.h"
#include "GameLogic/Science.h"
#include "Kavo.h"
#include "utils/Num.h"
#include "utils/Str.h"

#include <cmath>

namespace {

void reportScience(Country* c)
{
    if (c && c->sci)
        c->sci->reportAllocation();
}

// Null before the first turn, even when a game exists.
Country* currentCountry()
{
    Game* g = Kavo::game();
    return (g && g->curTurn() > 0) ? g->curCountry() : nullptr;
}

} // namespace

ScienceRenderer::ScienceRenderer(QQuickItem* parent) : QQuickItem(parent)
{
    connect(Kavo::notices(), &KavoNotices::gameChanged, this, &ScienceRenderer::watchGame);
    watchGame();
}

ScienceRenderer::~ScienceRenderer()
{
    disconnect(m_turnConn);
}

void ScienceRenderer::watchGame()
{
    disconnect(m_turnConn);
    stopFill(false);
    if (Game* g = Kavo::game())
        m_turnConn = connect(g, &Game::next_turn, this, [this] { stopFill(false); });
}

void ScienceRenderer::setBranch(ScienceBranch* b)
{
    if (m_branch == b)
        return;
    stopFill(false);
    m_branch = b;
    Q_EMIT branchChanged();
}

// A branch left over from replaced research has another parent, so it yields null and the callers
// do nothing.
Country* ScienceRenderer::owner() const
{
    Country* c = currentCountry();
    if (!c || !c->sci || !m_branch || m_branch->parent() != c->sci)
        return nullptr;
    return c;
}

void ScienceRenderer::setBusyMen(double value)
{
    Country* c = owner();
    if (!c)
        return;
    const int n = value < 0 ? 0 : Num::toInt(value);
    c->sci->setScientistsToBranch(n, m_branch);
}

void ScienceRenderer::sliderReleased()
{
    if (Country* c = owner())
        reportScience(c);
}

void ScienceRenderer::toOneYear()
{
    Country* c = owner();
    if (!c || m_branch->NeedMen() <= 0)
        return;
    const bool was = filling();
    m_fillCountry = c;
    // No count set by tick is below 0, so -1 keeps the first tick from looking stalled.
    m_lastCount = -1;
    if (!was)
        Q_EMIT fillingChanged();
}

void ScienceRenderer::tick()
{
    if (!filling())
        return;
    Country* c = m_fillCountry;
    if (!m_branch || currentCountry() != c || m_branch->parent() != c->sci ||
        m_branch->BusyMen() == m_branch->NeedMen()) {
        stopFill(true);
        return;
    }
    const int need = m_branch->NeedMen();
    const int busy = m_branch->BusyMen();
    // The gap is cut to the free scientists, then a fifth of it is rounded away from zero so that
    // small gaps still close: 10 busy of 12 needed moves by 1, 10 busy of 7 needed by -1.
    double d = double(need) - busy;
    if (d > c->eco->scientists())
        d = c->eco->scientists();
    d = busy >= need ? std::floor(d / 5) : std::ceil(d / 5);
    c->sci->setScientistsToBranch(std::max(0, Num::toInt(busy + d)), m_branch);
    // An unchanged count, as when no free scientists are left, would otherwise keep the fill
    // running without effect.
    if (m_branch->BusyMen() == m_lastCount) {
        stopFill(true);
        return;
    }
    m_lastCount = m_branch->BusyMen();
}

void ScienceRenderer::stopFill(bool report)
{
    if (!filling())
        return;
    Country* c = m_fillCountry;
    // Cleared before the report and the signal, so listeners see filling() as false and a nested
    // call returns at once.
    m_fillCountry = nullptr;
    m_lastCount = -1;
    // The room hears of the allocation the fill left, while that country still has the turn.
    if (report && c == currentCountry())
        reportScience(c);
    Q_EMIT fillingChanged();
}

void ScienceRenderer::itemChange(ItemChange change, const ItemChangeData& value)
{
    // A panel taken off the screen, or hidden with its tab, stops its fill where it stands.
    if ((change == ItemSceneChange && !value.window) ||
        (change == ItemVisibleHasChanged && !value.boolValue))
        stopFill(true);
    QQuickItem::itemChange(change, value);
}

double ScienceRenderer::getProgressHeigth(double height, QObject* of)
{
    const auto* branch = qobject_cast<const ScienceBranch*>(of);
    // Also keeps the division below from a zero divisor. With height 200, progress 30 and 120 to
    // the next level the result is 50.
    if (!branch || branch->ToNextLevel() <= 0)
        return 0;
    return height * branch->Progress() / branch->ToNextLevel();
}

QString ScienceRenderer::getNeedScText(int assigned, int need, double width)
{
    if (width > 380)
        return Str::getBase("Scientists") + QLatin1Char(' ') + QString::number(assigned) +
               QLatin1Char(' ') + Str::getBase("Need_Sci") + QLatin1Char(' ') +
               QString::number(need);
    return Str::getBase("Scientists") + QLatin1Char(' ') + QString::number(assigned) +
           QLatin1Char('/') + QString::number(need);
}

// 0x3366CC gives the factors 0.2, 0.4 and 0.8 at indexes 0, 6 and 12, where TubeFill::tinted reads
// them; the 1 at index 18 keeps alpha.
QVariantList ScienceRenderer::getTubeMatrix(int colour)
{
    const unsigned v = unsigned(colour) & 0xFFFFFFu;
    const double r = (v >> 16) / 255.0;
    const double g = ((v >> 8) % 256) / 255.0;
    const double b = (v % 256) / 255.0;
    return {r, 0, 0, 0, 0, 0, g, 0, 0, 0, 0, 0, b, 0, 0, 0, 0, 0, 1, 0};
}
