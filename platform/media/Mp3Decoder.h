#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

struct mpg123_handle_struct;

namespace zv {

/// Decodes MPEG audio layer III into 32-bit float samples from bytes handed to it as they come. It never reads on its
/// own, so the thread that feeds it can stop, pause or seek at any moment.
class Mp3Decoder {
public:
    enum class Kinship { Mp3, Other, NeedMore };
    enum class Result { Sound, NewFormat, NeedMore, Done, Failed };

    struct Format {
        int rate = 0;
        int channels = 0;
        qint64 bitRate = 0; ///< Of the first frame, in bits per second.

        /// Whether sound of `other` can follow sound of this format in one stream.
        [[nodiscard]] bool soundsAlike(const Format& other) const
        {
            return rate == other.rate && channels == other.channels;
        }
    };

    /// Whether `head`, the beginning of a song, is an MP3: a tag, then two frames back to back. `isWhole` says that no
    /// more will come.
    [[nodiscard]] static Kinship recognise(const QByteArray& head, bool isWhole);

    /// With `guessSeeks`, a seek beyond what has been read goes where the bit rate says, rather than reading up to it.
    explicit Mp3Decoder(bool guessSeeks);
    ~Mp3Decoder();
    Q_DISABLE_COPY_MOVE(Mp3Decoder)

    [[nodiscard]] bool isValid() const { return handle_ != nullptr; }
    /// The song's length in bytes, from which its duration follows.
    void setSize(qint64 bytes);
    void feed(const char* data, qint64 size);
    /// Replaces `pcm` with what could be decoded of what was fed.
    Result decode(std::vector<float>& pcm);
    [[nodiscard]] Format format() const;
    /// Samples per channel in the whole song, or -1 while unknown.
    [[nodiscard]] qint64 length() const;
    /// Makes the next sound that of `sample`; gives the offset from which the song must be fed, or -1.
    qint64 seek(qint64 sample);
    [[nodiscard]] QString error() const;

private:
    mpg123_handle_struct* handle_ = nullptr;
};

} // namespace zv
