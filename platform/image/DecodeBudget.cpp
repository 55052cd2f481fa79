#include "platform/image/DecodeBudget.h"

#include "platform/WorkerPool.h"

namespace zv {

DecodeBudget::DecodeBudget(qint64 total, qint64 mostForOne, int turns)
    : total_(total), mostForOne_(std::min(mostForOne, total)), turns_(std::max(turns, 1))
{}

DecodeBudget::Share::~Share()
{
    if (budget_)
        budget_->giveBack(bytes_);
}

DecodeBudget::Turn::~Turn()
{
    if (budget_)
        budget_->endTurn(kept_);
}

std::optional<DecodeBudget::Share> DecodeBudget::Turn::share()
{
    const qint64 bytes = std::exchange(kept_, 0);
    const std::scoped_lock lock(budget_->mutex_);
    budget_->kept_ -= bytes;
    if (budget_->closed_ || budget_->used_ + bytes > budget_->total_)
        return std::nullopt;
    budget_->used_ += bytes;
    return Share(budget_, bytes);
}

std::optional<DecodeBudget::Share> DecodeBudget::reserve(qint64 bytes)
{
    if (bytes > mostForOne_ || bytes < 0)
        return std::nullopt;
    std::unique_lock lock(mutex_);
    ++blocked_;
    roomMade_.wait(lock, [&] { return closed_ || used_ + bytes <= total_; });
    --blocked_;
    if (closed_)
        return std::nullopt;
    used_ += bytes;
    return Share(this, bytes);
}

void DecodeBudget::whenRoom(qint64 bytes, qint64 holds, Started started)
{
    bool refused = false;
    Admitted admitted;
    {
        const std::scoped_lock lock(mutex_);
        refused = bytes < 0 || bytes > mostForOne_ || closed_;
        if (!refused) {
            waiting_.emplace(holds, Waiting{bytes, std::move(started)});
            admitted = this->admitted();
        }
    }
    if (refused)
        return started(std::nullopt);
    start(std::move(admitted));
}

DecodeBudget::Admitted DecodeBudget::admitted()
{
    Admitted admitted;
    // Only the first: any later one holds more, and would go before it for good were it let in while the first waits.
    while (!waiting_.empty() && turnsTaken_ < turns_) {
        const auto first = waiting_.begin();
        const bool isLastTurn = turnsTaken_ == turns_ - 1 && turns_ > 1;
        const qint64 bytes = first->second.bytes;
        if (used_ + kept_ + bytes > total_ || (isLastTurn && first->first > kSmall))
            break;
        ++turnsTaken_;
        kept_ += bytes;
        admitted.emplace_back(bytes, std::move(first->second.started));
        waiting_.erase(first);
    }
    return admitted;
}

void DecodeBudget::start(Admitted admitted)
{
    for (auto& [bytes, started] : admitted)
        started(Turn(this, bytes));
}

void DecodeBudget::giveBack(qint64 bytes)
{
    Admitted admitted;
    {
        const std::scoped_lock lock(mutex_);
        used_ -= bytes;
        admitted = this->admitted();
    }
    roomMade_.notify_all();
    start(std::move(admitted));
}

void DecodeBudget::endTurn(qint64 kept)
{
    Admitted admitted;
    {
        const std::scoped_lock lock(mutex_);
        kept_ -= kept;
        --turnsTaken_;
        admitted = this->admitted();
    }
    start(std::move(admitted));
}

void DecodeBudget::close()
{
    std::multimap<qint64, Waiting> refused;
    {
        const std::scoped_lock lock(mutex_);
        closed_ = true;
        refused.swap(waiting_);
    }
    roomMade_.notify_all();
    for (auto& [holds, waiting] : refused)
        waiting.started(std::nullopt);
}

int DecodeBudget::waiting() const
{
    const std::scoped_lock lock(mutex_);
    return blocked_ + int(waiting_.size());
}

DecodeBudget& DecodeBudget::shared()
{
    // One decode may take what a 4000 x 3000 progressive photo needs when it is decoded whole, as an artist picture
    // is on a screen of 3840 px: 46 MiB of pixels, with its colours at full resolution 69 MiB of coefficients that
    // the JPEG library holds until the last scan (half of that with the usual halved colours), and the 8 MiB that
    // the library may take besides for its rows and tables. It also takes a PNG at the 64 MB limit on decoded pixels
    // with its rows. Beside the largest of those, a banner or a cover of the page in view, which takes under 2 MiB
    // at 200 %, 10 MiB with the library's room.
    //
    // All that pictures hold is bounded so, however slow the decodes, beside what the rest of the client holds (a run
    // through the pages that shows only real pictures peaks near 90 MB, those included):
    //   144 MiB  of decodes, here, each with its pixels, what its decoder holds and the library's room;
    //    32 MiB  of replies and disk copies that wait for their decode or are in it, and those on their way, counted
    //            as the largest picture until they come (ImageLoader holds back transfers and reads at that);
    //    16 MiB  of pictures kept in memory for the pages the listener goes back to (ImageLoader's memory limit).
    // That is 192 MiB, 201 MB, which ImageLoader.cpp checks, and with the rest of the client under 300 MB when every
    // part is full at once. Forty slow replies of 8 MiB fill only the second: the rest wait as addresses, and the
    // decodes that wait hold no thread.
    // Never destroyed, as the pools that use it are not.
    static auto* const budget = new DecodeBudget(kSharedTotal, kSharedMostForOne, int(WorkerPool::defaultThreads()));
    return *budget;
}

} // namespace zv
