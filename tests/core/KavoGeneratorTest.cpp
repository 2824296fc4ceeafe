/*
 * Drives the map generator the way a launcher does and checks what comes back. readProperties
 * turns a property map into settings or refuses it; a worker from createWorker takes the same
 * properties, generates off this thread and sends the map text through a channel. The text is
 * queued for the receiver, so a test has to let events run before it counts messages. The seeds
 * are fixed, which makes runs comparable. The last tests use BackgroundWorker with small jobs of
 * their own.
 */
#include "KavoGenerator.h"

#include "Generator/MapText.h"
#include "platform/BackgroundWorker.h"
#include "platform/MessageChannel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Four bytes make a pixel and the fourth tells sea from land: 255 in the first seaPixels pixels,
// 100 in the rest. With maskOf(10, 51) byte 4 * 50 + 3 = 203 is the last sea mark and byte 207 the
// first land mark.
QByteArray maskOf(int size, int seaPixels)
{
    QByteArray mask(4 * size * size, char(255));
    for (int i = seaPixels; i < size * size; ++i)
        mask[4 * i + 3] = char(100);
    return mask;
}

// Runs one worker to its end on this thread's event loop and collects what its channel brought.
struct WorkerRun
{
    std::vector<QString> messages;
    bool finished = false;
};

// The properties go in before the start because a started worker refuses them. The receiver is
// declared before the worker, so the worker is destroyed first and its job cannot outlive the
// receiver. If finished is still false on return, the time ran out.
WorkerRun runWorker(const QVariantMap& properties, bool withChannel = true,
                    std::optional<std::uint64_t> seed = 7)
{
    WorkerRun run;
    ChannelReceiver receiver;
    QObject::connect(&receiver, &ChannelReceiver::message,
                     [&run](const QString& text) { run.messages.push_back(text); });
    std::unique_ptr<BackgroundWorker> worker(KavoGenerator::createWorker(nullptr, seed));
    for (auto it = properties.begin(); it != properties.end(); ++it)
        worker->setSharedProperty(it.key(), it.value());
    if (withChannel)
        worker->setSharedProperty(QStringLiteral("resultChannel"),
                                  QVariant::fromValue(receiver.channel()));
    QEventLoop loop;
    // Connected before the start, so a job that ends at once is not missed. The loop is the
    // context object, which makes the handler run on this thread, where run may be changed.
    QObject::connect(worker.get(), &BackgroundWorker::finished, &loop, [&] {
        run.finished = true;
        loop.quit();
    });
    // Gives up after a minute, so a stuck job fails the test instead of hanging it.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // A message may still be waiting when the loop quits; this delivers it before the receiver
    // goes.
    QCoreApplication::processEvents();
    return run;
}

// Malformed text counts as 0 cells, which no caller expects, so a bad encoding fails the same
// comparison as a wrong size.
std::size_t cellsOf(const QString& text)
{
    const auto cells = expandMapText(text);
    return cells ? cells->size() : 0;
}

// The values keep the type they are written with, int, double, bool or text, and readProperties
// tells these apart.
QVariantMap props(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    QVariantMap m;
    for (const auto& [k, v] : values)
        m.insert(QString::fromLatin1(k), v);
    return m;
}

} // namespace

