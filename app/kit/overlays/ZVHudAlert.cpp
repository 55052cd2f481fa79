/*
 * Keeps a single message window for the whole application. The static alert calls meet in `post`,
 * which moves to the main thread, where the old window is replaced and the new one fades in.
 * Unless the message is a loading one, a timer and a click watch are then started, and both end in
 * the same `dismiss`.
 */
#include "app/kit/overlays/ZVHudAlert.h"

#include "app/foundation/TextCleaner.h"
#include "app/kit/overlays/ZVHudAlertWindow.h"

#include <QApplication>

namespace {

constexpr std::chrono::seconds kShowTime{2};

QString imageNameOf(ZVHudAlert::Type type)
{
    switch (type) {
    case ZVHudAlert::Type::Warning:
        return "ZVHudAlertWarn";
    case ZVHudAlert::Type::Error:
        return "ZVHudAlertError";
    case ZVHudAlert::Type::Success:
        return "ZVHudAlertSuccess";
    case ZVHudAlert::Type::Loading:
        // An empty name makes the window show a spinner instead of a picture.
        return {};
    default:
        return "ZVHudAlertInfo";
    }
}

} // namespace

ZVHudAlert::ZVHudAlert()
{
    connect(&clicks_, &zv::ClickWatcher::pressed, this, &ZVHudAlert::dismiss);
}

ZVHudAlert::~ZVHudAlert()
{
    // The window is created without a parent. If it is already gone, the QPointer is null and this
    // does nothing.
    delete window_;
}

void ZVHudAlert::alertWithWindow(QWidget* window, Type type, const QString& message)
{
    post(window, type, message, Qt::PlainText);
}

void ZVHudAlert::alertWithMessage(const QString& message, Type type)
{
    post(std::nullopt, type, message, Qt::PlainText);
}

void ZVHudAlert::alertOver(QWidget* view, Type type, const QString& message)
{
    post(view ? std::optional<QPointer<QWidget>>(view) : std::nullopt, type, message, Qt::PlainText);
}

void ZVHudAlert::alertWithWindowAttributed(QWidget* window, Type type, const QString& html)
{
    post(window, type, html, Qt::RichText);
}

void ZVHudAlert::alertWithAttributedMessage(const QString& html, Type type)
{
    post(std::nullopt, type, html, Qt::RichText);
}

void ZVHudAlert::dismisWindow()
{
    zv::postToMain([] { sharedZVHudAlert().dismiss(); });
}

void ZVHudAlert::post(std::optional<QPointer<QWidget>> view, Type type, const QString& message, Qt::TextFormat format)
{
    // The window is looked up now if it can be: the view that asks may leave its window before the message shows.
    if (view && *view && zv::isMainThread())
        view = (*view)->window();
    zv::postToMain([=] {
        ZVHudAlert& alert = sharedZVHudAlert();
        // Only an absent view stands for the current window. One that was null or has been
        // destroyed since leaves no target, and the message stands alone on the screen.
        const QWidget* target = view ? view->data() : alert.currentDisplayWindow();
        alert.showWindow(target ? target->window() : nullptr, type, message, format);
    });
}

bool ZVHudAlert::isShown() const
{
    // A window that is fading out still exists but no longer counts as shown, so `dismiss` does
    // not start its fade again.
    return window_ && !window_->isFadingOut();
}

ZVHudAlertWindow* ZVHudAlert::window() const
{
    return window_;
}

void ZVHudAlert::dismiss()
{
    dismissTimer_.stop();
    clicks_.setWatching(false);
    if (isShown())
        window_->fadeOut();
}

QWidget* ZVHudAlert::currentDisplayWindow() const
{
    return currentDisplayWindow_ ? currentDisplayWindow_() : QApplication::activeWindow();
}

void ZVHudAlert::showWindow(QWidget* host, Type type, const QString& message, Qt::TextFormat format)
{
    // The timer and the click watch of the message before go with it: they would fade a loading message that has
    // to stay until its work is done.
    dismiss();
    // Deleted at once rather than left to finish its fade, so two messages never overlap.
    delete window_;
    alertType_ = type;
    // Only plain text is cleaned; rich text goes through with its markup as it came.
    message_ = format == Qt::PlainText ? zv::cleanText(message) : message;
    window_ = new ZVHudAlertWindow(imageNameOf(type), message_, format);
    window_->fadeInOver(host);
    if (type != Type::Loading) {
        dismissTimer_.startOnce(kShowTime, [this] { dismiss(); });
        clicks_.setWatching(true);
    }
    Q_EMIT messageShown(type, message_);
}
