#pragma once
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The row of tabs at the top of the game screen. Its state names the selected tab and the game
// screen follows it. On a large stage the map merges with the commanders and the info with the
// hiring tab.
class GameTabBar : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GameTabBarBase)

    Q_PROPERTY(
        QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(bool mergeMapWar READ mergeMapWar NOTIFY mergeChanged)
    Q_PROPERTY(bool mergeInfoHire READ mergeInfoHire NOTIFY mergeChanged)
    Q_PROPERTY(bool showChatTab READ showChatTab WRITE setShowChatTab NOTIFY showChatTabChanged)

public:
    explicit GameTabBar(QQuickItem* parent = nullptr);

    QString currentState() const { return m_state; }
    // Only the eight tab names are taken; anything else leaves the selection as it is.
    void setCurrentState(const QString& s);
    bool mergeMapWar() const { return m_mergeMapWar; }
    bool mergeInfoHire() const { return m_mergeInfoHire; }
    bool showChatTab() const { return m_showChatTab; }
    void setShowChatTab(bool v);

    static bool isTabName(const QString& s);

    // The resize rule: which pairs merge on a stage of this size at this interface scale, and
    // the selection that follows from it.
    Q_INVOKABLE void applyStage(double stageWidth, double stageHeight, double scale);
    static QString stateAfterMerge(const QString& state, bool mergeMapWar, bool mergeInfoHire);

    // The tabs a swipe moves to.
    static QString nextTab(const QString& state, bool mergeMapWar, bool mergeInfoHire,
                           bool showChatTab);
    static QString prevTab(const QString& state, bool mergeMapWar, bool mergeInfoHire);
    // A swipe: -1 leftwards (next tab), +1 rightwards (previous tab); ignored during a drag.
    Q_INVOKABLE void swipe(int offsetX);

    // One frame of the selection line: a quarter of the way, at least a pixel, and straight onto
    // the target once it is within a pixel (a target between two pixels is never overshot).
    Q_INVOKABLE static double lineStep(double x, double target);

Q_SIGNALS:
    void currentStateChanged();
    void mergeChanged();
    void showChatTabChanged();

private:
    QString m_state = QStringLiteral("map");
    bool m_mergeMapWar = false;
    bool m_mergeInfoHire = false;
    bool m_showChatTab = false;
};
