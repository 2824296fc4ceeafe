#pragma once
#include "GameTab.h"

#include <QList>
#include <QPointer>

class Science;

// The science tab: one panel for each research branch of the current country.
class ScienceLayout : public GameTab
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScienceLayoutBase)

    // The six branches in the panels' order, or none without a current country.
    Q_PROPERTY(QVariantList branches READ branches NOTIFY branchListChanged)

public:
    explicit ScienceLayout(QQuickItem* parent = nullptr);

    QList<QObject*> branchList() const;
    QVariantList branches() const;

Q_SIGNALS:
    void branchListChanged();

protected:
    void countryChanged() override;

private:
    // A country's research is made anew when the country is set up again.
    void checkScience();

    QPointer<Science> m_sci;
    QMetaObject::Connection m_conn;
};
