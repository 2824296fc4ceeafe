/*
 * Encodes room service frames as CBOR arrays and decodes them again. Encoding visits the variant,
 * builds an array that starts with the kind and serialises it. Decoding parses the bytes through
 * readFrame, reads the id at index 1, then chooses the frame by kind and element count and passes
 * its fields through readers that answer nothing for a wrong type or size. Encoding applies no
 * size bounds; validValues and validTable make those checks for a sender. Room messages also have
 * a route that assembles the same bytes by hand, so the "msg" layout must change in Visitor,
 * spliceDeliver and decodeToClient together.
 */
#include "platform/ServiceFrame.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>

#include <algorithm>
#include <limits>

namespace ServiceFrame {

namespace {

bool isInt32(const QCborValue& v)
{
    // The type is tested first because toInteger answers 0 for a text and converts a double, so
    // either would otherwise pass as a number.
    if (!v.isInteger())
        return false;
    const qint64 n = v.toInteger();
    return n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max();
}

// Takes 0 to 2147483647; -1 and 2147483648 both give nothing. List limits, offsets and user counts
// are read through it too, not ids alone.
std::optional<qint32> readId(const QCborValue& v)
{
    if (!isInt32(v) || v.toInteger() < 0)
        return std::nullopt;
    return qint32(v.toInteger());
}

std::optional<QString> readName(const QCborValue& v, int maxLength = MaxNameLength)
{
    if (!v.isString())
        return std::nullopt;
    QString s = v.toString();
    // The size counts UTF-16 units, so a character outside the basic plane counts as two. An empty
    // text passes.
    if (s.size() > maxLength)
        return std::nullopt;
    return s;
}

QCborValue valueToCbor(const QVariant& v)
{
    // The match is on the exact stored type: a qint32 is Int, but a 64-bit integer falls to the
    // default and becomes undefined.
    switch (v.typeId()) {
    case QMetaType::QString:
        return QCborValue(v.toString());
    case QMetaType::Int:
        return QCborValue(qint64(v.toInt()));
    case QMetaType::Bool:
        return QCborValue(v.toBool());
    case QMetaType::QByteArray:
        return QCborValue(v.toByteArray());
    case QMetaType::Double: {
        // A number that went through JSON comes back as a double. A whole one in 32 bits is the
        // integer it was, and goes out as one: the reader takes 32-bit integers only.
        const double d = v.toDouble();
        // The range is tested before the cast, since converting a double that qint64 cannot hold
        // is undefined behaviour; NaN fails the comparisons as well. So 3.0 goes out as the
        // integer 3, while 2.5 and 3000000000.0 give undefined.
        if (d >= std::numeric_limits<qint32>::min() && d <= std::numeric_limits<qint32>::max() &&
            d == double(qint64(d)))
            return QCborValue(qint64(d));
        return QCborValue();
    }
    default:
        return QCborValue(); // never sent: the senders check their values first
    }
}

std::optional<QVariant> valueFromCbor(const QCborValue& v)
{
    if (v.isString())
        return QVariant(v.toString());
    // Stored as qint32, the variant has type Int, which validValues and valueToCbor both accept,
    // so a decoded value can be sent on unchanged.
    if (isInt32(v))
        return QVariant(qint32(v.toInteger()));
    if (v.isBool())
        return QVariant(v.toBool());
    if (v.isByteArray())
        return QVariant(v.toByteArray());
    return std::nullopt;
}

// Keeps one element for each value, because position matters in a message. A value that cannot be
// carried therefore goes out as undefined, and valuesFromCbor then refuses the whole list, whereas
// tableToCbor drops such an entry.
QCborArray valuesToCbor(const QVariantList& values)
{
    QCborArray a;
    for (const QVariant& v : values)
        a.append(valueToCbor(v));
    return a;
}

std::optional<QVariantList> valuesFromCbor(const QCborValue& v)
{
    if (!v.isArray())
        return std::nullopt;
    const QCborArray a = v.toArray();
    // The bound comes before the reserve and the loop, so an oversized list costs no further
    // copying: 65536 values pass, 65537 do not.
    if (a.size() > MaxValues)
        return std::nullopt;
    QVariantList out;
    out.reserve(a.size());
    for (const QCborValue& e : a) {
        auto value = valueFromCbor(e);
        if (!value)
            return std::nullopt;
        out.append(*value);
    }
    return out;
}

QCborMap tableToCbor(const QVariantMap& table)
{
    // A value the frames cannot carry is left out of its table: written as undefined it would
    // make the reader refuse the whole table, and with it the whole frame.
    QCborMap m;
    for (auto it = table.begin(); it != table.end(); ++it)
        if (const QCborValue v = valueToCbor(it.value()); !v.isUndefined())
            m.insert(it.key(), v);
    return m;
}

std::optional<QVariantMap> tableFromCbor(const QCborValue& v)
{
    if (!v.isMap())
        return std::nullopt;
    const QCborMap m = v.toMap();
    if (m.size() > MaxTableEntries)
        return std::nullopt;
    QVariantMap out;
    for (auto it = m.begin(); it != m.end(); ++it) {
        if (!it.key().isString() || it.key().toString().size() > MaxKeyLength)
            return std::nullopt;
        const QCborValue& e = it.value();
        // A text longer than MaxTableText fails the later tests too and reaches the final else,
        // which refuses the table. Byte arrays end there as well, though message values may hold
        // them.
        if (e.isString() && e.toString().size() <= MaxTableText)
            out.insert(it.key().toString(), e.toString());
        else if (isInt32(e))
            out.insert(it.key().toString(), qint32(e.toInteger()));
        else if (e.isBool())
            out.insert(it.key().toString(), e.toBool());
        else
            return std::nullopt;
    }
    if (out.size() != m.size()) // a key given twice
        return std::nullopt;
    return out;
}

QByteArray finish(const QCborArray& a)
{
    return QCborValue(a).toCbor();
}

// The frame as an array whose first element is a text kind, with exactly `count` elements.
std::optional<QCborArray> readFrame(const QByteArray& bytes, QString& kind)
{
    // A stream reader is used because it tells where the item ended. The bytes 81 61 78 are an
    // array holding "x"; with one more byte behind them the offset is 3 and the size 4, so the
    // frame is refused.
    QCborStreamReader reader(bytes);
    const QCborValue v = QCborValue::fromCbor(reader);
    // One well-formed array and nothing after it.
    if (reader.lastError() != QCborError::NoError || !v.isArray() ||
        reader.currentOffset() != bytes.size())
        return std::nullopt;
    QCborArray a = v.toArray();
    if (a.isEmpty() || !a.at(0).isString())
        return std::nullopt;
    // Set only on success. The number of elements is not checked here: each caller compares it
    // with what the kind needs.
    kind = a.at(0).toString();
    return a;
}

// One visitor serves both variants. A new frame type needs an overload here, or std::visit does
// not compile, and a matching branch in its decoder. The order of the elements is the wire layout,
// since the decoders read them by index.
struct Visitor
{
    QCborArray operator()(const SignIn& f) const
    {
        return {QStringLiteral("signin"), f.request, f.gameId, f.connectionName,
                tableToCbor(f.args)};
    }
    QCborArray operator()(const CreateRoom& f) const
    {
        // Seven elements: decodeToService expects the visible flag at index 4, the room data at 5
        // and the join data at 6. Swapping the two tables would still decode, with their contents
        // exchanged.
        return {QStringLiteral("create"),
                f.request,
                f.roomId,
                f.roomType,
                f.visible,
                tableToCbor(f.roomData),
                tableToCbor(f.joinData)};
    }
    QCborArray operator()(const JoinRoom& f) const
    {
        return {QStringLiteral("join"), f.request, f.roomId, tableToCbor(f.joinData)};
    }
    QCborArray operator()(const ListRooms& f) const
    {
        return {QStringLiteral("list"),  f.request, f.roomType,
                tableToCbor(f.criteria), f.limit,   f.offset};
    }
    QCborArray operator()(const Send& f) const
    {
        return {QStringLiteral("send"), f.connection, f.type, valuesToCbor(f.values)};
    }
    QCborArray operator()(const Leave& f) const { return {QStringLiteral("leave"), f.connection}; }
    QCborArray operator()(const SignedIn& f) const
    {
        return {QStringLiteral("signedin"), f.request, f.userId};
    }
    QCborArray operator()(const Joined& f) const
    {
        return {QStringLiteral("joined"), f.request, f.connection, f.roomId};
    }
    QCborArray operator()(const Listed& f) const
    {
        QCborArray rooms;
        // Each room is a nested array of exactly three elements; decodeToClient skips an entry of
        // another size.
        for (const RoomListing& r : f.rooms)
            rooms.append(QCborArray{r.id, tableToCbor(r.roomData), r.users});
        return {QStringLiteral("listed"), f.request, rooms};
    }
    QCborArray operator()(const Failed& f) const
    {
        return {QStringLiteral("failed"), f.request, f.error};
    }
    QCborArray operator()(const Deliver& f) const
    {
        return {QStringLiteral("msg"), f.connection, f.type, valuesToCbor(f.values)};
    }
    QCborArray operator()(const Closed& f) const
    {
        return {QStringLiteral("closed"), f.connection};
    }
};

} // namespace

QByteArray encode(const ToService& frame)
{
    return finish(std::visit(Visitor{}, frame));
}

QByteArray encode(const ToClient& frame)
{
    return finish(std::visit(Visitor{}, frame));
}

// For type "hi" without values the array is 82 62 68 69 80, and the tail is 62 68 69 80. Cutting
// one byte is right because a count of two fits inside the head byte. For connection 5,
// spliceDeliver puts 84 63 6d 73 67 05 in front.
QByteArray encodeDeliverTail(const QString& type, const QVariantList& values)
{
    // An array of two whose one-byte head is cut: what follows the id in a "msg" frame.
    return finish({type, valuesToCbor(values)}).mid(1);
}

namespace {

// The head of a CBOR item as Qt's writer puts it: its major type (0 an unsigned integer, 4 an
// array) with the number or count in the fewest bytes, big-endian.
void appendHead(QByteArray& out, quint8 major, quint64 n)
{
    // The major type fills the top three bits, so 4 becomes 0x80; the low five bits hold a small
    // number itself or the code for how many bytes follow.
    const auto type = char(major << 5);
    if (n < 24) {
        out.append(char(type | char(n)));
        return;
    }
    // For n = 300 two bytes follow, with code 25: major 0 gives 19 01 2c. For n = 24 one byte
    // follows, with code 24: 18 18.
    const int bytes = n <= 0xff ? 1 : n <= 0xffff ? 2 : n <= 0xffffffffu ? 4 : 8;
    out.append(char(type | char(bytes == 1 ? 24 : bytes == 2 ? 25 : bytes == 4 ? 26 : 27)));
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.append(char(n >> shift));
}

} // namespace

QByteArray spliceDeliver(qint32 connection, const QByteArray& tail)
{
    // The head of an array of four, the kind, then the id. Ids are never negative.
    static const char head[] = "\x84\x63msg";
    QByteArray out;
    // The five bytes are the longest head of a 32-bit id, one byte and four of number. The
    // subtraction drops the literal's closing zero byte, which must not enter the frame.
    out.reserve(qsizetype(sizeof head - 1) + 5 + tail.size());
    out.append(head, qsizetype(sizeof head - 1));
    // A negative id is written as 0; cast directly, -1 would become 4294967295, which readId
    // refuses.
    appendHead(out, 0, quint32(std::max<qint32>(connection, 0)));
    out.append(tail);
    return out;
}

// The items stand one after another with no array head, so separately encoded pieces can be
// appended in message order. Only the count given to joinDeliverTail says how many there are.
QByteArray encodeItems(const QVariantList& values)
{
    QByteArray out;
    for (const QVariant& v : values)
        out += valueToCbor(v).toCbor();
    return out;
}

// The count must equal the number of items in the bytes; it is not checked here. Too small a count
// leaves bytes after the frame and too large a one runs past its end, and readFrame refuses both.
QByteArray joinDeliverTail(const QString& type, qsizetype count, const QByteArray& items)
{
    const QByteArray kind = QCborValue(type).toCbor();
    QByteArray out;
    // Nine bytes is the longest array head: one byte and an eight-byte count.
    out.reserve(kind.size() + 9 + items.size());
    out.append(kind);
    appendHead(out, 4, quint64(std::max<qsizetype>(count, 0)));
    out.append(items);
    return out;
}

std::optional<ToService> decodeToService(const QByteArray& bytes)
{
    QString kind;
    const auto a = readFrame(bytes, kind);
    if (!a)
        return std::nullopt;
    const qsizetype n = a->size();
    // Index 1 holds the request id, or the connection for "send" and "leave". It is read before
    // the kind is looked at, so a frame without a sound id is refused whatever its kind.
    const auto id = n > 1 ? readId(a->at(1)) : std::nullopt;
    if (!id)
        return std::nullopt;
    if (kind == QLatin1String("signin") && n == 5) {
        auto game = readName(a->at(2));
        auto conn = readName(a->at(3));
        auto args = tableFromCbor(a->at(4));
        if (game && conn && args)
            return SignIn{*id, *game, *conn, *args};
    } else if (kind == QLatin1String("create") && n == 7) {
        auto room = readName(a->at(2));
        auto type = readName(a->at(3));
        auto data = tableFromCbor(a->at(5));
        auto join = tableFromCbor(a->at(6));
        // The flag's type is tested because toBool answers false for other types: a number there
        // would otherwise quietly make a hidden room.
        if (room && type && a->at(4).isBool() && data && join)
            return CreateRoom{*id, *room, *type, a->at(4).toBool(), *data, *join};
    } else if (kind == QLatin1String("join") && n == 4) {
        auto room = readName(a->at(2));
        auto join = tableFromCbor(a->at(3));
        if (room && join)
            return JoinRoom{*id, *room, *join};
    } else if (kind == QLatin1String("list") && n == 6) {
        auto type = readName(a->at(2));
        auto criteria = tableFromCbor(a->at(3));
        auto limit = readId(a->at(4));
        auto offset = readId(a->at(5));
        if (type && criteria && limit && offset)
            return ListRooms{*id, *type, *criteria, *limit, *offset};
    } else if (kind == QLatin1String("send") && n == 4) {
        auto type = readName(a->at(2));
        auto values = valuesFromCbor(a->at(3));
        if (type && values)
            return Send{*id, *type, *values};
    } else if (kind == QLatin1String("leave") && n == 2) {
        return Leave{*id};
    }
    return std::nullopt;
}

// Looks only at the kind and the id, so a well-formed request gives a result too. Call it only
// after decodeToService has answered nothing.
std::optional<MalformedRequest> malformedRequest(const QByteArray& bytes)
{
    QString kind;
    const auto a = readFrame(bytes, kind);
    if (!a || a->size() < 2)
        return std::nullopt;
    const auto id = readId(a->at(1));
    // Only kinds whose index 1 is a request id are listed. In "send" and "leave" that number is a
    // connection, and answering "failed" with it could hit an unrelated request.
    static const char* const requests[] = {"signin", "create", "join", "list"};
    for (const char* r : requests)
        if (id && kind == QLatin1String(r))
            return MalformedRequest{
                *id, QStringLiteral("a malformed %1 request: values of the wrong number or type")
                         .arg(kind)};
    return std::nullopt;
}

std::optional<ToClient> decodeToClient(const QByteArray& bytes)
{
    QString kind;
    const auto a = readFrame(bytes, kind);
    if (!a)
        return std::nullopt;
    const qsizetype n = a->size();
    const auto id = n > 1 ? readId(a->at(1)) : std::nullopt;
    if (!id)
        return std::nullopt;
    if (kind == QLatin1String("signedin") && n == 3) {
        // The user id and the error text of "failed" may have 256 characters, not the 64 of other
        // names.
        if (auto user = readName(a->at(2), MaxTableText))
            return SignedIn{*id, *user};
    } else if (kind == QLatin1String("joined") && n == 4) {
        auto conn = readId(a->at(2));
        auto room = readName(a->at(3));
        if (conn && room)
            return Joined{*id, *conn, *room};
    } else if (kind == QLatin1String("listed") && n == 3 && a->at(2).isArray()) {
        // A room that does not read is left out, not the listing: the player still sees every
        // other game. Beyond the bound, the first rooms are kept.
        const QCborArray rooms = a->at(2).toArray();
        Listed out{*id, {}};
        for (const QCborValue& r : rooms) {
            // The bound counts rooms kept, not entries seen: of 1200 entries whose first 300 do
            // not read, the other 900 are all kept.
            if (out.rooms.size() >= MaxListedRooms)
                break;
            if (!r.isArray() || r.toArray().size() != 3)
                continue;
            const QCborArray e = r.toArray();
            auto room = readName(e.at(0));
            auto data = tableFromCbor(e.at(1));
            auto users = readId(e.at(2));
            if (room && data && users)
                out.rooms.append(RoomListing{*room, *data, *users});
        }
        return out;
    } else if (kind == QLatin1String("failed") && n == 3) {
        if (auto error = readName(a->at(2), MaxTableText))
            return Failed{*id, *error};
    } else if (kind == QLatin1String("msg") && n == 4) {
        auto type = readName(a->at(2));
        auto values = valuesFromCbor(a->at(3));
        if (type && values)
            return Deliver{*id, *type, *values};
    } else if (kind == QLatin1String("closed") && n == 2) {
        return Closed{*id};
    }
    return std::nullopt;
}

// Stricter than valueToCbor: a double is refused even when whole. Text and byte array lengths are
// not bounded, and an empty list passes.
bool validValues(const QVariantList& values)
{
    if (values.size() > MaxValues)
        return false;
    for (const QVariant& v : values) {
        const int t = v.typeId();
        if (t != QMetaType::QString && t != QMetaType::Int && t != QMetaType::Bool &&
            t != QMetaType::QByteArray)
            return false;
    }
    return true;
}

bool validTable(const QVariantMap& table)
{
    if (table.size() > MaxTableEntries)
        return false;
    for (auto it = table.begin(); it != table.end(); ++it) {
        const int t = it.value().typeId();
        if (it.key().size() > MaxKeyLength)
            return false;
        // A text is judged by its length and anything else by its type, the same limits
        // tableFromCbor applies: 256 characters pass, 257 do not.
        if (t == QMetaType::QString ? it.value().toString().size() > MaxTableText
                                    : t != QMetaType::Int && t != QMetaType::Bool)
            return false;
    }
    return true;
}

} // namespace ServiceFrame
