#include "platform/image/DecodeBudget.h"

#include <future>
#include <vector>

namespace zv {

DecodeBudget::DecodeBudget(qint64 total, qint64 mostForOne) : total_(total), mostForOne_(std::min(mostForOne, total)) {}

DecodeBudget::Share::~Share()
{
    if (budget_)
        budget_->giveBack(bytes_);
}

std::optional<DecodeBudget::Share> DecodeBudget::reserve(qint64 bytes)
{
    std::promise<std::optional<Share>> granted;
    std::future<std::optional<Share>> later = granted.get_future();
    if (std::optional<Share> now =
            reserveOrLater(bytes, [&granted](std::optional<Share> share) { granted.set_value(std::move(share)); }))
        return now;
    return later.get();
}

std::optional<DecodeBudget::Share> DecodeBudget::reserveOrLater(qint64 bytes, Granted later)
{
    {
        const std::scoped_lock lock(mutex_);
        if (bytes >= 0 && bytes <= mostForOne_ && !closed_) {
            // Those that wait are larger: the smallest would have been let in otherwise.
            if (used_ + bytes <= total_) {
                used_ += bytes;
                return Share(this, bytes);
            }
            waiting_.emplace(bytes, std::move(later));
            return std::nullopt;
        }
    }
    later(std::nullopt);
    return std::nullopt;
}

void DecodeBudget::giveBack(qint64 bytes)
{
    std::vector<std::pair<qint64, Granted>> admitted;
    {
        const std::scoped_lock lock(mutex_);
        used_ -= bytes;
        while (!waiting_.empty() && used_ + waiting_.begin()->first <= total_) {
            auto first = waiting_.extract(waiting_.begin());
            used_ += first.key();
            admitted.emplace_back(first.key(), std::move(first.mapped()));
        }
    }
    for (auto& [share, later] : admitted)
        later(Share(this, share));
}

void DecodeBudget::close()
{
    std::multimap<qint64, Granted> refused;
    {
        const std::scoped_lock lock(mutex_);
        closed_ = true;
        refused.swap(waiting_);
    }
    for (auto& [share, later] : refused)
        later(std::nullopt);
}

int DecodeBudget::waiting() const
{
    const std::scoped_lock lock(mutex_);
    return int(waiting_.size());
}

DecodeBudget& DecodeBudget::shared()
{
    // One decode may take what a 4000 x 3000 progressive photo needs when it is decoded whole, as an artist picture
    // is on a screen of 3840 px: 46 MiB of pixels and, with its colours at full resolution, 69 MiB of coefficients
    // that the JPEG library holds until the last scan (half of that with the usual halved colours). It also takes a
    // PNG at the 64 MB limit on decoded pixels with its rows.
    constexpr qint64 kMostForOne = qint64(128) << 20;
    // The largest of those beside a page of covers, which take under 2 MiB each at 200 %.
    //
    // All that pictures hold is bounded so, beside the 90 MB or so that the client holds when idle:
    //   48 MiB  of pictures kept in memory for the pages the listener goes back to (ImageLoader's memory limit);
    //   48 MiB  of replies and disk copies held for decoding, those on their way counted as the largest picture
    //           (ImageLoader holds back transfers and reads at that, however slow the decodes);
    //  160 MiB  of decodes, here;
    //   32 MiB  that the JPEG library may take for its rows and tables besides a decode's share, 8 MiB on each of
    //           the picture pool's four threads.
    // That is 288 MiB, 302 MB, and near 390 MB in all were every part full at once. Forty slow replies of 8 MiB fill
    // only the second: the rest wait as addresses, and the decodes that wait for room hold no thread.
    constexpr qint64 kTotal = qint64(160) << 20;
    // Never destroyed, as the pools that use it are not.
    static auto* const budget = new DecodeBudget(kTotal, kMostForOne);
    return *budget;
}

} // namespace zv
