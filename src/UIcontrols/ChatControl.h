#pragma once
#include <QQuickItem>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "net/ChatLog.h"

// The room logs the chat views take as their models, known to the views by their type.
struct ChatLogForeign
{
    Q_GADGET
    QML_FOREIGN(ChatLog)
    QML_ANONYMOUS
};

// The chat of a running online game: the room's lines (players joining and leaving, chat lines),
// at most the last 100, and the player's own line going out to the room. The player's line shows
// only when the room sends it back.
class ChatControl : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatControlBase)

    // The log as the list's model: a line comes as one row, the oldest goes as one.
    Q_PROPERTY(ChatLog* messages READ chatLog CONSTANT)

public:
    static constexpr int kMaxLines = ChatLog::MaxLines;

    explicit ChatControl(QQuickItem* parent = nullptr);

    ChatLog* chatLog() const { return m_messages; }
    const QStringList& messages() const { return m_messages->lines(); }

    Q_INVOKABLE void addMessage(const QString& text);
    // Sends the typed line to the room; answers whether the input is to be emptied (an empty
    // line sends nothing and stays).
    Q_INVOKABLE bool sendMessage(const QString& text);

Q_SIGNALS:
    // 10 ms after a line was added the log shows its end.
    void scrollToEnd();

private:
    ChatLog* m_messages;
    QTimer m_scroll;
};
