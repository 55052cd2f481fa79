#pragma once

#include <QDBusConnection>
#include <QObject>

#include <optional>

namespace zv {

/// The application's one banner at the desktop's notification service. Without such a service it does nothing.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    /// All plain text.
    struct Banner {
        QString title;
        QString body;
        QString actionTitle;
    };

    explicit DesktopNotifier(QString applicationName, QObject* parent = nullptr);
    /// Takes the banner down, since nobody would answer its button.
    ~DesktopNotifier() override;

    /// Takes the place of the banner before it.
    void show(const Banner& banner);
    void remove();

Q_SIGNALS:
    void bannerClicked();
    void actionClicked();

private Q_SLOTS:
    void actionInvoked(uint id, const QString& key);
    void notificationClosed(uint id);

private:
    void replaceWith(std::optional<Banner> banner);
    void sendWanted();

    const QString applicationName_;
    const QString busName_;
    QDBusConnection bus_;
    uint shownId_ = 0;
    /// A banner can be replaced only once the service has named it, so changes wait for that answer.
    bool awaitsId_ = false;
    bool isOutdated_ = false;
    std::optional<Banner> wanted_;
};

} // namespace zv
