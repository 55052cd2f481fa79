#pragma once

#include "devservice/demo/Records.h"
#include "devservice/frame/Store.h"

#include <optional>

namespace devservice {

/// What one listener has paid for. Nothing is sold here, so only the demo accounts have anything.
struct Entitlements {
    // When each membership ends, in days from today; negative for one that has ended.
    std::optional<int> package = {};
    std::optional<int> superVip = {};
    std::optional<int> vip = {};
    Ids boughtSongs = {}; ///< The latest first.

    [[nodiscard]] static Entitlements of(qint64 uid);

    /// Whether the listener may have the song in the encoding with that index in kEncodings.
    [[nodiscard]] bool mayPlay(const Song& song, int encoding) const;
};

/// Who listens at which installation. The request for a play address names only the installation, so the service goes
/// by the session with which that installation last asked about paid music.
class Installations {
public:
    explicit Installations(Store& store) : store_(&store) {}

    void remember(const QString& installation, qint64 uid, qint64 sid) const;
    /// 0 once that session has ended.
    [[nodiscard]] qint64 listenerAt(const QString& installation) const;

private:
    Store* store_;
};

} // namespace devservice
