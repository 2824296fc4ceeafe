#pragma once
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "GameLogic/ScienceBranch.h"

class Country;

// One research panel of the science tab: the branch's scientists slider, and the one-year fill
// that moves the branch's scientists, a fifth of the gap each frame, to exactly the number that
// completes its next level in the coming year. The fill works on the current country's research
// only; it stops when the turn passes, when the panel leaves the screen, and on its own.
class ScienceRenderer : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScienceRendererBase)

    Q_PROPERTY(QObject* branch READ branchObject WRITE setBranchObject NOTIFY branchChanged)
    Q_PROPERTY(bool filling READ filling NOTIFY fillingChanged)

public:
    explicit ScienceRenderer(QQuickItem* parent = nullptr);
    ~ScienceRenderer() override;

    ScienceBranch* branch() const { return m_branch; }
    void setBranch(ScienceBranch* b);
    QObject* branchObject() const { return m_branch; }
    void setBranchObject(QObject* b) { setBranch(qobject_cast<ScienceBranch*>(b)); }
    bool filling() const { return !m_fillCountry.isNull(); }

    // The player moved the slider: the branch gets that many scientists (none below 0).
    Q_INVOKABLE void setBusyMen(double value);
    // The player let go of the slider: the room hears of the allocation (online only).
    Q_INVOKABLE void sliderReleased();
    // The one-year control.
    Q_INVOKABLE void toOneYear();
    // One frame of the fill.
    Q_INVOKABLE void tick();

    Q_INVOKABLE static double getProgressHeigth(double height, QObject* branch);
    Q_INVOKABLE static QString getNeedScText(int assigned, int need, double width);
    // The colour-matrix filter of the tube's fill: 4 rows of 5, scaling red, green and blue.
    Q_INVOKABLE static QVariantList getTubeMatrix(int colour);

Q_SIGNALS:
    void branchChanged();
    void fillingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // The current country, when the panel's branch is one of its own.
    Country* owner() const;
    void stopFill(bool report);
    void watchGame();

    QPointer<ScienceBranch> m_branch;
    QPointer<Country> m_fillCountry;
    int m_lastCount = -1;
    QMetaObject::Connection m_turnConn;
};
