/*
 * Makes one LeanEngine on first use and hands out the same one ever after.
 */
#include "platform/media/MediaEngineLoader.h"

#include "platform/media/LeanEngine.h"

namespace zv {

void MediaEngineLoader::preload()
{
    if (!engine_)
        engine_ = std::make_unique<LeanEngine>();
}

MediaEngine* MediaEngineLoader::engine()
{
    preload();
    return engine_.get();
}

} // namespace zv
