#include "InfoLayout.h"

InfoLayout::InfoLayout(QQuickItem* parent) : GameTab(parent) {}

void InfoLayout::componentComplete()
{
    GameTab::componentComplete();
    onNextTurn();
}

void InfoLayout::onNextTurn()
{
    // With no game, or while a year is resolved, there is no country to show events for.
    Game* g = game();
    m_events.setEntries(g && g->curTurn() > 0 ? g->events().getEventsForCountry(g->curTurn())
                                              : TorEventList{});
}
