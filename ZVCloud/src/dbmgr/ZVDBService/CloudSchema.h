#pragma once

#include "platform/sqlite/Database.h"

namespace zvsync {

/// Creates and upgrades "cloud.db". The creation and each upgrade step happen whole or not at all, together with the
/// version they reach, so the next start resumes where a failure stopped this one.
class CloudSchema {
public:
    static constexpr int kCurrentVersion = 1002;

    explicit CloudSchema(zv::sqlite::Database& db) : db_(db) {}

    /// Brings the file as close to the current version as it can. Gives the version it found (the current one for a
    /// new or a newer file), or nothing when the file could not be read or created.
    [[nodiscard]] std::optional<int> Prepare() const;

private:
    bool Create() const;
    bool RestoreFavorites() const;

    /// 0 for a file that has none.
    [[nodiscard]] std::optional<int> GetLastDBVersion() const;
    bool SetLastDBVersion(int version) const;

    /// Both give the version reached; this one traces the upgrade.
    int UpgradeDB(int version) const;
    [[nodiscard]] int RunUpgradeSteps(int version) const;
    bool UpgradeStep0() const;
    bool UpgradeStep1000() const;
    bool UpgradeStep1001() const;

    zv::sqlite::Database& db_;
};

} // namespace zvsync
