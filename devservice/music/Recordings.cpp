#include "devservice/music/Recordings.h"

#include "devservice/music/Synthesiser.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace devservice {
namespace {

/// Part of every file name. Raise it when the tunes change, so that no stale recording is served.
constexpr int kEdition = 1;
constexpr int kEncodeTimeoutMs = 120'000;

[[noreturn]] void fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

void encode(int tune, const Encoding& encoding, const QString& path)
{
    const QTemporaryDir scratch(path + ".XXXXXX");
    if (!scratch.isValid())
        fail("cannot write beside " + path);
    const QString output = scratch.filePath("audio");
    const QString options =
        QString("-v error -f s16le -ar %1 -ac 2 -i - %2").arg(kSampleRate).arg(encoding.ffmpegOptions);

    QProcess ffmpeg;
    // The encoder must not keep the service's connections, or the lock, open.
    ffmpeg.setChildProcessModifier([] { close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC); });
    // Started first, it loads its many libraries while the tune is being synthesised.
    ffmpeg.start("ffmpeg", options.split(' ') << "file:" + output);
    if (!ffmpeg.waitForStarted())
        fail("cannot run ffmpeg: " + ffmpeg.errorString());
    ffmpeg.write(synthesise(compose(tune)));
    ffmpeg.closeWriteChannel();
    if (!ffmpeg.waitForFinished(kEncodeTimeoutMs) || ffmpeg.exitStatus() != QProcess::NormalExit ||
        ffmpeg.exitCode() != 0)
        fail("ffmpeg failed: " + QString::fromUtf8(ffmpeg.readAllStandardError()));
    if (!QFile::rename(output, path))
        fail("cannot write " + path);
}

void encodeOnce(int tune, const Encoding& encoding, const QString& path)
{
    // Unlike a lock file's mere presence, flock() ends with a process that is killed.
    QFile lock(path + ".lock");
    if (!lock.open(QIODevice::WriteOnly) || flock(lock.handle(), LOCK_EX) != 0)
        fail("cannot lock " + lock.fileName());
    if (!QFile::exists(path))
        encode(tune, encoding, path);
}

} // namespace

QByteArray recording(int tune, const Encoding& encoding, const QString& cacheFolder)
{
    QFile file(cacheFolder +
               QString("/tune%1-%2-%3.%4").arg(kEdition).arg(tune).arg(encoding.kilobits).arg(encoding.format));
    if (!file.exists())
        encodeOnce(tune, encoding, file.fileName());
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + file.fileName());
    return file.readAll();
}

} // namespace devservice
