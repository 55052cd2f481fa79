/*
 * Feeds libFLAC through callbacks from a source of bytes and turns its frames into interleaved
 * float samples. Each decode runs the library for one step, during which the callbacks pull bytes
 * and fill the vector that out_ points to, set only while a step or a seek runs. The format comes
 * from the stream's STREAMINFO block, and decode reports it once. A seek leaves the sound at its
 * target in reached_, which the next decode gives out before it reads on.
 */
#include "platform/media/FlacDecoder.h"

#include "platform/media/Source.h"

#include <algorithm>

namespace zv {
namespace {

/// More than a frame of the usual block sizes, so that decoding one seldom has to wait.
constexpr qint64 kFrameBytes = 64 * 1024;

} // namespace

// Nested so that the static functions the C library calls can reach the decoder's private members;
// `self` is the `this` given to the library at initialisation.
struct FlacDecoder::Callbacks {
    static FlacDecoder& of(void* self) { return *static_cast<FlacDecoder*>(self); }

    static FLAC__StreamDecoderReadStatus read(const FLAC__StreamDecoder*, FLAC__byte buffer[], size_t* bytes,
                                              void* self)
    {
        FlacDecoder& decoder = of(self);
        // Kept apart because `*bytes` carries the room in and the count out: an empty pass sets it
        // to 0, and the next pass still needs the room.
        const auto room = static_cast<qint64>(*bytes);
        for (;;) {
            const qint64 count = decoder.source_.take(reinterpret_cast<char*>(buffer), room);
            if (count > 0) {
                *bytes = static_cast<size_t>(count);
                return FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
            }
            *bytes = 0;
            switch (decoder.source_.status()) {
            case Source::Status::Ended:
                return FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
            case Source::Status::Failed:
                return FLAC__STREAM_DECODER_READ_STATUS_ABORT;
            case Source::Status::Flowing:
                // After a wait that returns true the source is asked again; false aborts the read,
                // which ends the library's call with an error state.
                if (!decoder.wait_())
                    return FLAC__STREAM_DECODER_READ_STATUS_ABORT;
            }
        }
    }

    static FLAC__StreamDecoderSeekStatus seek(const FLAC__StreamDecoder*, FLAC__uint64 offset, void* self)
    {
        return of(self).source_.seek(static_cast<qint64>(offset)) ? FLAC__STREAM_DECODER_SEEK_STATUS_OK
                                                                  : FLAC__STREAM_DECODER_SEEK_STATUS_ERROR;
    }

    static FLAC__StreamDecoderTellStatus tell(const FLAC__StreamDecoder*, FLAC__uint64* offset, void* self)
    {
        *offset = static_cast<FLAC__uint64>(of(self).source_.position());
        return FLAC__STREAM_DECODER_TELL_STATUS_OK;
    }

    static FLAC__StreamDecoderLengthStatus length(const FLAC__StreamDecoder*, FLAC__uint64* length, void* self)
    {
        const qint64 size = of(self).source_.size();
        if (size < 0)
            return FLAC__STREAM_DECODER_LENGTH_STATUS_UNSUPPORTED;
        *length = static_cast<FLAC__uint64>(size);
        return FLAC__STREAM_DECODER_LENGTH_STATUS_OK;
    }

    static FLAC__bool eof(const FLAC__StreamDecoder*, void* self)
    {
        return of(self).source_.status() == Source::Status::Ended;
    }

    static FLAC__StreamDecoderWriteStatus write(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                                const FLAC__int32* const channels[], void* self)
    {
        FlacDecoder& decoder = of(self);
        const int count = decoder.format_.channels;
        // A frame must sound as the stream said it would; anything else is refused rather than played wrong.
        if (count == 0 || static_cast<int>(frame->header.channels) != count || !decoder.out_ ||
            static_cast<int>(frame->header.bits_per_sample) != decoder.bits_)
            return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
        // Full scale becomes 1: at 16 bits the scale is 1/32768, so -32768 gives -1.0 and 32767
        // just under 1.0. The shift is 64 bits wide so that 32-bit samples do not overflow it.
        const float scale = 1.0F / static_cast<float>(1LL << (decoder.bits_ - 1));
        std::vector<float>& out = *decoder.out_;
        out.resize(size_t{frame->header.blocksize} * count);
        for (unsigned i = 0; i < frame->header.blocksize; ++i)
            for (int c = 0; c < count; ++c)
                out[i * count + c] = static_cast<float>(channels[c][i]) * scale;
        return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
    }

