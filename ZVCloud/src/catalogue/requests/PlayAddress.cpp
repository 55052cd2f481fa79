#include "catalogue/requests/PlayAddress.h"

#include "catalogue/requests/WebAddress.h"
#include "comm/appinfo/AppQuery.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/coding/Gb18030.h"
#include "comm/network/ZVHttpsHelper.h"
#include "comm/request/QueryText.h"
#include "comm/request/ReplyLimits.h"
#include "platform/Log.h"
#include "platform/http/Fetch.h"

namespace {

/// The wanted format first, then those that would do.
QString acceptedFormats(AudioFormat wanted)
{
    switch (wanted) {
    case AudioFormat::Aac:
        return QStringLiteral("aac|mp3");
    case AudioFormat::Ape:
        return QStringLiteral("ape|mp3|aac");
    default:
        return QStringLiteral("mp3|aac");
    }
}

} // namespace

std::optional<QString> getRealSong(qint64 songId, AudioQuality quality)
{
    const AudioEncoding encoding =
        bitrateAndFormatForQuality(quality).value_or(*bitrateAndFormatForQuality(AudioQuality::High));
    const QString bitrate = QString::number(encoding.bitrate) + u'k' + formatNameForCode(encoding.format).toLower();
    qCDebug(zv::trace) << "getRealSong req:" << songId << bitrate;
    return EncryptRequestQuery(
        zv::formatQuery("user=%1&idfa=&openudid=%2&uuid=%1&prod=%3&corp=zeva&type=convert_url2&source=%4&network=WIFI"
                        "&format=%5&rid=%6&br=%7&sig=&priority=bitrate&p2p=1",
                        GetAppUserUuid(), GetAppSharedDeviceId(), GetAppProdTag(), GetAppInstallSource(),
                        zv::Escaped{acceptedFormats(encoding.format)}, songId, bitrate));
}

void getRealMusicResourceURL(qint64 songId, AudioQuality quality, zv::Callback<QString> completion)
{
    const std::optional<QString> request = getRealSong(songId, quality);
    if (!request) {
        qWarning("获取url请求地址失败");
        return completion({});
    }
    // Past the download manager's queue, so that a song never waits for pictures or downloads.
    zv::http::fetchThen({.url = *request, .largestBody = zv::limits::kSongDetails},
                        [completion = std::move(completion)](const zv::http::Reply& reply) {
                            const QString address = reply.ok() ? zv::playAddressInReply(reply.body) : QString();
                            completion(ZVHttpsHelper::zvUrlStringFollowingServiceScheme(address));
                        });
}

QString zv::playAddressInReply(const QByteArray& reply)
{
    QString address;
    for (const QString& line : GB18030String(reply).value_or(QString()).split(QStringLiteral("\r\n"))) {
        const QStringList parts = line.split(u'=');
        if (parts.size() == 2 && parts[0].compare(u"url", Qt::CaseInsensitive) == 0)
            address = parts[1];
    }
    return isWebAddress(address) ? address : QString();
}
