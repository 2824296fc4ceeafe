#pragma once
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Country;

// The map tab's list of the current country's neighbours, made anew each time the country is set
// (at every change of turn): the rows of NeibInfo::getNeibs, each with its name, flag and the
// relation face drawn for it.
class NeibList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("GameLogic/Country.h")

    // A Country, or null for no list.
    Q_PROPERTY(QObject* cntr READ cntr WRITE setCntr NOTIFY cntrChanged)
    // The running game's world, for the tab's map.
    Q_PROPERTY(QObject* world READ world NOTIFY cntrChanged)
    // One map a row: neibId, neibName, relation, territory, population, face and flag (picture
    // addresses).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY cntrChanged)

public:
    explicit NeibList(QObject* parent = nullptr);

    QObject* cntr() const;
    void setCntr(QObject* country);
    QObject* world() const;
    const QVariantList& rows() const { return m_rows; }

Q_SIGNALS:
    void cntrChanged();

private:
    QPointer<Country> m_cntr;
    QVariantList m_rows;
};
