#pragma once

#include <QtGlobal>

namespace devservice {

/// An account that every data folder starts with.
struct DemoAccount {
    qint64 uid;
    const char* name;
    const char* password;
    const char* nick;
    const char* phone;
    int vipLevel;
    qint64 playCount;
};

/// An ordinary listener.
inline constexpr DemoAccount kDemoAccount{500'001, "demo", "demo1234", "爱听歌的小泽", "13800138000", 0, 1286};
/// A listener with a membership.
inline constexpr DemoAccount kMemberAccount{500'002, "member", "member1234", "午夜留声机", "13900139000", 3, 20418};

} // namespace devservice
