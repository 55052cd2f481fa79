#pragma once

#include "app/kit/Theme.h"
#include "app/kit/overlays/ZVHudAlert.h"

#include <QWidget>

class QVBoxLayout;

/// One of the pages that the login window shows in turn. Panels outlive their turn and keep hearing notifications.
class LoginPanel : public QWidget {
    Q_OBJECT

public:
    /// The login window says when it shows this panel, and when it stops.
    void setInWindow(bool inWindow);
    [[nodiscard]] bool isInWindow() const { return isInWindow_; }
    [[nodiscard]] QColor backgroundColor() const { return background_; }

protected:
    static constexpr QColor kRegistrationBackground{250, 250, 250};

    LoginPanel(const QString& objectName, const QString& title, const QColor& background = zv::theme::kPage);

    /// Returns the panel to its first state, whenever it comes or goes.
    virtual void reset() = 0;

    /// The layout of a narrow panel.
    QVBoxLayout* makeColumn();
    void alert(ZVHudAlert::Type type, const QString& message);
    /// While the panel is shown, the failure of that name appears as a heads-up.
    void alertOnFailure(const char* notification);

private:
    QColor background_;
    bool isInWindow_ = false;
};
