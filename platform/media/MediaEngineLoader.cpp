#include "platform/media/MediaEngineLoader.h"

#include "platform/Module.h"

#include <QDebug>

#include <clocale>

namespace zv {

void MediaEngineLoader::preload()
{
    if (engine_ || loading_.valid())
        return;
    // The engine refuses to start where numbers are written with a decimal comma. Qt's own formatting is unaffected.
    std::setlocale(LC_NUMERIC, "C");
    loading_ = std::async(std::launch::async, [] {
        auto* create = loadModule<MediaEngineFactory>("media-engine", "zevaCreateMediaEngine");
        return std::unique_ptr<MediaEngine>(create ? create() : nullptr);
    });
}

MediaEngine* MediaEngineLoader::engine()
{
    preload();
    if (loading_.valid())
        engine_ = loading_.get();
    if (!engine_)
        qWarning() << "the media engine cannot be started";
    return engine_.get();
}

} // namespace zv
