#pragma once
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// One row of the event list. A battle row replays the battle's unit counts over and over: 800 ms
// of the counts at the start, 800 ms counting down to the end counts (a side left with nothing
// fades out), 800 ms of the end counts. The clock is the row's own; a row given another entry
// shows that entry's counts for the moment of its clock at once.
class TorEventRenderer : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TorEventRendererBase)

    Q_PROPERTY(bool battle READ battle WRITE setBattle NOTIFY entryChanged)
    Q_PROPERTY(int attStart READ attStart WRITE setAttStart NOTIFY entryChanged)
    Q_PROPERTY(int defStart READ defStart WRITE setDefStart NOTIFY entryChanged)
    Q_PROPERTY(int attFinal READ attFinal WRITE setAttFinal NOTIFY entryChanged)
    Q_PROPERTY(int defFinal READ defFinal WRITE setDefFinal NOTIFY entryChanged)

    Q_PROPERTY(int attUnits READ attUnits NOTIFY shownChanged)
    Q_PROPERTY(int defUnits READ defUnits NOTIFY shownChanged)
    Q_PROPERTY(double attOpacity READ attOpacity NOTIFY shownChanged)
    Q_PROPERTY(double defOpacity READ defOpacity NOTIFY shownChanged)
    Q_PROPERTY(double toWait READ toWait NOTIFY shownChanged)
    Q_PROPERTY(double lastTime READ lastTime NOTIFY shownChanged)

public:
    static constexpr int animPeriod = 800;

    explicit TorEventRenderer(QQuickItem* parent = nullptr);

    bool battle() const { return m_battle; }
    int attStart() const { return m_attStart; }
    int defStart() const { return m_defStart; }
    int attFinal() const { return m_attFinal; }
    int defFinal() const { return m_defFinal; }
    void setBattle(bool v);
    void setAttStart(int v);
    void setDefStart(int v);
    void setAttFinal(int v);
    void setDefFinal(int v);

    int attUnits() const { return m_attUnits; }
    int defUnits() const { return m_defUnits; }
    double attOpacity() const { return m_attOpacity; }
    double defOpacity() const { return m_defOpacity; }
    double toWait() const { return m_toWait; }
    double lastTime() const { return m_lastTime; }

    // The row is complete: its clock starts at `now` (ms) unless it already runs.
    Q_INVOKABLE void start(double now);
    // One frame at `now` (ms); a row that shows no battle or has not started does nothing.
    Q_INVOKABLE void tick(double now);

    // The count shown while counting down from `begin` to `end`, `toWait` ms before the end phase.
    static int countDown(int begin, int end, double toWait);

Q_SIGNALS:
    void entryChanged();
    void shownChanged();

private:
    void setEntryField(int& field, int v);
    // Shows the counts of the current phase of the clock for the entry.
    void show(bool entryNew);

    bool m_battle = false;
    int m_attStart = 0;
    int m_defStart = 0;
    int m_attFinal = 0;
    int m_defFinal = 0;

    int m_attUnits = 0;
    int m_defUnits = 0;
    double m_attOpacity = 1;
    double m_defOpacity = 1;
    double m_toWait = 2 * animPeriod;
    double m_lastTime = -1;
};