    static void metadata(const FLAC__StreamDecoder*, const FLAC__StreamMetadata* metadata, void* self)
    {
        FlacDecoder& decoder = of(self);
        // Zero channels means that no STREAMINFO has been taken yet, so only the first one sets
        // the format.
        if (metadata->type != FLAC__METADATA_TYPE_STREAMINFO || decoder.format_.channels != 0)
            return;
        const FLAC__StreamMetadata_StreamInfo& info = metadata->data.stream_info;
        decoder.format_.rate = static_cast<int>(info.sample_rate);
        decoder.format_.channels = static_cast<int>(info.channels);
        decoder.bits_ = static_cast<int>(info.bits_per_sample);
        // A total of 0 samples means unknown in FLAC; length_ then stays -1, and there is no bit
        // rate to work out.
        if (info.total_samples > 0 && info.sample_rate > 0) {
            decoder.length_ = static_cast<qint64>(info.total_samples);
            // The average over the whole file: 30,000,000 bytes with 10,584,000 samples at 44,100
            // Hz last 240 seconds, which gives 1,000,000 bits a second.
            if (const qint64 size = decoder.source_.size(); size > 0)
                decoder.format_.bitRate = size * 8 * info.sample_rate / decoder.length_;
        }
    }

    static void error(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus status, void* self)
    {
        // Only noted here, as the library may find the next frame and go on; decode uses the text
        // if a step then fails.
        of(self).error_ = QString::fromUtf8(FLAC__StreamDecoderErrorStatusString[status]);
    }
};

FlacDecoder::FlacDecoder(Source& source, std::function<bool()> wait)
    : source_(source), wait_(std::move(wait)), decoder_(FLAC__stream_decoder_new(), FLAC__stream_decoder_delete)
{
    if (!decoder_)
        return;
    const auto status = FLAC__stream_decoder_init_stream(
        decoder_.get(), &Callbacks::read, &Callbacks::seek, &Callbacks::tell, &Callbacks::length, &Callbacks::eof,
        &Callbacks::write, &Callbacks::metadata, &Callbacks::error, this);
    if (status != FLAC__STREAM_DECODER_INIT_STATUS_OK)
        decoder_.reset();
}

FlacDecoder::~FlacDecoder() = default;

bool FlacDecoder::isValid() const
{
    return decoder_ != nullptr;
}

FlacDecoder::Result FlacDecoder::decode(std::vector<float>& pcm)
{
    pcm.clear();
    if (!reached_.empty()) {
        pcm.swap(reached_);
        return Result::Sound;
    }
    if (format_.channels != 0 && !formatTold_) {
        formatTold_ = true;
        return Result::NewFormat;
    }
    // Of a file everything is there; of a stream, what is still to come of the frame's worth.
    const qint64 size = source_.size();
    // Near the end less than a full portion is left: at 990,000 of 1,000,000 bytes, 10,000 are
    // enough.
    const qint64 wanted = size < 0 ? kFrameBytes : std::min(kFrameBytes, size - source_.position());
    if (source_.status() == Source::Status::Flowing && source_.ahead() < wanted)
        return Result::NeedMore;
    out_ = &pcm;
    // One step is a metadata block or a frame, so a step over metadata returns Sound with pcm
    // empty.
    const bool decoded = FLAC__stream_decoder_process_single(decoder_.get());
    out_ = nullptr;
    const FLAC__StreamDecoderState state = FLAC__stream_decoder_get_state(decoder_.get());
    if (state == FLAC__STREAM_DECODER_END_OF_STREAM)
        return pcm.empty() ? Result::Done : Result::Sound;
    // The library lists its error states after the end of stream, an aborted read or write among
    // them.
    if (!decoded || state > FLAC__STREAM_DECODER_END_OF_STREAM) {
        if (error_.isEmpty())
            error_ = QString::fromUtf8(FLAC__StreamDecoderStateString[state]);
        return Result::Failed;
    }
    return Result::Sound;
}

bool FlacDecoder::seek(qint64 sample)
{
    // The last sample is length_ - 1, so a seek to 1000 in a song of 1000 samples goes to 999.
    if (length_ > 0)
        sample = std::min(sample, length_ - 1);
    // The decoder hands over the sound from the target on, to the end of its frame, before the seek returns.
    out_ = &reached_;
    const bool reached = FLAC__stream_decoder_seek_absolute(decoder_.get(), static_cast<FLAC__uint64>(sample));
    out_ = nullptr;
    // A failed seek can leave the library in its seek error state, which it leaves only by a
    // flush; any sound it had handed over is dropped so that decode does not play it.
    if (!reached) {
        reached_.clear();
        FLAC__stream_decoder_flush(decoder_.get());
    }
    return reached;
}

} // namespace zv
