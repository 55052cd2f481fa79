#pragma once

#include "platform/Shared.h"

#include <QDateTime>
#include <QString>

#include <mutex>

/// The stored recommendation id and the date of its last change. Safe from any thread.
class ZVBaseRecommandManager {
public:
    static ZVBaseRecommandManager& instance() { return zv::shared<ZVBaseRecommandManager>(); }
    ZVBaseRecommandManager();

    /// Empty when none is stored.
    [[nodiscard]] QString curRecommendId() const;
    /// Changes the id in memory only.
    void setCurRecommendId(const QString& id);
    /// As it was stored when the program started; invalid when there was none.
    [[nodiscard]] QDateTime lastCheckDate() const { return lastCheckDate_; }

    /// True without an id, and when the check date is missing, in the future or more than a day old.
    [[nodiscard]] bool needCheckRecommendId() const;
    /// Stores the id with the present date.
    void saveRecommendId(const QString& id);

private:
    mutable std::mutex mutex_;
    QString curRecommendId_;
    const QDateTime lastCheckDate_;
};
