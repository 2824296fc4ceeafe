// Feeds arbitrary bytes to the reader of damaged store files: it must never crash, and a text
// that is a whole JSON object must read exactly as the parser reads it.
#include "utils/JsonSalvage.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJsonObject kept = JsonSalvage::readableEntries(text);
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &err);
    if (err.error == QJsonParseError::NoError && doc.isObject() && kept != doc.object())
        std::abort();
    return 0;
}
