#include "app/account/SignInPrompts.h"

#include "app/foundation/Alert.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"

bool SignInPrompts::requireSignIn(const QString& reason)
{
    if (ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().logIn())
        return true;
    if (showAlert("请登录", reason, "登录", "取消") == AlertResponse::FirstButton)
        Q_EMIT logInRequested();
    return false;
}

bool SignInPrompts::requireEditableLists()
{
    if (!requireSignIn())
        return false;
    if (!ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().cloudIn())
        return true;
    showAlert("请稍等", "正在进行云同步，请稍等！", "确定");
    return false;
}
