#pragma once

#include "comm/config/CServerConfig.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

namespace test {

/// Puts these "appconfig" lines in force, as if the service had just sent them.
inline void configureServer(const QByteArray& lines)
{
    ASSERT_TRUE(zv::writeFileAtomically(CServerConfig::GetConfigFilePath(), "[appconfig]\n" + lines));
    ASSERT_TRUE(CServerConfig::ReloadShared());
}

} // namespace test
