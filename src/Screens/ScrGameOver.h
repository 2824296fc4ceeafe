#pragma once
#include "Screens/BaseScreen.h"
#include "Screens/ScreenFile.h"

// The end of a game, or of one human player's part in it: victory or defeat, and after a
// single-player offline game the score, which enters the ratings. Leaving goes to the replay, or
// back into the game while another human player on this device still lives.
class ScrGameOver : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrGameOverBase)

    Q_PROPERTY(QString result READ result NOTIFY settledChanged)
    Q_PROPERTY(bool settled READ settled NOTIFY settledChanged)
    Q_PROPERTY(bool scored READ scored NOTIFY settledChanged)
    Q_PROPERTY(int score READ score NOTIFY settledChanged)
    Q_PROPERTY(QString scoreLine READ scoreLine NOTIFY settledChanged)

public:
    explicit ScrGameOver(QQuickItem* parent = nullptr);

    // "victory" or "defeat"; "victory" until settled.
    QString result() const { return m_result; }
    bool settled() const { return m_settled; }
    bool scored() const { return m_scored; }
    int score() const { return m_score; }
    QString scoreLine() const;

    // Reads the end of the game and enters the result; runs once. The screen calls it itself
    // once the model call that ended the game has returned.
    Q_INVOKABLE void settle();
    // Either button, or Back: the replay, or the game again for the other human players.
    Q_INVOKABLE void leave();
    // Where leaving goes: the game screen while another human player on this device lives after
    // an offline defeat, else the replay.
    Screen nextScreen() const;

Q_SIGNALS:
    void settledChanged();

protected:
    void componentComplete() override;

private:
    QString m_result = QStringLiteral("victory");
    bool m_settled = false;
    bool m_scored = false;
    bool m_left = false;
    int m_score = 0;
};
