#pragma once

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

/// The network status as the carrier code sees it. A desktop never reports mobile data here: any connection is Wi-Fi.
///
/// The queries are for any thread; observers are added and called on the main one.
class NetStatus : public QObject {
public:
    enum class Status { NotReachable = 0, WiFi = 1, Wwan = 2 };
    using ChangeCB = std::function<void(Status)>;

    static NetStatus& Instance();
    NetStatus();

    /// The desktop announces every change, so the answer is always current and costs nothing.
    [[nodiscard]] static Status GetNetworkStatus();
    [[nodiscard]] static Status GetLastestCachedNetworkStatus() { return GetNetworkStatus(); }
    [[nodiscard]] static bool IsCurrentNetworkValid() { return GetNetworkStatus() != Status::NotReachable; }
    [[nodiscard]] static bool IsCurrentNetworkWiFi() { return GetNetworkStatus() == Status::WiFi; }
    [[nodiscard]] static bool IsCurrentNetworkWWAN() { return GetNetworkStatus() == Status::Wwan; }

    /// The callback hears each change of status until it is removed by the same `userData`.
    void addObserver(ChangeCB callback, const void* userData);
    void removeObserver(const void* userData);

private:
    struct Observer {
        ChangeCB callback;
        const void* userData = nullptr;
    };

    void reportChange();

    std::vector<Observer> observers_;
    std::optional<Status> lastReported_;
};

class ZVLNetWorkmsg {
public:
    /// The listener's text for a network status or an error code, if there is one.
    [[nodiscard]] static std::optional<QString> NetWorkStatusToMsg(int code);
};
