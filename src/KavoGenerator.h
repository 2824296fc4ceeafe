#pragma once
#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <atomic>
#include <cstdint>
#include <optional>

#include "platform/MessageChannel.h"

class BackgroundWorker;
class QObject;

// The map-generator worker's entry: built on the worker's thread from the worker's shared
// properties ("size", "cntrNum", "water", "realMap", "resultChannel"), it generates one map and
// sends its map matrix string, once, over the result channel (the empty text when a traced mask
// is more than half sea). Properties that no launcher could set, a failed or a cancelled
// generation send nothing.
class KavoGenerator
{
public:
    static constexpr int kDefaultSize = 75;
    static constexpr int kDefaultCountries = 20;

    // What the properties ask for, once checked.
    struct Request
    {
        int size = kDefaultSize;
        int cntrNum = kDefaultCountries;
        double water = 0; // not a number when missing: no sea
        bool traced = false;
        QByteArray realMap;
        std::optional<MessageChannel> channel;
    };

    // The request the properties make, or nothing when they must be refused.
    static std::optional<Request> readProperties(const QVariantMap& properties);

    // Does the whole job. A seed makes the map reproducible (tests and tools); without one every
    // run differs.
    explicit KavoGenerator(const QVariantMap& properties, const std::atomic<bool>* cancel = nullptr,
                           std::optional<std::uint64_t> seed = std::nullopt);

    void StartRealGeneration(int size, int cntrNum, const QByteArray& realBmpData);
    void StartGeneration(int size, int cntrNum, double water);

    // The text sent (or traced, without a channel); nothing when nothing was sent.
    const std::optional<QString>& result() const { return m_result; }

    // A background worker whose job is one KavoGenerator; the launcher sets its properties and
    // starts it.
    static BackgroundWorker* createWorker(QObject* parent = nullptr,
                                          std::optional<std::uint64_t> seed = std::nullopt);

private:
    void deliver(const QString& text);

    const std::atomic<bool>* m_cancel;
    std::optional<std::uint64_t> m_seed;
    std::optional<MessageChannel> m_channel;
    std::optional<QString> m_result;
};
