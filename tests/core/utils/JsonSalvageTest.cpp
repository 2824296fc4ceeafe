#include "utils/JsonSalvage.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject salvage(const char* text)
{
    return JsonSalvage::readableEntries(QByteArray(text));
}

TEST(JsonSalvage, KeepsTheWholeEntriesOfADamagedObject)
{
    struct Case
    {
        const char* text;
        const char* kept; // the entries expected, as a JSON object
    };
    const Case cases[] = {
        {R"({"a": 1, "b": "two")", R"({"a": 1, "b": "two"})"},
        {R"({"a": 1, "b": "tw)", R"({"a": 1})"},
        {R"({"a": 1, "b": {"x": [1, 2, )", R"({"a": 1})"},
        {R"({"a": 1, "b": {"x": [1, 2]}, "c": true)", R"({"a": 1, "b": {"x": [1, 2]}, "c": true})"},
        // commas, braces and quotes inside strings belong to the string
        {R"({"a": "x, }\" {", "b": 2, "c)", R"({"a": "x, }\" {", "b": 2})"},
        {R"({"k,\"ey": 3})", R"({"k,\"ey": 3})"},
        // a spoilt entry between two good ones
        {R"({"a": 1, "b": tru, "c": 3})", R"({"a": 1, "c": 3})"},
        {R"({"a": 1, junk, "c": 3})", R"({"a": 1, "c": 3})"},
        {R"({"a": 1, "b" 2, "c": 3})", R"({"a": 1, "c": 3})"},
        {R"({"a": [1, 2}, "c": 3})", R"({"c": 3})"},
        // the last of two entries of a key wins, as in a whole file
        {R"({"a": 1, "a": 2)", R"({"a": 2})"},
        // what stands outside the object is passed over
        {R"(garbage {"a": 1} more)", R"({"a": 1})"},
        {R"({"a": 1}})", R"({"a": 1})"},
        {"", "{}"},
        {"[1, 2]", "{}"},
        {"{", "{}"},
        {R"({"a")", "{}"},
    };
    for (const Case& c : cases) {
        const QJsonObject want = QJsonDocument::fromJson(c.kept).object();
        EXPECT_EQ(salvage(c.text), want)
            << c.text << " gave " << QJsonDocument(salvage(c.text)).toJson().constData();
    }
}

TEST(JsonSalvage, AWholeObjectReadsAsTheParserReadsIt)
{
    const QByteArray text = R"({"Ratings": {"r": [{"country": 4, "ruler": "A, \"B\" {C}"}]},
        "music": "off", "MapSize": 57.5, "AdsBonus": false, "lang": null, "e": {}, "f": []})";
    EXPECT_EQ(JsonSalvage::readableEntries(text), QJsonDocument::fromJson(text).object());
}

} // namespace
