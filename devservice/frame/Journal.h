#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <deque>
#include <mutex>

namespace devservice {

/// The latest entries of something that tests want to look at, oldest first; in memory only. Safe on any thread.
class Journal {
public:
    void add(const QJsonObject& entry);
    void clear();
    [[nodiscard]] QJsonArray entries() const;

private:
    mutable std::mutex mutex_;
    std::deque<QJsonObject> entries_;
};

} // namespace devservice
