#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "Screens/ScrGame.h"

// The bar at the bottom of the game screen: the current country's figures, the two quick
// actions (every scientist off research, every unit away from the commanders), the way to the
// leave/save panel, and the next-turn control, the one place where a player ends a turn.
class GameBottomBar : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GameBottomBarBase)

    Q_PROPERTY(ScrGame* screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(QString infoType MEMBER m_infoType NOTIFY infoTypeChanged)
    Q_PROPERTY(double lastClick READ lastClick NOTIFY lastClickChanged)

public:
    static constexpr qint64 kPressGuardMs = 500;

    explicit GameBottomBar(QQuickItem* parent = nullptr);

    ScrGame* screen() const { return m_screen; }
    void setScreen(ScrGame* s);
    double lastClick() const { return double(m_lastClick); }

    // A press of the next-turn control; answers whether it ended the turn (presses within
    // 500 ms of the last accepted one, counted from the end of its turn, are ignored).
    Q_INVOKABLE bool endTurn();
    Q_INVOKABLE void removeAllScientists();
    Q_INVOKABLE void freeAllUnits();

    // Saving is offered outside the science tab, and only offline.
    Q_INVOKABLE static bool isSaveVisible(const QString& tabName);
    // The money as the bar shows it: digits and "$", no space, no grouping.
    Q_INVOKABLE static QString moneyText(int money);
    // The next-turn control's form for the bar's widths: "full" (a text button) or "icons".
    Q_INVOKABLE static QString widthState(const QString& state, double emptyWidth,
                                          double settingsWidth, double nextBtnWidth);

Q_SIGNALS:
    void screenChanged();
    void infoTypeChanged();
    void lastClickChanged();

private:
    void setLastClick(qint64 t);

    QPointer<ScrGame> m_screen;
    QString m_infoType;
    qint64 m_lastClick = 0;
    bool m_pressed = false; // a press has been accepted before
};
