/*
 * Offers the statistics to a chooser and passes the choice to the statistics screen, which is
 * looked up anew on each call.
 */
#include "UIcontrols/Popups/StatChoice.h"

#include "GameLogic/GameEvents/StatisticId.h"
#include "KavoView.h"
#include "Screens/ScrStats.h"

int StatChoice::count()
{
    return StatisticId::Count;
}

QString StatChoice::label(int k)
{
    return ScrStats::statLabel(k);
}

namespace {

// Null without a view and also when another screen is up, so callers check the result.
ScrStats* chartShown()
{
    KavoView* view = KavoView::app();
    return view ? qobject_cast<ScrStats*>(view->curScreen()) : nullptr;
}

} // namespace

int StatChoice::current()
{
    const ScrStats* chart = chartShown();
    return chart ? chart->currentStat() : -1;
}

void StatChoice::choose(int k)
{
    if (ScrStats* chart = chartShown())
        chart->selectStat(k);
    if (KavoView* view = KavoView::app())
        view->HidePopup();
}
