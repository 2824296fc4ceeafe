#pragma once
#include <QObject>
#include <QString>

class Science;

// One research branch: its level, the progress toward the next level, the scientists at work in
// it, and the coefficient that the rules read.
class ScienceBranch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(int CurLevel READ CurLevel NOTIFY changed)
    Q_PROPERTY(int OriginalTNL READ OriginalTNL NOTIFY changed)
    Q_PROPERTY(int Progress READ Progress NOTIFY changed)
    Q_PROPERTY(int BusyMen READ BusyMen NOTIFY changed)
    Q_PROPERTY(double Coeff READ Coeff NOTIFY changed)
    Q_PROPERTY(int ToNextLevel READ ToNextLevel NOTIFY changed)
    Q_PROPERTY(int NeedMen READ NeedMen NOTIFY changed)

public:
    ScienceBranch(Science* owner, const QString& name, const QString& icon, double coeff,
                  double coeffGrowth, int originalTNL);

    // A branch rises no further than this. A level takes a year at least, so no game reaches it
    // in under a thousand years; the coefficients stay well inside what a double holds.
    static constexpr int MaxLevel = 1000;

    const QString& Name() const { return m_name; }
    const QString& icon() const { return m_icon; }
    int CurLevel() const { return m_curLevel; }
    int OriginalTNL() const { return m_originalTNL; }
    int Progress() const { return m_progress; }
    int BusyMen() const { return m_busyMen; }
    double Coeff() const { return m_coeff; }
    double CoeffGrowth() const { return m_coeffGrowth; }

    void setCurLevel(int v);
    void setProgress(int v);
    void setBusyMen(int v);

    // The cost of the next level at the country's research speed, rounded up.
    int ToNextLevel() const;
    // Scientists that would complete the level in one year.
    int NeedMen() const;

    // The yearly step: progress by the scientists at work, at most one level a year, up to
    // MaxLevel.
    void Develop();

    // BranchInfoText: level, progress and scientists joined by ",".
    QString GetScienceInfo() const;
    // Reads a BranchInfoText into a branch that still has its start values.
    void SetScience(const QString& text);

Q_SIGNALS:
    void changed();

private:
    Science* m_owner;
    QString m_name;
    QString m_icon;
    int m_curLevel = 1;
    int m_originalTNL = 0;
    int m_progress = 0;
    int m_busyMen = 0;
    double m_coeff = 1;
    double m_coeffGrowth = 1;
};
