/*
 * Keeps entries in a deque under a mutex, dropping the oldest at the limit.
 */
#include "devservice/frame/Journal.h"

namespace devservice {
namespace {

constexpr size_t kMaxEntries = 10'000;

} // namespace

void Journal::add(const QJsonObject& entry)
{
    const std::scoped_lock lock(mutex_);
    entries_.push_back(entry);
    // Entry 10,001 pushes out the first, so one removal per addition is enough.
    if (entries_.size() > kMaxEntries)
        entries_.pop_front();
}

void Journal::clear()
{
    const std::scoped_lock lock(mutex_);
    entries_.clear();
}

QJsonArray Journal::entries() const
{
    const std::scoped_lock lock(mutex_);
    QJsonArray array;
    for (const QJsonObject& entry : entries_)
        array.append(entry);
    return array;
}

} // namespace devservice
