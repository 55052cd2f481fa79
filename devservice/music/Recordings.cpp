#include "devservice/music/Recordings.h"

#include "devservice/music/Flac.h"
#include "devservice/music/Synthesiser.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <stdexcept>
#include <sys/file.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace devservice {
namespace {

/// Part of every file name. Raise it when the tunes or their files change, so that no stale recording is served.
constexpr int kEdition = 3;
/// Also the longest that the encoder may stay silent.
constexpr int kEncodeTimeoutMs = 120'000;

[[noreturn]] void fail(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

QString fileName(int tune, const Encoding& encoding)
{
    return QString("tune%1-%2-%3.%4").arg(kEdition).arg(tune).arg(encoding.kilobits).arg(encoding.format);
}

/// A file in the cache folder that has no name until it is whole, so that a service killed while writing it leaves
/// nothing behind. A failed write is reported once, and then it is never named.
class Scratch {
public:
    explicit Scratch(const QString& folder)
        : handle_(open(QFile::encodeName(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644))
    {
        if (handle_ < 0)
            fail("cannot write in " + folder + ": " + qt_error_string(errno));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { close(handle_); }

    [[nodiscard]] int handle() const { return handle_; }
    /// Where another process may open it.
    [[nodiscard]] QString address() const { return QString("/proc/self/fd/%1").arg(handle_); }

    void write(const QByteArray& bytes)
    {
        for (qsizetype done = 0; isSound_ && done < bytes.size();) {
            const ssize_t written = ::write(handle_, bytes.constData() + done, size_t(bytes.size() - done));
            if (written < 0 && errno != EINTR)
                spoil("cannot write");
            done += std::max<ssize_t>(written, 0);
        }
    }

    [[nodiscard]] QByteArray readAll()
    {
        QFile file;
        if (!file.open(handle_, QIODevice::ReadOnly) || !file.seek(0))
            fail("cannot read what the encoder wrote");
        return file.readAll();
    }

    /// Gives it its name, unless something failed.
    void keepAs(const QString& path)
    {
        if (isSound_ && fdatasync(handle_) != 0)
            spoil("cannot write");
        // Naming it through its descriptor needs no privilege, unlike linkat() with AT_EMPTY_PATH.
        if (isSound_ &&
            linkat(AT_FDCWD, QFile::encodeName(address()).constData(), AT_FDCWD, QFile::encodeName(path).constData(),
                   AT_SYMLINK_FOLLOW) != 0 &&
            errno != EEXIST)
            qWarning("cannot keep %s: %s", qUtf8Printable(path), qUtf8Printable(qt_error_string(errno)));
    }

private:
    void spoil(const char* what)
    {
        qWarning("%s a recording: %s", what, qUtf8Printable(qt_error_string(errno)));
        isSound_ = false;
    }

    const int handle_;
    bool isSound_ = true;
};

/// The encoder, started before the tune is synthesised so that it loads its many libraries meanwhile.
class Encoder {
public:
    /// It writes to `target`, a file descriptor that it inherits, or to its output when that is -1.
    Encoder(const Encoding& encoding, int target)
    {
        const QString output = target < 0 ? "pipe:1" : QString("file:/proc/self/fd/%1").arg(target);
        const QString options =
            QString("-v error -y -f s16le -ar %1 -ac 2 -i pipe:0 %2").arg(kSampleRate).arg(encoding.ffmpegOptions);
        // It must not keep the service's connections, or the lock, open, nor outlive a service that is killed.
        process_.setChildProcessModifier([target] {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
            if (target >= 0)
                fcntl(target, F_SETFD, 0);
        });
        process_.start("ffmpeg", options.split(' ') << output);
        if (!process_.waitForStarted())
            fail("cannot run ffmpeg: " + process_.errorString());
    }

    /// Gives it the samples, and passes on its output as it comes until it ends.
    void encode(const QByteArray& samples, const std::function<void(const QByteArray&)>& output)
    {
        process_.write(samples);
        process_.closeWriteChannel();
        while (process_.state() == QProcess::Running) {
            if (!process_.waitForReadyRead(kEncodeTimeoutMs) && process_.state() == QProcess::Running)
                fail("ffmpeg fell silent");
            output(process_.readAllStandardOutput());
        }
        output(process_.readAllStandardOutput());
        if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0)
            fail("ffmpeg failed: " + QString::fromUtf8(process_.readAllStandardError()));
    }

private:
    QProcess process_;
};

/// An empty ID3v1 tag, the same for every file. Players look for one at the end of an MP3 file before they play it, so
/// it must be there before the encoder has finished.
const QByteArray& emptyTag()
{
    static const QByteArray kTag = QByteArray("TAG").leftJustified(127, '\0') + char(0xff); // no genre
    return kTag;
}

/// The exact size of a tune's file made AsItComes.
qint64 sizeAsItComes(int tune, const Encoding& encoding)
{
    // At a constant bit rate every frame has the same number of bytes, and one more where the remainder of the rate's
    // bytes per frame adds up to another. The encoder ends with one frame more than the samples fill.
    constexpr qint64 kSamplesPerFrame = 1152;
    constexpr qint64 kBitsPerSlot = 8;
    const qint64 samples = qint64(secondsOfTune(tune)) * kSampleRate;
    const qint64 frames = (samples + kSamplesPerFrame - 1) / kSamplesPerFrame + 1;
    const qint64 frameBytesTimesRate = kSamplesPerFrame / kBitsPerSlot * 1000 * encoding.kilobits;
    const qint64 remainder = frameBytesTimesRate % kSampleRate;
    const qint64 padded = (remainder * (frames - 1) + kSampleRate - 1) / kSampleRate;
    return frames * (frameBytesTimesRate / kSampleRate) + padded + emptyTag().size();
}

void make(int tune, const Encoding& encoding, const QString& path, Stream& stream)
{
    // Unlike a lock file's mere presence, flock() ends with a process that is killed.
    QFile lock(path + ".lock");
    if (!lock.open(QIODevice::WriteOnly) || flock(lock.handle(), LOCK_EX) != 0)
        fail("cannot lock " + lock.fileName());
    const bool isStreamed = encoding.making == Making::AsItComes;
    if (QFile made(path); made.open(QIODevice::ReadOnly)) {
        const QByteArray file = made.readAll();
        stream.append(isStreamed ? file.left(file.size() - emptyTag().size()) : file);
        stream.finish();
        return;
    }

    Scratch scratch(QFileInfo(path).path());
    if (encoding.making == Making::Plainly) {
        const QByteArray file = flacFile(synthesise(compose(tune)));
        stream.append(file);
        stream.finish();
        scratch.write(file);
        scratch.keepAs(path);
        return;
    }

    Encoder encoder(encoding, isStreamed ? -1 : scratch.handle());
    encoder.encode(synthesise(compose(tune)), [&](const QByteArray& piece) {
        stream.append(piece);
        scratch.write(piece);
    });
    if (isStreamed)
        scratch.write(emptyTag());
    else
        stream.append(scratch.readAll());
    if (stream.finish())
        scratch.keepAs(path);
}

/// Those being made by this service, so that all who ask for one share it.
std::mutex beingMadeMutex;
std::map<QString, std::shared_ptr<Stream>> beingMade;

std::shared_ptr<Stream> beingMadeAt(const QString& path)
{
    const std::scoped_lock lock(beingMadeMutex);
    const auto found = beingMade.find(path);
    return found == beingMade.end() ? nullptr : found->second;
}

/// Unless another thread has just started it.
std::shared_ptr<Stream> startMaking(int tune, const Encoding& encoding, const QString& path)
{
    const std::scoped_lock lock(beingMadeMutex);
    std::shared_ptr<Stream>& stream = beingMade[path];
    if (stream)
        return stream;
    stream = encoding.making == Making::AsItComes ? std::make_shared<Stream>(sizeAsItComes(tune, encoding), emptyTag())
                                                  : std::make_shared<Stream>();
    std::thread([tune, encoding, path, stream] {
        try {
            make(tune, encoding, path, *stream);
        } catch (const std::exception& failure) {
            qWarning("%s: %s", qUtf8Printable(path), failure.what());
            stream->fail(failure.what());
        }
        const std::scoped_lock lock(beingMadeMutex);
        beingMade.erase(path);
    }).detach();
    return stream;
}

} // namespace

std::shared_ptr<const Stream> recording(int tune, const Encoding& encoding, const QString& cacheFolder)
{
    const QString path = cacheFolder + '/' + fileName(tune, encoding);
    if (auto stream = beingMadeAt(path))
        return stream;
    if (auto kept = Stream::ofFile(path))
        return kept;
    return startMaking(tune, encoding, path);
}

void prepareRecording(int tune, const Encoding& encoding, const QString& cacheFolder)
{
    const QString path = cacheFolder + '/' + fileName(tune, encoding);
    if (!beingMadeAt(path) && !QFile::exists(path))
        (void)startMaking(tune, encoding, path);
}

void clearStaleRecordings(const QString& cacheFolder)
{
    // Earlier editions wrote into folders named after the file and six random characters.
    static const QRegularExpression kOurs(R"(^tune(\d+)-\d+-\d+\.\w+(\.lock|\.\w{6})?$)");
    QDir folder(cacheFolder);
    for (const QFileInfo& entry :
         folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QRegularExpressionMatch ours = kOurs.match(entry.fileName());
        if (!ours.hasMatch() || ours.captured(1).toInt() == kEdition)
            continue;
        if (entry.isDir() ? !QDir(entry.filePath()).removeRecursively() : !folder.remove(entry.fileName()))
            qWarning("cannot remove %s", qUtf8Printable(entry.filePath()));
    }
}

} // namespace devservice
