#include "catalogue/source/ZVRecommendManager.h"

#include "catalogue/requests/CatalogueRequests.h"
#include "comm/appinfo/CAppInfo.h"
#include "comm/request/RequestIdentity.h"

namespace {

constexpr QByteArrayView kIdPrefix = "ID=";
constexpr qsizetype kLongestId = 127;

} // namespace

ZVRecommendManager::ZVRecommendManager() : store_(ZVBaseRecommandManager::instance())
{
    RequestIdentity::shared().setSource(RequestIdentity::Field::RecommendId,
                                        [] { return ZVBaseRecommandManager::instance().curRecommendId(); });
}

void ZVRecommendManager::loadRecommendId()
{
    if (!store_.needCheckRecommendId() || !CAppInfo::IsNetworkReachable())
        return;
    const ZVRequest::Completion completion{this, [this](const OnCompleteParam& answer) { onCheckRecommendId(answer); }};
    std::make_shared<ZVRecommendRequest>(completion, curRecommendId())->sendRequest();
}

void ZVRecommendManager::onCheckRecommendId(const OnCompleteParam& answer)
{
    if (answer.error || !answer.data.startsWith(kIdPrefix))
        return;
    const QByteArray bytes = QByteArray(answer.data.mid(kIdPrefix.size(), kLongestId).constData()).trimmed();
    const QString id = QString::fromUtf8(bytes);
    const bool printable = bytes.isValidUtf8() && std::ranges::all_of(id, [](QChar c) { return c.isPrint(); });
    if (!printable || id.isEmpty() || id.startsWith(u'0') || id == curRecommendId())
        return;
    setCurRecommendId(id);
    store_.saveRecommendId(id);
}
