#pragma once

#include "platform/media/MediaEngine.h"

#include <future>
#include <memory>

namespace zv {

/// Owns the media engine. The engine lives in a module of its own because its libraries take as long to load as the
/// rest of the program takes to show its window.
class MediaEngineLoader {
public:
    /// Begins to load and start the engine on another thread; later calls do nothing.
    void preload();
    /// The engine, after waiting for whatever is left of its loading. Null, with a line in the log, when it failed.
    [[nodiscard]] MediaEngine* engine();

private:
    std::future<std::unique_ptr<MediaEngine>> loading_;
    std::unique_ptr<MediaEngine> engine_;
};

} // namespace zv
