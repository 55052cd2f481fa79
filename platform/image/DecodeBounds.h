#pragma once

#include <QImage>

#include <atomic>
#include <chrono>
#include <cstdint>

namespace zv {

/// Why a decode gave no picture.
enum class PictureFault : std::uint8_t {
    None,
    /// The bytes are bad: damaged, cut short, of a format that is not read, or asking more memory or work than any
    /// real picture does. Such bytes are not kept, and not fetched again in the same session.
    Refused,
    /// The decode spent all the processor time that one may. The bytes may be whole, on a machine slower than ours.
    OutOfTime,
    /// Decoding was stopped, as the client quits. The bytes may be whole.
    Stopped,
};

/// A picture, or why there is none.
struct DecodedPicture {
    QImage image;
    PictureFault fault = PictureFault::Refused;

    static DecodedPicture of(QImage image)
    {
        const PictureFault fault = image.isNull() ? PictureFault::Refused : PictureFault::None;
        return {std::move(image), fault};
    }
};

/// The processor time that the calling thread has spent, which other work on the machine does not add to.
[[nodiscard]] std::chrono::nanoseconds threadProcessorTime();

/// What one decode may spend besides its share of memory, looked at as it works.
struct DecodeBounds {
    /// The calling thread's processor time past which it gives up. Bounds are made on the thread that decodes.
    std::chrono::nanoseconds processorDeadline = std::chrono::nanoseconds::max();
    /// Set when decodes are to stop at once.
    const std::atomic_bool* stopped = nullptr;

    /// Bounds for a decode on this thread that may spend `processorTime` from now.
    [[nodiscard]] static DecodeBounds fromNow(std::chrono::nanoseconds processorTime,
                                              const std::atomic_bool* stopped = nullptr);

    /// The same bounds, with at most `processorTime` from now.
    [[nodiscard]] DecodeBounds narrowed(std::chrono::nanoseconds processorTime) const;

    /// `None` while the decode may go on, else why it must give up.
    [[nodiscard]] PictureFault exceeded() const;
};

} // namespace zv
