#pragma once

#include "app/kit/overlays/ClickWatcher.h"
#include "platform/Shared.h"
#include "platform/Timer.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class ZVHudAlertWindow;

/// The one heads-up message of the application, centred over a window. It fades after 2 s or at a click, except
/// while loading; a new message replaces the one on show.
///
/// The static operations may be called from any thread and do their work later on the main thread.
class ZVHudAlert : public QObject {
    Q_OBJECT

public:
    enum class Type { Info = 0, Warning = 1, Error = 2, Success = 3, Loading = 4 };

    ZVHudAlert();
    ~ZVHudAlert() override;
    static ZVHudAlert& sharedZVHudAlert() { return zv::shared<ZVHudAlert>(); }

    /// `window` may be any widget of the window. Without one the message stands alone on the screen.
    static void alertWithWindow(QWidget* window, Type type, const QString& message);
    /// Over the application's current window.
    static void alertWithMessage(const QString& message, Type type);
    /// Over the window of `view`, or over the current one when there is no view.
    static void alertOver(QWidget* view, Type type, const QString& message);

    /// The same with rich text, which must never come from the service or the listener.
    static void alertWithWindowAttributed(QWidget* window, Type type, const QString& html);
    static void alertWithAttributedMessage(const QString& html, Type type);

    static void dismisWindow();

    /// Start-up says here which window is the current one; until then it is the active window.
    void setCurrentDisplayWindow(std::function<QWidget*()> source) { currentDisplayWindow_ = std::move(source); }

    /// The last message and its kind; they outlast its fading.
    [[nodiscard]] QString message() const { return message_; }
    [[nodiscard]] Type alertType() const { return alertType_; }
    /// True from a message's arrival until it starts to fade out.
    [[nodiscard]] bool isShown() const;
    [[nodiscard]] ZVHudAlertWindow* window() const;

    void dismiss();

Q_SIGNALS:
    void messageShown(ZVHudAlert::Type type, const QString& message);

private:
    /// No view at all stands for the current window.
    static void post(std::optional<QPointer<QWidget>> view, Type type, const QString& message, Qt::TextFormat format);
    [[nodiscard]] QWidget* currentDisplayWindow() const;
    void showWindow(QWidget* host, Type type, const QString& message, Qt::TextFormat format);

    std::function<QWidget*()> currentDisplayWindow_;
    Type alertType_ = Type::Info;
    QString message_;
    QPointer<ZVHudAlertWindow> window_;
    zv::Timer dismissTimer_;
    zv::ClickWatcher clicks_;
};
