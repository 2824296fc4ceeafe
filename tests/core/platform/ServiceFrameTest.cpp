// The frames' tables and listings: what the service's tables hold after a trip through JSON still
// reaches the app with its types, and one bad room never takes the rest of a listing with it.
#include "platform/ServiceFrame.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ServiceFrame;

namespace {

// Built by hand instead of through encode, so that a test can put in entries the typed Listed has
// no room for.
QByteArray listedFrame(const QCborArray& rooms)
{
    return QCborValue(QCborArray{QStringLiteral("listed"), 7, rooms}).toCbor();
}

// The defaults make an entry that reads, with an empty table and one user, so a case spoils just
// the argument it names.
QCborArray room(const QString& id, const QCborMap& data = {}, const QCborValue& users = 1)
{
    return QCborArray{id, data, users};
}

QStringList idsOf(const Listed& l)
{
    QStringList out;
    for (const RoomListing& r : l.rooms)
        out << r.id;
    return out;
}

} // namespace

// Each value makes the whole trip through encode and decodeToClient. The owner entry beside it
// shows that leaving out one value costs neither the rest of the table nor the room.
TEST(ServiceFrame, ATablesNumbersGoOutAsTheIntegersTheyWere)
{
    struct Case
    {
        const char* what;
        QVariant value;
        // The integer the reader gets, or nothing when the entry is left out.
        std::optional<qint32> read;
    };
    // Both limits are exact in a double, so the bound is tested to the unit: 2147483647.0 arrives
    // and 2147483648.0 is left out. The 64-bit 5 would fit, yet it is left out for its type.
    const std::vector<Case> cases = {
        {"an integer", QVariant(qint32(12)), 12},
        {"a whole double", QVariant(12.0), 12},
        {"a negative whole double", QVariant(-3.0), -3},
        {"the largest 32-bit double", QVariant(2147483647.0), std::numeric_limits<qint32>::max()},
        {"the smallest 32-bit double", QVariant(-2147483648.0), std::numeric_limits<qint32>::min()},
        {"a fraction", QVariant(1.5), std::nullopt},
        {"beyond 32 bits", QVariant(2147483648.0), std::nullopt},
        {"not a number", QVariant(std::nan("")), std::nullopt},
        {"infinity", QVariant(std::numeric_limits<double>::infinity()), std::nullopt},
        {"a list", QVariant(QStringList{"x"}), std::nullopt},
        {"a 64-bit integer", QVariant(qint64(5)), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QVariantMap data{{QStringLiteral("cntr"), c.value},
                               {QStringLiteral("owner"), QStringLiteral("ann")}};
        const auto decoded = decodeToClient(encode(ToClient{Listed{3, {{"tor_1", data, 2}}}}));
        ASSERT_TRUE(decoded) << "the frame always reads";
        const auto* listed = std::get_if<Listed>(&*decoded);
        ASSERT_TRUE(listed);
        ASSERT_EQ(listed->rooms.size(), 1);
        const QVariantMap& got = listed->rooms[0].roomData;
        EXPECT_EQ(got.value(QStringLiteral("owner")), QStringLiteral("ann"));
        if (c.read) {
            // The type is checked apart from the value because toInt would also turn a double 12.0
            // into 12.
            EXPECT_EQ(got.value(QStringLiteral("cntr")).typeId(), QMetaType::Int);
            EXPECT_EQ(got.value(QStringLiteral("cntr")).toInt(), *c.read);
        } else {
            EXPECT_FALSE(got.contains(QStringLiteral("cntr")));
        }
    }
}

TEST(ServiceFrame, AListingKeepsTheRoomsThatRead)
{
    struct Case
    {
        const char* what;
        QCborArray bad;
    };
    // The lengths and counts sit just past what is accepted: -1 users, and an id of MaxNameLength
    // + 1 characters.
    const std::vector<Case> cases = {
        {"a room data value of a type tables do not hold",
         room("bad", QCborMap{{QStringLiteral("cntr"), 1.5}})},
        {"an undefined value", room("bad", QCborMap{{QStringLiteral("year"), QCborValue()}})},
        {"users below 0", room("bad", {}, -1)},
        {"users as text", room("bad", {}, QStringLiteral("2"))},
        {"a room id too long", room(QString(MaxNameLength + 1, QLatin1Char('x')))},
        {"an entry of two elements", QCborArray{QStringLiteral("bad"), QCborMap{}}},
        {"a room data that is not a table", QCborArray{QStringLiteral("bad"), 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bad entry stands between two good ones, so a reader that stopped at it would lose
        // "last". That room has 3 users, not the default 1, so the count checked below is its own.
        const auto decoded =
            decodeToClient(listedFrame({room("first"), c.bad, room("last", {}, 3)}));
        ASSERT_TRUE(decoded);
        const auto* listed = std::get_if<Listed>(&*decoded);
        ASSERT_TRUE(listed);
        EXPECT_EQ(listed->request, 7);
        EXPECT_EQ(idsOf(*listed), (QStringList{"first", "last"}));
        EXPECT_EQ(listed->rooms.last().users, 3);
    }
    // An entry that is not even an array is passed over too.
    const auto decoded = decodeToClient(listedFrame({QStringLiteral("stray"), room("only")}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(idsOf(std::get<Listed>(*decoded)), QStringList{"only"});
}

TEST(ServiceFrame, ALongListingKeepsItsFirstRooms)
{
    QCborArray rooms;
    // Five rooms too many: the frame must still read, with the surplus cut from the end, so the
    // last id kept is MaxListedRooms - 1.
    for (int i = 0; i < MaxListedRooms + 5; ++i)
        rooms.append(room(QStringLiteral("tor_%1").arg(i)));
    const auto decoded = decodeToClient(listedFrame(rooms));
    ASSERT_TRUE(decoded);
    const QStringList ids = idsOf(std::get<Listed>(*decoded));
    ASSERT_EQ(ids.size(), MaxListedRooms);
    EXPECT_EQ(ids.first(), QStringLiteral("tor_0"));
    EXPECT_EQ(ids.last(), QStringLiteral("tor_%1").arg(MaxListedRooms - 1));
}

// A fault in the outer array refuses the whole frame, unlike a fault inside one room's entry,
// which costs that room alone.
TEST(ServiceFrame, AListingOfTheWrongShapeStillReadsAsNothing)
{
    const std::vector<std::pair<const char*, QCborArray>> cases = {
        {"rooms not an array", {QStringLiteral("listed"), 7, QCborMap{}}},
        {"no rooms", {QStringLiteral("listed"), 7}},
        {"an element too many", {QStringLiteral("listed"), 7, QCborArray{}, 1}},
        {"a request id below 0", {QStringLiteral("listed"), -7, QCborArray{}}},
    };
    for (const auto& [what, frame] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(decodeToClient(QCborValue(frame).toCbor()));
    }
}

TEST(ServiceFrame, AMessageEncodedOnceForManyIsEveryConnectionsOwnFrame)
{
    // The id's CBOR length changes at each of these bounds.
    const qint32 ids[] = {0, 1, 23, 24, 255, 256, 65535, 65536, std::numeric_limits<qint32>::max()};
    // The byte array is given its length because it starts with a zero byte, where a plain C
    // string would end. The thirty "é" take 60 bytes in UTF-8, so a length counted in characters
    // would be wrong.
    const QVariantList values{QStringLiteral("ann"), qint32(-7), true, QByteArray("\x00\xff", 2),
                              QString(QStringLiteral("é").repeated(30))};
    // Encoded once, outside the loop: the tail does not depend on the connection, and each id is
    // put before the same bytes.
    const QByteArray tail = ServiceFrame::encodeDeliverTail(QStringLiteral("join"), values);
    for (const qint32 id : ids) {
        SCOPED_TRACE(id);
        const QByteArray spliced = ServiceFrame::spliceDeliver(id, tail);
        // Compared byte for byte, so the id must take its shortest form: 23 fits in the head byte,
        // 24 needs one byte more and 256 two more.
        EXPECT_EQ(spliced, ServiceFrame::encode(ServiceFrame::Deliver{id, "join", values}));
        const auto back = ServiceFrame::decodeToClient(spliced);
        ASSERT_TRUE(back);
        const auto* d = std::get_if<ServiceFrame::Deliver>(&*back);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->connection, id);
        EXPECT_EQ(d->values, values);
    }
}

TEST(ServiceFrame, AMessageJoinedFromItsEncodedItemsIsTheMessageEncodedWhole)
{
    // The array's head changes its length at 24, 256 and 65536 items.
    for (const int count : {0, 1, 23, 24, 255, 256, 4001, 65536}) {
        SCOPED_TRACE(count);
        // The kinds take turns by i % 4, so both runs hold a mix once the count is large enough.
        // For example, i = 2 gives the integer -498, i = 3 gives true and i = 7 gives false.
        QVariantList values;
        for (int i = 0; i < count; ++i)
            values << (i % 4 == 0   ? QVariant(QStringLiteral("user%1").arg(i))
                       : i % 4 == 1 ? QVariant(QString(QStringLiteral("é").repeated(i % 30)))
                       : i % 4 == 2 ? QVariant(qint32(i - 500))
                                    : QVariant(i % 3 == 0));
        // Joined in two runs, as the hall joins what it keeps of each user.
        const qsizetype half = count / 2;
        // Items carry no array head of their own, which is why two runs can simply be put end to
        // end. With a count of 1, half is 0 and the first run must add no bytes.
        const QByteArray items = ServiceFrame::encodeItems(values.mid(0, half)) +
                                 ServiceFrame::encodeItems(values.mid(half));
        // The count is passed separately because the array's head needs the number of items, not
        // the number of bytes.
        EXPECT_EQ(ServiceFrame::joinDeliverTail(QStringLiteral("init"), count, items),
                  ServiceFrame::encodeDeliverTail(QStringLiteral("init"), values));
    }
}
