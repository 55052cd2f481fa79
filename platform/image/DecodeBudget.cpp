#include "platform/image/DecodeBudget.h"

namespace zv {

DecodeBudget::DecodeBudget(qint64 total, qint64 mostForOne) : total_(total), mostForOne_(std::min(mostForOne, total)) {}

DecodeBudget::Share::~Share()
{
    if (budget_)
        budget_->giveBack(bytes_);
}

std::optional<DecodeBudget::Share> DecodeBudget::reserve(qint64 bytes)
{
    if (bytes > mostForOne_ || bytes < 0)
        return std::nullopt;
    std::unique_lock lock(mutex_);
    ++waiting_;
    roomMade_.wait(lock, [&] { return closed_ || used_ + bytes <= total_; });
    --waiting_;
    if (closed_)
        return std::nullopt;
    used_ += bytes;
    return Share(this, bytes);
}

void DecodeBudget::giveBack(qint64 bytes)
{
    {
        const std::scoped_lock lock(mutex_);
        used_ -= bytes;
    }
    roomMade_.notify_all();
}

void DecodeBudget::close()
{
    {
        const std::scoped_lock lock(mutex_);
        closed_ = true;
    }
    roomMade_.notify_all();
}

int DecodeBudget::waiting() const
{
    const std::scoped_lock lock(mutex_);
    return waiting_;
}

DecodeBudget& DecodeBudget::shared()
{
    // One decode may take what a 4000 x 3000 progressive photo needs when it is decoded whole, as an artist picture
    // is on a screen of 3840 px: 46 MiB of pixels and, with its colours at full resolution, 69 MiB of coefficients
    // that the JPEG library holds until the last scan (half of that with the usual halved colours). It also takes a
    // PNG at the 64 MB limit on decoded pixels with its rows.
    constexpr qint64 kMostForOne = qint64(128) << 20;
    // The largest of those beside a page of covers, which take under 2 MiB each at 200 %. The client idles at about
    // 55 MB, so with four decodes at once and their replies' bytes it stays near 230 MB at most.
    constexpr qint64 kTotal = qint64(160) << 20;
    static DecodeBudget budget(kTotal, kMostForOne);
    return budget;
}

} // namespace zv
