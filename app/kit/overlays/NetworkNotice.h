#pragma once

class QWidget;

namespace zv {

inline constexpr char kNoNetworkMessage[] = "无法连接网络，操作失败。";

/// Whether the network is reachable. If not, the listener is told, over the window of `view` or else the current one.
[[nodiscard]] bool requireNetwork(QWidget* view = nullptr);

} // namespace zv
