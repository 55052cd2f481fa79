#pragma once

#include "comm/appinfo/CAppInfo.h"
#include "comm/config/CServerConfig.h"
#include "platform/Files.h"

namespace test {

/// Lays "key=value" lines over the "appconfig" section of the server configuration.
inline void useAppConfig(const QByteArray& lines)
{
    CAppInfo::GetInstance();
    const QString path = CServerConfig::GetConfigFilePath();
    ASSERT_TRUE(zv::writeFileAtomically(path, "[appconfig]\n" + lines + '\n'));
    ASSERT_TRUE(CServerConfig::GetInstance().Parse(path));
}

} // namespace test
