/*
 * Turns a set of loosely typed properties into one generated map and hands over its text, all
 * within the constructor. readProperties checks the request first; then either the traced or the
 * random generation runs, and both pass their text to deliver. The cancel flag is shared with the
 * creator during the work and read once more before delivery. A worker from createWorker builds a
 * generator for its job and drops it afterwards, so there the text leaves by the channel, or by
 * the debug log when no channel was given.
 */
#include "KavoGenerator.h"

#include "GameLogic/Generator/Creator.h"
#include "GameLogic/Generator/Rng.h"
#include "platform/BackgroundWorker.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace {

// The value of a property that holds a number; nothing for any other kind of value.
std::optional<double> numberOf(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    default:
        return std::nullopt;
    }
}

// "size" and "cntrNum": missing, 0 or not a number gives the default; otherwise a whole number
// in 1..max, or the request is refused.
std::optional<int> countOf(const QVariant& v, int fallback, int max)
{
    if (!v.isValid())
        return fallback;
    const std::optional<double> number = numberOf(v);
    // A value of another type, such as a text, is refused, while a floating-point NaN goes on to
    // the default below.
    if (!number)
        return std::nullopt;
    if (std::isnan(*number) || *number == 0)
        return fallback;
    // With a max of 100, 75.0 passes as 75, while 75.5, 0.5, -3 and 101 are refused. The range
    // test also has to come before the cast, since converting a double too large for int is
    // undefined.
    if (*number < 1 || *number > max || std::trunc(*number) != *number)
        return std::nullopt;
    return int(*number);
}

} // namespace

std::optional<KavoGenerator::Request> KavoGenerator::readProperties(const QVariantMap& properties)
{
    Request r;
    const std::optional<int> size = countOf(properties.value(QStringLiteral("size")), kDefaultSize,
                                            Generator::Creator::kMaxSize);
    const std::optional<int> countries =
        countOf(properties.value(QStringLiteral("cntrNum")), kDefaultCountries,
                Generator::Creator::kMaxCountries);
    // The map has size * size cells, so a side of 3 takes up to 9 countries and 10 are refused.
    // Each optional is tested before it is read.
    if (!size || !countries || *countries > *size * *size)
        return std::nullopt;
    r.size = *size;
    r.cntrNum = *countries;

    const QVariant mask = properties.value(QStringLiteral("realMap"));
    // Only a value that is exactly a QByteArray counts as a mask; any other type leads to the
    // random generation.
    if (mask.metaType().id() == QMetaType::QByteArray) {
        r.traced = true;
        r.realMap = mask.toByteArray();
        // The mask holds four bytes for each cell, so a side of 75 needs exactly 22500. An empty
        // array is still a mask and is refused here, as the side is at least 1.
        if (r.realMap.size() != qsizetype(4) * r.size * r.size)
            return std::nullopt;
    } else {
        // Without a mask: missing water is no number (no sea); a percentage outside 0..100 is
        // refused. With a mask the water is not looked at.
        const QVariant water = properties.value(QStringLiteral("water"));
        if (!water.isValid()) {
            r.water = std::numeric_limits<double>::quiet_NaN();
        } else {
            const std::optional<double> percent = numberOf(water);
            // NaN has to be let through by name, because both range comparisons are false for it.
            if (!percent || !(std::isnan(*percent) || (*percent >= 0 && *percent <= 100)))
                return std::nullopt;
            r.water = *percent;
        }
    }

    const QVariant channel = properties.value(QStringLiteral("resultChannel"));
    // A missing channel, or a value of another type, does not refuse the request: the map is still
    // generated, and deliver logs it.
    if (channel.metaType() == QMetaType::fromType<MessageChannel>())
        r.channel = channel.value<MessageChannel>();
    return r;
}

KavoGenerator::KavoGenerator(const QVariantMap& properties, const std::atomic<bool>* cancel,
                             std::optional<std::uint64_t> seed)
    : m_cancel(cancel), m_seed(seed)
{
    qDebug() << "KavoGenerator";
    const std::optional<Request> request = readProperties(properties);
    if (!request) {
        qDebug() << "KavoGenerator: properties refused";
        return;
    }
    // The channel must be in place before either generation starts, since deliver runs inside that
    // call.
    m_channel = request->channel;
    if (request->traced)
        StartRealGeneration(request->size, request->cntrNum, request->realMap);
    else
        StartGeneration(request->size, request->cntrNum, request->water);
}

void KavoGenerator::StartRealGeneration(int size, int cntrNum, const QByteArray& realBmpData)
{
    Generator::Rng rng = m_seed ? Generator::Rng(*m_seed) : Generator::Rng();
    Generator::Creator creator(std::make_unique<Generator::World>(), rng, m_cancel);
    creator.GenerateRealWorld(size, cntrNum, realBmpData);
    // Here TooMuchSea is an answer to deliver as well, whereas StartGeneration delivers only Done.
    // After any other outcome the result stays empty.
    if (creator.outcome() == Generator::Creator::Outcome::Done ||
        creator.outcome() == Generator::Creator::Outcome::TooMuchSea)
        deliver(Generator::World::EncodeMap(creator.wrld()));
}

void KavoGenerator::StartGeneration(int size, int cntrNum, double water)
{
    Generator::Rng rng = m_seed ? Generator::Rng(*m_seed) : Generator::Rng();
    Generator::Creator creator(std::make_unique<Generator::World>(), rng, m_cancel);
    creator.GenerateRandomWorld(size, cntrNum, water);
    if (creator.outcome() == Generator::Creator::Outcome::Done)
        deliver(Generator::World::EncodeMap(creator.wrld()));
}

void KavoGenerator::deliver(const QString& text)
{
    // The cancel may arrive after the creator has finished. Leaving before the text is stored
    // keeps result() empty too, in step with nothing being sent.
    if (m_cancel != nullptr && m_cancel->load())
        return;
    m_result = text;
    if (m_channel)
        m_channel->send(text);
    else
        qDebug().noquote() << "KavoGenerator: result" << text;
}

BackgroundWorker* KavoGenerator::createWorker(QObject* parent, std::optional<std::uint64_t> seed)
{
    // The seed is captured by value because the job runs after this function has returned. The
    // constructor does all the work, so the generator can be a local that ends with the job.
    return new BackgroundWorker(
        [seed](const QVariantMap& properties, const std::atomic<bool>& cancel) {
            KavoGenerator generator(properties, &cancel, seed);
        },
        parent);
}