TEST(KavoGeneratorProperties, DefaultsAndAcceptedValues)
{
    struct Case
    {
        const char* label;
        QVariantMap properties;
        int size, countries;
        double water; // NaN: no sea
        bool traced;
    };
    // For size and country count, missing, 0 and NaN all mean the default, 75 and 20. Water
    // differs: 0 stays 0, while missing or NaN means no sea. The country count may equal the
    // number of cells, as with 4 countries on 2 * 2.
    const std::vector<Case> cases = {
        {"nothing set", {}, 75, 20, kNaN, false},
        {"zeros", props({{"size", 0}, {"cntrNum", 0}, {"water", 0}}), 75, 20, 0, false},
        {"not a number", props({{"size", kNaN}, {"cntrNum", kNaN}, {"water", kNaN}}), 75, 20, kNaN,
         false},
        {"whole reals", props({{"size", 50.0}, {"cntrNum", 4.0}, {"water", 12.5}}), 50, 4, 12.5,
         false},
        {"slider ints", props({{"size", 100}, {"cntrNum", 10}, {"water", 30}}), 100, 10, 30, false},
        {"as many countries as cells", props({{"size", 2}, {"cntrNum", 4}}), 2, 4, kNaN, false},
        {"mask", props({{"size", 3}, {"cntrNum", 2}, {"realMap", maskOf(3, 0)}}), 3, 2, 0, true},
        {"mask ignores a bad water",
         props({{"size", 3}, {"cntrNum", 2}, {"water", -40}, {"realMap", maskOf(3, 0)}}), 3, 2, 0,
         true},
    };
    for (const Case& c : cases) {
        const auto r = KavoGenerator::readProperties(c.properties);
        ASSERT_TRUE(r.has_value()) << c.label;
        EXPECT_EQ(r->size, c.size) << c.label;
        EXPECT_EQ(r->cntrNum, c.countries) << c.label;
        EXPECT_EQ(r->traced, c.traced) << c.label;
        // With a mask the water is left out of the comparison, so the 0 in those rows has no
        // effect.
        if (!c.traced) {
            // NaN is not equal to itself, so EXPECT_EQ would fail even on the right answer.
            if (std::isnan(c.water))
                EXPECT_TRUE(std::isnan(r->water)) << c.label;
            else
                EXPECT_EQ(r->water, c.water) << c.label;
        }
        EXPECT_FALSE(r->channel.has_value()) << c.label;
    }
    // 6 * 6 * 4 = 144 characters is the right length for a mask but the wrong type. Such a value
    // is ignored, not refused, and the map is generated untraced.
    const auto textMask =
        KavoGenerator::readProperties(props({{"size", 6}, {"realMap", QString(144, u'x')}}));
    ASSERT_TRUE(textMask.has_value());
    EXPECT_FALSE(textMask->traced);
}

TEST(KavoGeneratorProperties, ValuesNoLauncherCouldSetAreRefused)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Each map breaks a rule that a plain conversion would let through. A size of -10 squares to
    // 100 cells, so the sign needs its own check. Size 3 has 9 cells, too few for the default 20
    // countries. A mask for size 4 takes 4 * 4 * 4 = 64 bytes, hence 63 and 65.
    const std::vector<std::pair<const char*, QVariantMap>> cases = {
        {"negative size", props({{"size", -10}})},
        {"fractional size", props({{"size", 2.5}})},
        {"infinite size", props({{"size", inf}})},
        {"huge size", props({{"size", 100000}})},
        {"size as text", props({{"size", QStringLiteral("100")}})},
        {"size as a flag", props({{"size", true}})},
        {"negative countries", props({{"cntrNum", -3}})},
        {"fractional countries", props({{"cntrNum", 1.5}})},
        {"too many countries", props({{"cntrNum", 21}})},
        {"more countries than cells", props({{"size", 2}, {"cntrNum", 5}})},
        {"default countries on a tiny map", props({{"size", 3}})},
        {"negative water", props({{"water", -1}})},
        {"water over 100", props({{"water", 100.5}})},
        {"infinite water", props({{"water", inf}})},
        {"water as text", props({{"water", QStringLiteral("30")}})},
        {"short mask", props({{"size", 4}, {"cntrNum", 2}, {"realMap", QByteArray(63, '\xff')}})},
        {"long mask", props({{"size", 4}, {"cntrNum", 2}, {"realMap", QByteArray(65, '\xff')}})},
        {"mask with the default size", props({{"cntrNum", 2}, {"realMap", QByteArray(4, 'x')}})},
    };
    for (const auto& [label, properties] : cases)
        EXPECT_FALSE(KavoGenerator::readProperties(properties).has_value()) << label;
}

TEST(KavoGeneratorProperties, OnlyAChannelIsTakenAsTheChannel)
{
    ChannelReceiver receiver;
    const auto with = KavoGenerator::readProperties(
        props({{"resultChannel", QVariant::fromValue(receiver.channel())}}));
    ASSERT_TRUE(with.has_value());
    EXPECT_TRUE(with->channel.has_value());
    // A value of another type does not spoil the properties; they are read as if no channel had
    // been given.
    const auto other = KavoGenerator::readProperties(props({{"resultChannel", 5}}));
    ASSERT_TRUE(other.has_value());
    EXPECT_FALSE(other->channel.has_value());
}

