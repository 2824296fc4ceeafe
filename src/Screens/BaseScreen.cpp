/*
 * Holds a screen's title and Back settings; the title and back screen signal only when the value
 * differs, the callback on every assignment.
 */
#include "Screens/BaseScreen.h"

BaseScreen::BaseScreen(QQuickItem* parent) : QQuickItem(parent) {}

void BaseScreen::setTitle(const QString& t)
{
    if (m_title == t)
        return;
    m_title = t;
    Q_EMIT titleChanged();
}

void BaseScreen::setBackScreen(QQmlComponent* c)
{
    if (m_backScreen == c)
        return;
    m_backScreen = c;
    Q_EMIT backScreenChanged();
}

void BaseScreen::setAskBeforeBack(const QJSValue& f)
{
    m_askBeforeBack = f;
    Q_EMIT askBeforeBackChanged();
}
