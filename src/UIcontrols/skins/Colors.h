/*
 * Keeps each colour once, as a compile-time number, and offers it in two forms: C++ code reads the
 * constant, and QML reads the property of the same name, whose getter turns the constant into a
 * QColor.
 */
#pragma once
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The game's palette, 0xRRGGBB.
class Colors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor c50 READ q50 CONSTANT)
    Q_PROPERTY(QColor c100 READ q100 CONSTANT)
    Q_PROPERTY(QColor c200 READ q200 CONSTANT)
    Q_PROPERTY(QColor c300 READ q300 CONSTANT)
    Q_PROPERTY(QColor c400 READ q400 CONSTANT)
    Q_PROPERTY(QColor c500 READ q500 CONSTANT)
    Q_PROPERTY(QColor c600 READ q600 CONSTANT)
    Q_PROPERTY(QColor c700 READ q700 CONSTANT)
    Q_PROPERTY(QColor c800 READ q800 CONSTANT)
    Q_PROPERTY(QColor c900 READ q900 CONSTANT)
    Q_PROPERTY(QColor listColor READ qList CONSTANT)

public:
    static constexpr unsigned c50 = 0xE8EAF6;
    static constexpr unsigned c100 = 0xC5CAE9;
    static constexpr unsigned c200 = 0x9FA8DA;
    static constexpr unsigned c300 = 0x7986CB;
    static constexpr unsigned c400 = 0x5C6BC0;
    static constexpr unsigned c500 = 0x3F51B5;
    static constexpr unsigned c600 = 0x3949AB;
    static constexpr unsigned c700 = 0x303F9F;
    static constexpr unsigned c800 = 0x283593;
    static constexpr unsigned c900 = 0x0C1169;
    static constexpr unsigned listColor = 0x1E2529;

    // Puts an opaque alpha byte above the colour: 0x3F51B5 becomes 0xFF3F51B5, that is red 63,
    // green 81, blue 181.
    static QColor rgb(unsigned v) { return QColor::fromRgb(QRgb(0xFF000000u | v)); }

private:
    // The getters need names of their own, since a class cannot have a constant and a function
    // both called c50. A new colour takes a constant, a getter and a property.
    QColor q50() const { return rgb(c50); }
    QColor q100() const { return rgb(c100); }
    QColor q200() const { return rgb(c200); }
    QColor q300() const { return rgb(c300); }
    QColor q400() const { return rgb(c400); }
    QColor q500() const { return rgb(c500); }
    QColor q600() const { return rgb(c600); }
    QColor q700() const { return rgb(c700); }
    QColor q800() const { return rgb(c800); }
    QColor q900() const { return rgb(c900); }
    QColor qList() const { return rgb(listColor); }
};
