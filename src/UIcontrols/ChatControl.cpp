/*
 * Passes incoming lines to the log and typed lines to the current room, if there is one.
 */
#include "UIcontrols/ChatControl.h"

#include "Kavo.h"
#include "net/OnlineGameData.h"

ChatControl::ChatControl(QQuickItem* parent) : QQuickItem(parent), m_messages(new ChatLog(this))
{
    m_scroll.setSingleShot(true);
    m_scroll.setInterval(10);
    connect(&m_scroll, &QTimer::timeout, this, &ChatControl::scrollToEnd);
}

void ChatControl::addMessage(const QString& text)
{
    m_messages->addMessage(text);
    // Starting a running timer restarts it, so a quick burst of lines causes one scroll after the
    // last.
    m_scroll.start();
}

bool ChatControl::sendMessage(const QString& text)
{
    if (text.isEmpty())
        return false;
    if (OnlineGameData* room = Kavo::game_connection())
        room->sendChatMessage(text);
    return true;
}