TEST(KavoGeneratorWorker, SendsOneMapOfTheAskedSize)
{
    const WorkerRun zero = runWorker(props({{"size", 0}, {"cntrNum", 5}, {"water", 30}}));
    ASSERT_TRUE(zero.finished);
    ASSERT_EQ(zero.messages.size(), 1u);
    EXPECT_EQ(cellsOf(zero.messages[0]), 75u * 75u);

    const WorkerRun plain = runWorker(props({{"size", 20}, {"cntrNum", 3}}));
    ASSERT_EQ(plain.messages.size(), 1u);
    EXPECT_EQ(cellsOf(plain.messages[0]), 400u);
    // The search is case-sensitive: 'a' is sea that belongs to nobody, while 'A' is land and may
    // well occur.
    EXPECT_FALSE(plain.messages[0].contains(u'a')) << "no water given, so no sea";
}

TEST(KavoGeneratorWorker, WaterHasNoEffectWithAMask)
{
    // Both runs share the default seed and the mask, so the water value is the one difference.
    // Equal texts show that it neither shapes the map nor shifts the random numbers.
    const QByteArray mask = maskOf(12, 60);
    const WorkerRun dry =
        runWorker(props({{"size", 12}, {"cntrNum", 4}, {"water", 0}, {"realMap", mask}}));
    const WorkerRun wet =
        runWorker(props({{"size", 12}, {"cntrNum", 4}, {"water", 80}, {"realMap", mask}}));
    ASSERT_EQ(dry.messages.size(), 1u);
    ASSERT_EQ(wet.messages.size(), 1u);
    EXPECT_EQ(dry.messages[0], wet.messages[0]);
    EXPECT_EQ(cellsOf(dry.messages[0]), 144u);
}

// 51 of the 100 pixels are sea, just over half. The empty text does arrive as a message, which
// lets a launcher tell this failure from refused properties, where nothing is sent.
TEST(KavoGeneratorWorker, TooMuchSeaSendsTheEmptyText)
{
    const WorkerRun run =
        runWorker(props({{"size", 10}, {"cntrNum", 2}, {"realMap", maskOf(10, 51)}}));
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], QString());
}

TEST(KavoGeneratorWorker, RefusedPropertiesSendNothing)
{
    // The last map breaks two rules: the default 20 countries do not fit into 16 cells, and a mask
    // of 3 bytes is given where 64 are needed.
    for (const QVariantMap& p : {props({{"size", -1}}), props({{"cntrNum", 30}}),
                                 props({{"size", 4}, {"realMap", QByteArray(3, 'x')}})}) {
        const WorkerRun run = runWorker(p);
        // The worker reports its end even when it refuses, so a waiting launcher is released.
        EXPECT_TRUE(run.finished);
        EXPECT_TRUE(run.messages.empty());
    }
}

namespace {
// Qt takes a plain function as message handler, which cannot capture, so the collected lines live
// at namespace level and the test clears them first.
QStringList g_trace;
void collectTrace(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_trace.append(text);
}
} // namespace

TEST(KavoGeneratorWorker, WithoutAChannelTheResultGoesToTheTrace)
{
    g_trace.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectTrace);
    // The constructor does the whole generation on this thread, so the handler is needed around
    // this one statement. It is put back before the first ASSERT, which could leave the test
    // early.
    const KavoGenerator generator(props({{"size", 6}, {"cntrNum", 2}}), nullptr, 3);
    qInstallMessageHandler(previous);
    ASSERT_TRUE(generator.result().has_value());
    EXPECT_EQ(cellsOf(*generator.result()), 36u);
    ASSERT_FALSE(g_trace.isEmpty());
    EXPECT_EQ(g_trace.first(), QStringLiteral("KavoGenerator"));
    EXPECT_TRUE(g_trace.last().endsWith(*generator.result())) << g_trace.last().toStdString();

    const WorkerRun run = runWorker(props({{"size", 6}, {"cntrNum", 2}}), false);
    EXPECT_TRUE(run.finished);
    EXPECT_TRUE(run.messages.empty());
}

