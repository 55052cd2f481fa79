#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace zv {

/// Where a song's sound comes from. A stream's address stays the text the service sent: QUrl would re-escape it.
struct MediaAddress {
    enum class Kind { File, Stream };

    Kind kind = Kind::File;
    QString text;

    [[nodiscard]] static MediaAddress file(const QString& path) { return {Kind::File, path}; }
    [[nodiscard]] static MediaAddress stream(const QString& address) { return {Kind::Stream, address}; }

    /// A file has an absolute path and a stream is on the web, so no address can name one of the decoder's other
    /// protocols, and the service cannot name a file.
    [[nodiscard]] bool isPermitted() const
    {
        if (kind == Kind::File)
            return text.startsWith(u'/');
        return text.startsWith(u"http://", Qt::CaseInsensitive) || text.startsWith(u"https://", Qt::CaseInsensitive);
    }

    bool operator==(const MediaAddress&) const = default;
};

/// What the engine reports about the open song.
struct MediaMessage {
    enum class Kind {
        Diagnostic = 0, ///< `text` is worth a line in the log.
        Error = 100,    ///< `value` is the error's code and `text` its description.
        Prepared = 200, ///< Sound has been decoded and a device has taken it; a song that fails never gets here.
        Completed = 300,
        AudioRenderingStart = 403,
        BufferingStart = 500,
        BufferingEnd = 501,
        BufferingUpdate = 502, ///< `value` is the per cent buffered of what is needed to go on.
        SeekComplete = 600,    ///< `value` is the target in milliseconds.
        StateChanged = 700,
    };

    Kind kind;
    qint64 value = 0;
    QString text = {};
};

/// What is known of the open song's sound once it is prepared.
struct MediaFormat {
    QString container;
    QString codec;
    QString codecLongName;
    qint64 bitRate = 0; ///< Bits per second; 0 while unknown.
    int sampleRate = 0;
    QString channelLayout;
};

/// Plays one song at a time. For the main thread only; no operation waits for the network or the sound device.
class MediaEngine {
public:
    using Milliseconds = std::chrono::milliseconds;
    using Listener = std::function<void(const MediaMessage&)>;

    enum class State { Idle, Preparing, Playing, Paused, Completed, Failed };
    enum class OptionCategory { Format = 1, Codec = 2, Scaler = 3, Player = 4 };

    virtual ~MediaEngine() = default;

    /// Closes the open song and starts `address` at `start`. `listener` gets this song's messages and no other's,
    /// always from the event loop, and may open or close the engine.
    virtual void open(const MediaAddress& address, Milliseconds start, bool paused, Listener listener) = 0;
    /// Lets go of the song, its connection and the sound device. No message follows.
    virtual void close() = 0;

    virtual void setPaused(bool paused) = 0;
    /// `position()` reads `target` from this call until the song has got there.
    virtual void seek(Milliseconds target) = 0;
    /// Linear amplitude, 0 to 100. It lasts from song to song.
    virtual void setVolume(int percent) = 0;
    virtual void setRate(double rate) = 0;
    virtual void setOption(OptionCategory category, const QString& key, const QString& value) = 0;

    [[nodiscard]] virtual State state() const = 0;
    [[nodiscard]] virtual bool isPaused() const = 0;
    [[nodiscard]] virtual Milliseconds position() = 0;
    [[nodiscard]] virtual Milliseconds duration() const = 0;
    /// How much sound beyond the position has been fetched.
    [[nodiscard]] virtual Milliseconds bufferedAhead() const = 0;
    [[nodiscard]] virtual const MediaFormat& format() const = 0;
};

/// The one symbol of the engine's module. It may be called on any thread; the caller owns the result, which is null
/// when the engine cannot start.
using MediaEngineFactory = MediaEngine*();

} // namespace zv
