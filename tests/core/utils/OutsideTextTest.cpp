/*
 * Checks with fixed inputs and exact outputs how a text is made fit to show: characters that steer
 * the layout are dropped or become blanks, runs of combining marks are capped, and long texts are
 * cut to a bound. The nick and line tests take their bounds from OutsideText's own constants, so
 * they follow a change there. The last test covers textOf, which gives either a text or no value.
 */
#include "utils/OutsideText.h"

#include <gtest/gtest.h>

namespace {

QString repeated(const QString& s, int n)
{
    return s.repeated(n);
}

const QChar Ellipsis(0x2026);

} // namespace

TEST(OutsideText, WhatSteersTheLayoutIsTakenOut)
{
    // QStringLiteral takes its length from the literal's array, so the U+0000 in the control case
    // is part of the input and does not end it. Line breaks are replaced one character at a time,
    // so CR LF gives two blanks.
    const struct
    {
        const char* what;
        QString in;
        QString out;
    } cases[] = {
        {"plain text stays", QStringLiteral("Ann: hello"), QStringLiteral("Ann: hello")},
        {"accents and other scripts stay", QStringLiteral("Zoë Łukasz Дима 李"),
         QStringLiteral("Zoë Łukasz Дима 李")},
        {"an emoji with its joiner stays", QStringLiteral("👩\u200D🚀"), QStringLiteral("👩\u200D🚀")},
        {"control characters go", QStringLiteral("a\u0000b\u0007c\u001Bd\u007Fe\u0090f"),
         QStringLiteral("abcdef")},
        {"line breaks and tabs become blanks", QStringLiteral("a\nb\r\nc\td\u2028e\u2029f"),
         QStringLiteral("a b  c d e f")},
        {"a right-to-left override goes", QStringLiteral("\u202Elive"), QStringLiteral("live")},
        {"embeddings and their end go", QStringLiteral("\u202Aa\u202Bb\u202Cc\u202Dd"),
         QStringLiteral("abcd")},
        {"isolates go", QStringLiteral("\u2066a\u2067b\u2068c\u2069"), QStringLiteral("abc")},
        {"a lone surrogate goes", QString(QChar(0xD800)) + QStringLiteral("x"),
         QStringLiteral("x")},
        {"annotation marks go", QStringLiteral("a\uFFF9b\uFFFAc\uFFFB"), QStringLiteral("abc")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutsideText::clean(c.in, 100), c.out) << c.what;
}

TEST(OutsideText, RunsOfCombiningMarksAreCut)
{
    // 2000 marks are far more than the bound of 64, yet the b must survive with no ellipsis: marks
    // over the allowance use up none of the bound.
    const QString marks = repeated(QStringLiteral("\u0301"), 2000);
    const QString shown = OutsideText::clean(QStringLiteral("a") + marks + QStringLiteral("b"), 64);
    EXPECT_EQ(shown, QStringLiteral("a") +
                         repeated(QStringLiteral("\u0301"), OutsideText::MarksPerLetter) +
                         QStringLiteral("b"));
    // Each letter has its own allowance: Vietnamese with two marks a letter is untouched.
    const QString viet = QStringLiteral("Nguye\u0302\u0303n");
    EXPECT_EQ(OutsideText::clean(viet, 64), viet);
    EXPECT_EQ(OutsideText::clean(repeated(QStringLiteral("e\u0302\u0303"), 10), 64),
              repeated(QStringLiteral("e\u0302\u0303"), 10));
}

TEST(OutsideText, LongTextsEndInAnEllipsisAtTheirBound)
{
    const QString exact = repeated(QStringLiteral("x"), OutsideText::NickChars);
    EXPECT_EQ(OutsideText::nick(exact), exact) << "a nick the service has cut shows whole";
    const QString longer = exact + QStringLiteral("y");
    EXPECT_EQ(OutsideText::nick(longer), exact.left(OutsideText::NickChars - 1) + Ellipsis);

    const QString megabyte = repeated(QStringLiteral("w "), 512 * 1024);
    const QString line = OutsideText::line(megabyte);
    EXPECT_EQ(line.size(), OutsideText::LineChars);
    EXPECT_EQ(line.back(), Ellipsis);

    // Characters outside the basic plane count once and are never split.
    const QString rockets = repeated(QStringLiteral("🚀"), 10);
    EXPECT_EQ(OutsideText::clean(rockets, 10), rockets);
    // The ellipsis takes one of the four places, which leaves room for three rockets, each two
    // UTF-16 units long.
    EXPECT_EQ(OutsideText::clean(rockets, 4), repeated(QStringLiteral("🚀"), 3) + Ellipsis);
    // Marks that would be dropped do not count toward the bound.
    EXPECT_EQ(OutsideText::clean(QStringLiteral("\u202Eabc"), 3), QStringLiteral("abc"));
    // With a bound of 0 even the ellipsis is left out.
    EXPECT_EQ(OutsideText::clean(QStringLiteral("abc"), 0), QString());
}

TEST(OutsideText, OnlyATextIsAName)
{
    EXPECT_EQ(OutsideText::textOf(QVariant(QStringLiteral("ann"))), QStringLiteral("ann"));
    // An empty string is still a text, so the optional must hold a value.
    EXPECT_EQ(OutsideText::textOf(QVariant(QString())), QString());
    // QVariant could convert several of these to a string, the number and the QByteArray among
    // them, but only a stored QString counts.
    for (const QVariant& v : {QVariant(true), QVariant(qint32(7)), QVariant(2.5), QVariant(),
                              QVariant(QByteArray("ann"))})
        EXPECT_FALSE(OutsideText::textOf(v).has_value()) << v.typeName();
}
