#include "catalogue/source/ZVBaseRecommandManager.h"

#include "platform/Clock.h"
#include "platform/UserDefaults.h"

namespace {

constexpr auto kIdKey = "NewRecommendId";
constexpr auto kCheckDateKey = "NewRecommendIdCheckDate";
constexpr std::chrono::days kCheckInterval{1};

} // namespace

ZVBaseRecommandManager::ZVBaseRecommandManager()
    : curRecommendId_(zv::UserDefaults::standard().value(kIdKey).toString()),
      lastCheckDate_(zv::UserDefaults::standard().value(kCheckDateKey).toDateTime())
{}

QString ZVBaseRecommandManager::curRecommendId() const
{
    const std::lock_guard lock(mutex_);
    return curRecommendId_;
}

void ZVBaseRecommandManager::setCurRecommendId(const QString& id)
{
    const std::lock_guard lock(mutex_);
    curRecommendId_ = id;
}

bool ZVBaseRecommandManager::needCheckRecommendId() const
{
    if (curRecommendId().isEmpty() || !lastCheckDate_.isValid())
        return true;
    const std::chrono::seconds age(lastCheckDate_.secsTo(zv::Clock::now()));
    return age.count() < 0 || age > kCheckInterval;
}

void ZVBaseRecommandManager::saveRecommendId(const QString& id)
{
    zv::UserDefaults& defaults = zv::UserDefaults::standard();
    defaults.setValue(kIdKey, id);
    defaults.setValue(kCheckDateKey, zv::Clock::now());
}