TEST(KavoGeneratorWorker, ALauncherThatHasGoneReceivesNothing)
{
    int received = 0;
    QObject watcher;
    // Held by a plain pointer because the test deletes it midway; the watcher is a separate
    // context that outlives it.
    auto* receiver = new ChannelReceiver;
    QObject::connect(receiver, &ChannelReceiver::message, &watcher, [&received] { ++received; });
    const MessageChannel channel = receiver->channel();
    std::unique_ptr<BackgroundWorker> worker(KavoGenerator::createWorker(nullptr, 1));
    worker->setSharedProperty(QStringLiteral("size"), 30);
    worker->setSharedProperty(QStringLiteral("resultChannel"), QVariant::fromValue(channel));
    worker->start();
    // wait blocks this thread without running its event loop, so the message stays in the queue
    // while the receiver is deleted. Qt drops events queued for a destroyed object.
    ASSERT_TRUE(worker->wait(60000));
    // The result is queued for the receiver; it goes before the event loop runs.
    EXPECT_TRUE(channel.isOpen());
    delete receiver;
    EXPECT_FALSE(channel.isOpen());
    // The copy of the channel notices that its receiver is gone and reports the failed send by its
    // result.
    EXPECT_FALSE(channel.send(QStringLiteral("late")));
    QCoreApplication::processEvents();
    EXPECT_EQ(received, 0);
}

TEST(KavoGeneratorWorker, CancelEndsALargeGenerationWithoutAResult)
{
    int received = 0;
    ChannelReceiver receiver;
    QObject::connect(&receiver, &ChannelReceiver::message, [&received] { ++received; });
    std::unique_ptr<BackgroundWorker> worker(KavoGenerator::createWorker(nullptr, 1));
    // A million cells keep the job busy long enough for the cancel that follows the start to find
    // it unfinished.
    worker->setSharedProperty(QStringLiteral("size"), 1000);
    worker->setSharedProperty(QStringLiteral("water"), 60);
    worker->setSharedProperty(QStringLiteral("resultChannel"),
                              QVariant::fromValue(receiver.channel()));
    worker->start();
    worker->cancel();
    ASSERT_TRUE(worker->wait(30000));
    QCoreApplication::processEvents();
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(worker->isFinished());
}

TEST(BackgroundWorker, PropertiesAreFixedAtTheStartAndItRunsOnce)
{
    std::atomic<int> runs{0};
    // Written by the job's thread without a lock; reading it is in order once wait has returned.
    QVariant seen;
    BackgroundWorker worker([&](const QVariantMap& p, const std::atomic<bool>&) {
        ++runs;
        seen = p.value(QStringLiteral("size"));
    });
    EXPECT_TRUE(worker.setSharedProperty(QStringLiteral("size"), 12));
    EXPECT_TRUE(worker.start());
    EXPECT_FALSE(worker.start());
    // The job has its properties by now, so a late change is refused and the stored value stays
    // 12.
    EXPECT_FALSE(worker.setSharedProperty(QStringLiteral("size"), 13));
    ASSERT_TRUE(worker.wait(10000));
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(seen, QVariant(12));
    EXPECT_EQ(worker.sharedProperty(QStringLiteral("size")), QVariant(12));
}

TEST(BackgroundWorker, DestroyingItCancelsAndWaitsForTheJob)
{
    std::atomic<bool> sawCancel{false};
    {
        BackgroundWorker worker([&](const QVariantMap&, const std::atomic<bool>& cancel) {
            // Nothing but the cancel flag ends this loop, so the test gets past the closing brace
            // when the destructor sets the flag. sawCancel is declared outside the block because
            // the job writes it during that destruction.
            while (!cancel.load())
                QThread::msleep(1);
            sawCancel = true;
        });
        worker.start();
    }
    EXPECT_TRUE(sawCancel.load());
}

TEST(BackgroundWorker, AJobThatThrowsEndsQuietly)
{
    BackgroundWorker worker([](const QVariantMap&, const std::atomic<bool>&) {
        // An exception that leaves a thread's function ends the whole program, so the worker has
        // to catch it and still count as finished.
        throw std::runtime_error("inside the job");
    });
    worker.start();
    EXPECT_TRUE(worker.wait(10000));
    EXPECT_TRUE(worker.isFinished());
}
