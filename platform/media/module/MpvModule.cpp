#include "platform/media/module/MpvEngine.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

constexpr zv::MpvHandle::Option kOptions[] = {
    // Nothing of the listener's own set-up, and no scripts or helper programs.
    {"config", "no"},
    {"load-scripts", "no"},
    {"osc", "no"},
    {"ytdl", "no"},
    {"load-stats-overlay", "no"},
    {"load-osd-console", "no"},
    {"load-auto-profiles", "no"},
    {"input-default-bindings", "no"},
    {"input-builtin-bindings", "no"},
    {"resume-playback", "no"},
    {"osd-level", "0"},
    {"idle", "yes"},

    // Sound only, from the one address given: no playlists, references or neighbouring files.
    {"vid", "no"},
    {"sid", "no"},
    {"audio-display", "no"},
    {"autoload-files", "no"},
    {"access-references", "no"},
    {"demuxer", "lavf"},
    {"demuxer-lavf-o", "format_whitelist=[aac,aiff,ape,asf,caf,flac,mov,mp3,ogg,wav,wv]"},
    {"stream-lavf-o", "protocol_whitelist=[http,https,httpproxy,tcp,tls]"},
    {"tls-verify", "yes"},
    {"user-agent", "ZevaMusic"},
    {"network-timeout", "20"},

    // Minutes of sound ahead, without holding a whole lossless song in memory.
    {"demuxer-max-bytes", "8MiB"},
    {"demuxer-max-back-bytes", "2MiB"},
    // Without this a seek in a stream whose server ignores ranges would never be answered.
    {"force-seekable", "yes"},

    {"ao", "pulse,pipewire,alsa"},
    {"audio-client-name", "Zeva音乐"},
    {"force-media-title", "Zeva音乐"},
    {"audio-fallback-to-null", "no"},
    // A song is complete when its last sample has been heard, not when it has been decoded.
    {"gapless-audio", "no"},
};

} // namespace

extern "C" Q_DECL_EXPORT zv::MediaEngine* zevaCreateMediaEngine()
{
    // The engine's TLS library reads the system's store, or else one file: that which OpenSSL's tools would read.
    std::vector<zv::MpvHandle::Option> options(std::begin(kOptions), std::end(kOptions));
    const QByteArray trusted = qgetenv("SSL_CERT_FILE");
    if (!trusted.isEmpty() && QFileInfo(QFile::decodeName(trusted)).isReadable())
        options.push_back({"tls-ca-file", trusted.constData()});
    auto player = zv::MpvHandle::create(options);
    return player ? new zv::MpvEngine(std::move(player)) : nullptr;
}
