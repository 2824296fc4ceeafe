#pragma once
#include <QStringList>

#include "Screens/BaseScreen.h"

// How to play, in five sections chosen by a row of tiles; it always opens on the first.
class ScrRules : public BaseScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrRulesBase)

    Q_PROPERTY(QStringList sections READ sections CONSTANT)

public:
    explicit ScrRules(QQuickItem* parent = nullptr);

    // The sections' ids, in the order of their tiles; each is also the screen's state.
    static QStringList sections();
    // How many lines each section's text holds.
    Q_INVOKABLE static int lineCount(const QString& section);
    // Line k of the section's text (line 0 is its heading).
    Q_INVOKABLE static QString line(const QString& section, int k);
    // Every line of the section, its heading first.
    Q_INVOKABLE static QStringList lines(const QString& section);

    // A press on a tile: its section becomes the shown one. Anything else changes nothing.
    Q_INVOKABLE void section_clickHandler(const QString& section);
};
