/*
 * Feeds replies of the update configuration to its callback and checks when the store review flag
 * comes on. Replies are GB18030 text in Base64, built by reply(). The flag lives in a shared
 * object and is never turned off again, so the refused answers must come before the accepted one.
 */
#include "app/shell/startup/ZVUpdateConfigManager.h"
#include "comm/coding/Gb18030.h"
#include "comm/config/CServerConfig.h"
#include "comm/request/OnCompleteParam.h"
#include "tests/support/DevService.h"
#include "tests/support/Wait.h"

namespace {

/// The padding takes 2 bytes a character as it travels, and 3 once converted.
QByteArray reply(const QString& review, int padding = 0)
{
    const QString json = "{'name':'" + QString(padding, u'乐') + "','appstore':{'appStoreReview':" + review + "}}";
    return QX_AllowLossyConversion_GB18030EncodeData(json).toBase64();
}

bool isUnderReview()
{
    return CServerConfig::GetInstance().IsMacAppStoreReview();
}

TEST(UpdateConfig, OnlyAReadableYesTurnsTheReviewOnAndNothingTurnsItOff)
{
    test::DevService service;
    const OnCompleteParam refusals[] = {{},
                                        {.data = "not Base64!"},
                                        {.data = QByteArray("[true]").toBase64()},
                                        {.data = reply("false")},
                                        {.data = reply("true", 1400)},
                                        {.data = reply("true"), .error = zv::http::Error{}}};
    for (const OnCompleteParam& answer : refusals) {
        ZVUpdateConfigManager::appStoreRequestCallback(answer);
        EXPECT_FALSE(isUnderReview()) << answer.data.left(40).toStdString();
    }

    // This time the reply takes the whole way, from the request to the service through to the
    // callback.
    service.addFault({.match = "type=getconfig", .kind = test::Fault::Kind::Reply, .body = reply("true", 1300)});
    ZVUpdateConfigManager::instance().checkUpdateConfig();
    EXPECT_TRUE(test::waitUntil(isUnderReview));

    ZVUpdateConfigManager::appStoreRequestCallback({.data = reply("false")});
    EXPECT_TRUE(isUnderReview());
}

} // namespace
