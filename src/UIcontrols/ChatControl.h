#pragma once
#include <QQuickItem>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The chat of a running online game: the room's lines (players joining and leaving, chat lines),
// at most the last 100, and the player's own line going out to the room. The player's line shows
// only when the room sends it back.
class ChatControl : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChatControlBase)

    Q_PROPERTY(QStringList messages READ messages NOTIFY messagesChanged)

public:
    static constexpr int kMaxLines = 100;

    explicit ChatControl(QQuickItem* parent = nullptr);

    const QStringList& messages() const { return m_messages; }

    Q_INVOKABLE void addMessage(const QString& text);
    // Sends the typed line to the room; answers whether the input is to be emptied (an empty
    // line sends nothing and stays).
    Q_INVOKABLE bool sendMessage(const QString& text);

Q_SIGNALS:
    void messagesChanged();
    // 10 ms after a line was added the log shows its end.
    void scrollToEnd();

private:
    QStringList m_messages;
    QTimer m_scroll;
};
