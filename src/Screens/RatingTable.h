#pragma once
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <optional>

#include "GameLogic/torUtils.h"

// The local ratings: single-player results kept in the preference "Ratings" as {"r": [...]},
// best first, and the ten built-in results the ratings screen mixes in.
class RatingTable
{
public:
    RatingTable() = delete;

    // The stored list keeps at most this many results once a new one has been entered.
    static constexpr int kKept = 9;
    static constexpr int kShown = 10;

    static QJsonObject toJson(const RatingRecord& r);
    // A stored record, or nothing when it is not one (wrong types, values out of range).
    static std::optional<RatingRecord> fromJson(const QJsonValue& v);

    // The records stored under "Ratings"; anything unreadable is left out.
    static QList<RatingRecord> stored();
    // Enters a result: appended, sorted best first, the last one dropped when ten or more, and
    // stored back. Answers the stored list.
    static QList<RatingRecord> enter(const RatingRecord& r);

    static QList<RatingRecord> defaultRating();
    // What the ratings screen shows: the stored and built-in results, best first, the first ten.
    static QList<RatingRecord> shown();

    static void sortBestFirst(QList<RatingRecord>& list);
};
