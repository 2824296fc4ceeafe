#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// The one way the game writes a file that must never be found half written: the bytes go to a
// new file beside it, every write, the flush and the sync to the device are checked, and only then
// does the new file take the old one's name. On any failure the new file is removed and the old
// one stays as it was, byte for byte.
namespace AtomicFile {

// The steps of a write, for a test that makes one of them fail as a full or broken device would.
enum class Step
{
    Open,
    Write, // once per piece of the bytes
    Flush,
    Sync,
    Close,
    Rename
};
// Answers false to make that step fail.
using FaultHook = std::function<bool(Step)>;

// Writes the bytes as the file at `path`; answers empty, or why the write failed (the step and
// the device's reason).
QString write(const QString& path, const QByteArray& bytes, const FaultHook& fault = {});

} // namespace AtomicFile
