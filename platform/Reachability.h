#pragma once

#include <QObject>

#include <atomic>
#include <optional>

namespace zv {

/// Whether the service can be reached at all. A service on loopback always can, and in doubt the answer is yes,
/// so that a request gets its chance. The queries are safe from any thread.
class Reachability : public QObject {
    Q_OBJECT

public:
    enum class Status { NotReachable, WiFi, Cellular }; ///< WiFi stands for Ethernet too

    static Reachability& instance();
    Reachability();
    ~Reachability() override;

    Status status() const { return status_; }
    bool isReachable() const { return status() != Status::NotReachable; }

    /// Pins the status, for tests; nothing goes back to the real one. Main thread only.
    void force(std::optional<Status> status);

Q_SIGNALS:
    /// On the main thread.
    void changed(zv::Reachability::Status status);

private:
    void watchInterfaces();
    void refresh();

    const bool serviceIsLocal_;
    std::optional<Status> forced_;
    std::atomic<Status> status_;
    int netlink_ = -1;
};

} // namespace zv
