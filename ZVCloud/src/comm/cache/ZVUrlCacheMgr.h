#pragma once

#include "comm/cache/ZVUrlCacheRule.h"

/// Reads and writes the files of ZVUrlCacheRule. Files are replaced in one step, so any thread may call.
class ZVUrlCacheMgr {
public:
    static ZVUrlCacheMgr& shareIns();

    /// The file's bytes while it is valid. An expired file is ignored, not removed.
    [[nodiscard]] std::optional<QByteArray> readCacheUseRule(const ZVUrlCacheRule& rule) const;
    /// Empty data leaves the file as it is and answers false.
    bool writeCacheUseRule(const ZVUrlCacheRule& rule, const QByteArray& data) const;
    void deleteCacheUseRule(const ZVUrlCacheRule& rule) const;
};
