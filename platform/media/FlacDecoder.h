#pragma once

#include "platform/media/Mp3Decoder.h"

#include <FLAC/stream_decoder.h>

#include <functional>
#include <memory>
#include <vector>

namespace zv {

class Source;

/// Decodes FLAC into 32-bit float samples, reading the song from a source. It reads only when the source holds a
/// frame's worth or has ended, so that it waits for bytes only within a seek.
class FlacDecoder {
public:
    using Result = Mp3Decoder::Result;
    using Format = Mp3Decoder::Format;

    /// Whether `head`, the beginning of a song, is a FLAC stream.
    [[nodiscard]] static bool recognise(const QByteArray& head) { return head.startsWith("fLaC"); }

    /// `wait` waits a while for the source to change, and is false when the song is to stop.
    FlacDecoder(Source& source, std::function<bool()> wait);
    ~FlacDecoder();
    Q_DISABLE_COPY_MOVE(FlacDecoder)

    [[nodiscard]] bool isValid() const;
    Result decode(std::vector<float>& pcm);
    [[nodiscard]] Format format() const { return format_; }
    [[nodiscard]] qint64 length() const { return length_; }
    bool seek(qint64 sample);
    [[nodiscard]] QString error() const { return error_; }

private:
    struct Callbacks;

    Source& source_;
    std::function<bool()> wait_;
    std::unique_ptr<FLAC__StreamDecoder, void (*)(FLAC__StreamDecoder*)> decoder_;
    Format format_;
    int bits_ = 0;
    qint64 length_ = -1;
    bool formatTold_ = false;
    std::vector<float>* out_ = nullptr; ///< Where the decoder's next frame goes.
    std::vector<float> reached_;        ///< The sound at a seek's target.
    QString error_;
};

} // namespace zv
