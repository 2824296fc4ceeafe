/*
 * Steps through the yearly snapshots of the running game and has the map control draw the chosen
 * one. changeYear() turns a slider position, counted from 1, into a list index counted from 0, and
 * draw() hands that snapshot to the map. The chosen and the drawn index are kept apart so that an
 * unchanged year is not drawn again.
 */
#include "Screens/ScrHistory.h"

#include "GameLogic/Game.h"
#include "GameLogic/World.h"
#include "Kavo.h"
#include "KavoView.h"
#include "UIcontrols/MapControl.h"
#include "platform/gui/AdsCalls.h"

#include <cmath>

const QString ScrHistory::kAdsLocation = QStringLiteral("game_over");

namespace {

// Points into the running game's world, which keeps ownership, so callers fetch it anew instead of
// storing it; null without a game or world.
const QList<QByteArray>* snapshots()
{
    const Game* game = Kavo::game();
    const World* world = game ? game->world() : nullptr;
    return world ? &world->history : nullptr;
}

} // namespace

ScrHistory::ScrHistory(QQuickItem* parent) : BaseScreen(parent) {}

int ScrHistory::yearsNum() const
{
    const QList<QByteArray>* list = snapshots();
    return list ? int(list->size()) : 0;
}

QString ScrHistory::yearText() const
{
    const Game* game = Kavo::game();
    const World* world = game ? game->world() : nullptr;
    const int index = int(m_curYear);
    if (!world || index < 0 || index >= world->history.size())
        return QString();
    // A snapshot stored without its year (none of the game's own) keeps its place in the list.
    return QString::number(index < world->historyYears.size() ? world->historyYears.at(index)
                                                              : index + 1);
}

bool ScrHistory::hasChart() const
{
    const Game* game = Kavo::game();
    return game && game->stats();
}

void ScrHistory::componentComplete()
{
    BaseScreen::componentComplete();
    m_knownYears = yearsNum();
    // Both year indexes start at 0, so this first drawing agrees with m_drawedYear without setting
    // it.
    draw(int(m_curYear));
    AdsCalls::showInterstitial(kAdsLocation);
}

void ScrHistory::changeYear(double v)
{
    const int count = yearsNum();
    if (count != m_knownYears) {
        m_knownYears = count;
        Q_EMIT yearsNumChanged();
    }
    // A slider between whole years picks the nearest one; no value leaves the stored years.
    double year = std::isnan(v) ? 0 : std::round(v) - 1;
    if (year < 0)
        year = 0;
    // With 5 snapshots, 2.6 rounds to 3 and gives index 2, while 9 is held to index 4. This check
    // comes after the lower one, so an empty list ends at -1, which draw() ignores.
    if (year >= count)
        year = count - 1;
    m_curYear = year;
    if (m_curYear == m_drawedYear) {
        // The signal goes out even when nothing is redrawn.
        Q_EMIT yearChanged();
        return;
    }
    draw(int(m_curYear));
    m_drawedYear = m_curYear;
    Q_EMIT yearChanged();
}

void ScrHistory::draw(int index)
{
    const QList<QByteArray>* list = snapshots();
    if (!m_map || !list || index < 0 || index >= list->size())
        return;
    m_map->ShowHistory(list->at(index));
}

void ScrHistory::openChart()
{
    if (!hasChart())
        return;
    if (KavoView* view = KavoView::app())
        view->openScreen(Screen::Stats);
}
