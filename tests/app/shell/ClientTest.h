/*
 * Gives tests a complete client over a local test service, with helpers that act through the
 * sidebar and the login window. The constructor starts the client, and a test may call start()
 * again to see what survives a restart.
 */
#pragma once

#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/text/InputBox.h"
#include "app/shell/sidebar/ZVSelectTableView.h"
#include "app/shell/startup/AppDelegate.h"
#include "app/shell/window/ZVMainWindowController.h"
#include "devservice/accounts/DemoAccounts.h"
#include "tests/support/DevService.h"
#include "tests/support/Interface.h"

#include <gmock/gmock.h>

/// The whole client, started in this process as `main` starts it, before the real service.
class ClientTest : public testing::Test {
protected:
    ClientTest() { start(); }

    void start()
    {
        client.reset();
        client.emplace();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&controller().window()));
    }

    ZVMainWindowController& controller() { return client->mainWindowController(); }
    static ZVLocalDefaultsConfig& settings() { return ZVLocalDefaultsConfig::defaultLocalDefaultsConfig(); }
    static ZVSelectTableView& sidebar() { return test::control<ZVSelectTableView>("tableBarView"); }

    static void clickRow(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        const QModelIndex index = sidebar().rows().index(row);
        // A row out of view has a rectangle outside the viewport, where the click would miss it.
        sidebar().scrollTo(index);
        test::pointer::click(*sidebar().viewport(), sidebar().visualRect(index).center(), button);
    }

    /// Through the login window; the first synchronisation has ended by the time it returns.
    static void signIn(const devservice::DemoAccount& account = devservice::kDemoAccount)
    {
        test::click("userControl");
        test::click("btnZeva");
        test::control<zv::InputBox>("userNameText").setStringValue(account.name);
        test::control<zv::InputBox>("passwordText").setStringValue(account.password);
        test::click("logIn");
        ASSERT_TRUE(test::isTold("登录成功，欢迎体验音乐云"));
        // The welcome message comes before the synchronisation is over, so a test going on at once
        // would race with it.
        ASSERT_TRUE(test::waitUntil([] { return !settings().cloudIn() && !test::shown("loginWindow"); }));
    }

    // Declared before the client so that it is up when the client starts and still there while the
    // client is torn down.
    test::DevService service;
    std::optional<AppDelegate> client;
};
