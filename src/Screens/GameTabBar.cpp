/*
 * Keeps the name of the current tab and decides which tabs are merged on a large stage. applyStage
 * works out the two merges from the stage size and moves the state to a tab that exists under
 * them; swipe steps through the tabs with nextTab and prevTab. All changes of state pass through
 * setCurrentState, which ignores unknown names.
 */
#include "Screens/GameTabBar.h"

#include "Kavo.h"

#include <cmath>

GameTabBar::GameTabBar(QQuickItem* parent) : QQuickItem(parent) {}

bool GameTabBar::isTabName(const QString& s)
{
    static const QStringList names = {QStringLiteral("map"),      QStringLiteral("map_warlords"),
                                      QStringLiteral("info"),     QStringLiteral("info_hiring"),
                                      QStringLiteral("hiring"),   QStringLiteral("science"),
                                      QStringLiteral("warlords"), QStringLiteral("chat")};
    return names.contains(s);
}

void GameTabBar::setCurrentState(const QString& s)
{
    if (s == m_state || !isTabName(s))
        return;
    m_state = s;
    Q_EMIT currentStateChanged();
}

void GameTabBar::setShowChatTab(bool v)
{
    if (v == m_showChatTab)
        return;
    m_showChatTab = v;
    Q_EMIT showChatTabChanged();
}

void GameTabBar::applyStage(double w, double h, double s)
{
    // At scale 1 a stage of 1000 by 850 merges info with hiring but not map with warlords, whose
    // height must exceed 900.
    const bool mapWar = w > 800 * s && h > 900 * s;
    const bool infoHire = w > 900 * s && h > 800 * s;
    if (mapWar != m_mergeMapWar || infoHire != m_mergeInfoHire) {
        // Both flags are stored before the signal, so listeners never see one new and one old.
        m_mergeMapWar = mapWar;
        m_mergeInfoHire = infoHire;
        Q_EMIT mergeChanged();
    }
    setCurrentState(stateAfterMerge(m_state, mapWar, infoHire));
}

// Merging loses which half was open: "warlords" becomes "map_warlords", and splitting that later
// gives "map". A state that already fits comes back unchanged.
QString GameTabBar::stateAfterMerge(const QString& state, bool mapWar, bool infoHire)
{
    if ((state == QLatin1String("map") || state == QLatin1String("warlords")) && mapWar)
        return QStringLiteral("map_warlords");
    if ((state == QLatin1String("info") || state == QLatin1String("hiring")) && infoHire)
        return QStringLiteral("info_hiring");
    if (state == QLatin1String("map_warlords") && !mapWar)
        return QStringLiteral("map");
    if (state == QLatin1String("info_hiring") && !infoHire)
        return QStringLiteral("info");
    return state;
}

// The order is map, info, hiring, science, warlords, chat. Merged pairs count as one stop, so with
// mapWar the step after science skips warlords, which is shown beside the map. The last tab
// returns itself; there is no wrap-around.
QString GameTabBar::nextTab(const QString& state, bool mapWar, bool infoHire, bool chat)
{
    const QString info = infoHire ? QStringLiteral("info_hiring") : QStringLiteral("info");
    if (state == QLatin1String("map") || state == QLatin1String("map_warlords"))
        return info;
    if (state == QLatin1String("info"))
        return QStringLiteral("hiring");
    if (state == QLatin1String("info_hiring") || state == QLatin1String("hiring"))
        return QStringLiteral("science");
    if (state == QLatin1String("science")) {
        if (!mapWar)
            return QStringLiteral("warlords");
        return chat ? QStringLiteral("chat") : state;
    }
    if (state == QLatin1String("warlords"))
        return chat ? QStringLiteral("chat") : state;
    return state;
}

// Walks the same order backwards, stopping at the map. Chat needs no flag here, since it is only
// ever left in this direction.
QString GameTabBar::prevTab(const QString& state, bool mapWar, bool infoHire)
{
    const QString map = mapWar ? QStringLiteral("map_warlords") : QStringLiteral("map");
    if (state == QLatin1String("info") || state == QLatin1String("info_hiring"))
        return map;
    if (state == QLatin1String("hiring"))
        return QStringLiteral("info");
    if (state == QLatin1String("science"))
        return infoHire ? QStringLiteral("info_hiring") : QStringLiteral("hiring");
    if (state == QLatin1String("warlords"))
        return QStringLiteral("science");
    if (state == QLatin1String("chat"))
        return mapWar ? QStringLiteral("science") : QStringLiteral("warlords");
    return state;
}

void GameTabBar::swipe(int offsetX)
{
    if (Kavo::noSwipe())
        return;
    // A swipe to the left goes forward and one to the right goes back; an offset of 0 does
    // nothing.
    if (offsetX < 0)
        setCurrentState(nextTab(m_state, m_mergeMapWar, m_mergeInfoHire, m_showChatTab));
    else if (offsetX > 0)
        setCurrentState(prevTab(m_state, m_mergeMapWar, m_mergeInfoHire));
}

// Moves a quarter of the way, rounded away from zero so that each step covers at least 1 and the
// target is reached: from 0 to 10 the stops are 3, 5, 7, 8, 9, 10.
double GameTabBar::lineStep(double x, double target)
{
    const double d = target - x;
    if (std::abs(d) <= 1)
        return target;
    return x + (d > 0 ? std::ceil(d / 4) : std::floor(d / 4));
}
