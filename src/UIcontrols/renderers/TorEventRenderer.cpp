/*
 * Drives a battle row from one countdown, m_toWait, which tick() lowers from 1600 to -800 by the
 * time passed and then sets back. show() picks the phase from it: above 800 the start counts, from
 * 800 to 0 the counting down, below 0 the final counts. The setters call show() without touching
 * the clock, and tick() does nothing until start() has given it a first time.
 */
#include "TorEventRenderer.h"

#include <cmath>

TorEventRenderer::TorEventRenderer(QQuickItem* parent) : QQuickItem(parent) {}

void TorEventRenderer::setEntryField(int& field, int v)
{
    if (field == v)
        return;
    field = v;
    show(true);
    Q_EMIT entryChanged();
}

void TorEventRenderer::setBattle(bool v)
{
    if (m_battle == v)
        return;
    m_battle = v;
    show(true);
    Q_EMIT entryChanged();
}
void TorEventRenderer::setAttStart(int v)
{
    setEntryField(m_attStart, v);
}
void TorEventRenderer::setDefStart(int v)
{
    setEntryField(m_defStart, v);
}
void TorEventRenderer::setAttFinal(int v)
{
    setEntryField(m_attFinal, v);
}
void TorEventRenderer::setDefFinal(int v)
{
    setEntryField(m_defFinal, v);
}

int TorEventRenderer::countDown(int begin, int end, double toWait)
{
    // From 100 to 40 with 200 ms to wait, done is 0.75 and the count is 100 - 45 = 55.
    const double done = (animPeriod - toWait) / animPeriod;
    return int(begin - std::round((double(begin) - end) * done));
}

void TorEventRenderer::start(double now)
{
    if (!std::isfinite(now) || now < 0)
        return;
    // A negative time means not started, which is why negative times are refused above.
    if (m_lastTime < 0)
        m_lastTime = now;
    show(true);
}

void TorEventRenderer::tick(double now)
{
    // A clock that runs backwards or is not a number would leave the counts nowhere.
    if (!m_battle || m_lastTime < 0 || !std::isfinite(now) || now < m_lastTime)
        return;
    m_toWait -= now - m_lastTime;
    m_lastTime = now;
    // Any overshoot is dropped, so after a long gap between frames the row simply begins a new
    // cycle.
    if (m_toWait <= -animPeriod) {
        m_toWait = 2 * animPeriod;
        // show(false) leaves the opacities alone in the start phase, so a side that faded out has
        // to be brought back here.
        m_attOpacity = 1;
        m_defOpacity = 1;
    }
    show(false);
}

void TorEventRenderer::show(bool entryNew)
{
    if (m_toWait > animPeriod || !m_battle) {
        m_attUnits = m_attStart;
        m_defUnits = m_defStart;
        if (entryNew || !m_battle) {
            m_attOpacity = 1;
            m_defOpacity = 1;
        }
    } else if (m_toWait < 0) {
        m_attUnits = m_attFinal;
        m_defUnits = m_defFinal;
        // A side that faded stays faded through the end counts; a new entry's sides are faded
        // exactly when they end with nothing.
        if (entryNew) {
            m_attOpacity = m_attFinal == 0 ? 0 : 1;
            m_defOpacity = m_defFinal == 0 ? 0 : 1;
        }
    } else {
        m_attUnits = countDown(m_attStart, m_attFinal, m_toWait);
        m_defUnits = countDown(m_defStart, m_defFinal, m_toWait);
        const double fade = m_toWait / animPeriod;
        m_attOpacity = m_attFinal == 0 ? fade : 1;
        m_defOpacity = m_defFinal == 0 ? fade : 1;
    }
    Q_EMIT shownChanged();
}
