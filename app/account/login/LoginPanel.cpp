#include "app/account/login/LoginPanel.h"

#include "app/foundation/NotificationNames.h"
#include "platform/Notifications.h"

#include <QBoxLayout>

LoginPanel::LoginPanel(const QString& objectName, const QString& title, const QColor& background)
    : background_(background)
{
    setObjectName(objectName);
    setAccessibleName(title);
}

void LoginPanel::setInWindow(bool inWindow)
{
    isInWindow_ = inWindow;
    reset();
}

QVBoxLayout* LoginPanel::makeColumn()
{
    constexpr QMargins kMargins(28, 32, 28, 20);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins);
    column->setSpacing(0);
    return column;
}

void LoginPanel::alert(ZVHudAlert::Type type, const QString& message)
{
    ZVHudAlert::alertWithWindow(this, type, message);
}

void LoginPanel::alertOnFailure(const char* notification)
{
    zv::notifications::observe(notification, this, [this](const zv::Notification& failure) {
        if (isInWindow())
            alert(ZVHudAlert::Type::Error,
                  failure.userInfo.value(ZVErrorMessageKey, "操作失败，请稍后再试").toString());
    });
}
