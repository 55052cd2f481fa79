#include "comm/netrequest/ZVNetRequestHelper.h"

#include "comm/appinfo/AppQuery.h"
#include "comm/cipher/AddressCipher.h"
#include "comm/coding/Digest.h"
#include "comm/coding/UrlCoding.h"
#include "comm/time/TimeText.h"
#include "comm/transfer/ZVDownloadManager.h"
#include "platform/Clock.h"
#include "platform/ServiceSettings.h"
#include "platform/Shared.h"

namespace {

/// The wall clock at load less the monotonic one, so that setting the computer's clock later changes nothing.
const qint64 kClientClockOrigin =
    zv::Clock::secondsSinceEpoch() * std::nano::den - static_cast<qint64>(GetMonotonicNanos());

/// The same for the same parameters in any order, letter case and manner of escaping.
QString karaokeSignature(const QString& query)
{
    QStringList pieces = query.toLower().split('&');
    pieces.sort();
    const QByteArray plain = QByteArray::fromPercentEncoding(pieces.join('&').replace('+', ' ').toUtf8());
    const QString canonical = zv_urlEncodeForJava(QString::fromUtf8(plain));
    return digest_Md5_Str(QString::fromUtf8(zv::serviceKey("karaoke")) + digest_Md5_Str(canonical));
}

std::optional<QString> dressed(QString url, const ZVNetRequestControlParas& control, const QByteArray& replyKey)
{
    if (control.cipherMode & CipherMode::EncipherReply) {
        url = zv::withClientClock(url, kClientClockOrigin + static_cast<qint64>(GetMonotonicNanos()));
        if (control.lirvoSignature)
            url = ZVNetRequestHelper::Lirvo_appendCommonParas(control.appendCommonParas, url);
        else if (control.appendCommonParas)
            url = ZVNetRequestHelper::appendCommonParasToUrl(url);
        url += "&sx=" + QString::fromUtf8(replyKey);
    }
    if (!(control.cipherMode & CipherMode::EncipherQuery))
        return url;
    return zv::withEncipheredQuery(url, control.callKey, control.from,
                                   control.cipherMode.testFlag(CipherMode::EscapeCipherText));
}

} // namespace

ZVNetRequestHelper& ZVNetRequestHelper::shareRequestHelper()
{
    return zv::shared<ZVNetRequestHelper>();
}

QString ZVNetRequestHelper::appendCommonParasToUrl(const QString& url)
{
    return url + (zv::queryOf(url).isEmpty() ? '?' : '&') +
           QString("time=%1&device_type=%2&app_key=%3&ver=%4")
               .arg(QString::number(zv::Clock::secondsSinceEpoch()), UrlEscapeUtf8(GetAppDeviceModel()),
                    UrlEscapeUtf8(GetAppPlatformUuid()), UrlEscapeUtf8(GetAppInstallSource()));
}

QString ZVNetRequestHelper::Lirvo_appendCommonParas(bool appendCommonParas, const QString& url)
{
    const QString whole = appendCommonParas ? appendCommonParasToUrl(url) : url;
    const QString query = zv::queryOf(whole);
    return query.isEmpty() ? whole : whole + "&sign=" + karaokeSignature(query);
}

void ZVNetRequestHelper::startRequest(const Client& client, const ZVNetRequestControlParas& ctrlPara) const
{
    if (ctrlPara.cipherMode & CipherMode::EncipherReply)
        client->replyKey_ = zv::usableReplyKey(ctrlPara.replyKey);
    client->largestReply_ = ctrlPara.largestReply;

    const auto plain = client->prioritUrl_.isEmpty() ? client->buildURL() : client->prioritUrl_;
    const auto url = plain ? dressed(*plain, ctrlPara, client->replyKey_) : std::nullopt;
    if (!url || (ctrlPara.method == HttpMethodType::Post && ctrlPara.body.isEmpty()))
        return client->sendFailCallBack();

    client->startTransfer(*url, ctrlPara.method, ctrlPara.body);
}

template <class Reply>
ZVNetRequestHelper::Client ZVNetRequestHelper::startParsed(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                                           zv::Callback<Reply> done) const
{
    auto client = std::make_shared<NetSrcRequestClient>();
    client->setPrioritUrl(url);
    client->setCompleteBlock(std::move(done));
    startRequest(client, ctrlPara);
    return client;
}

auto ZVNetRequestHelper::startRequestWithUrl(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                             zv::Callback<CallbackParaWithData> onRequestComplete) const -> Client
{
    return startParsed(url, ctrlPara, std::move(onRequestComplete));
}

auto ZVNetRequestHelper::startRequestWithUrlJsonDictionary(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                                           zv::Callback<JsonDictionaryReply> onRequestComplete) const
    -> Client
{
    return startParsed(url, ctrlPara, std::move(onRequestComplete));
}

auto ZVNetRequestHelper::startRequestWithUrlJsonArray(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                                      zv::Callback<JsonArrayReply> onRequestComplete) const -> Client
{
    return startParsed(url, ctrlPara, std::move(onRequestComplete));
}

auto ZVNetRequestHelper::startRequestWithUrlXML(const QString& url, const ZVNetRequestControlParas& ctrlPara,
                                                zv::Callback<XmlReply> onRequestComplete) const -> Client
{
    return startParsed(url, ctrlPara, std::move(onRequestComplete));
}

void ZVNetRequestHelper::cancelRequest(const Client& client)
{
    if (client)
        client->deliver_ = nullptr;
}

void ZVNetRequestHelper::cancelRealRequest(const Client& client)
{
    cancelRequest(client);
    if (client)
        ZVDownloadManager::abandonDownload(*client);
}
