#pragma once

#include "platform/media/MediaEngine.h"

#include <memory>

namespace zv {

/// Owns the media engine. The engine's own libraries are small; the larger engine that it turns to for other kinds
/// of song lives in a module of its own, loaded only when a song first needs it.
class MediaEngineLoader {
public:
    /// Makes the engine; later calls do nothing.
    void preload();
    /// The engine. Null, with a line in the log, when it cannot be made.
    [[nodiscard]] MediaEngine* engine();

private:
    std::unique_ptr<MediaEngine> engine_;
};

} // namespace zv
