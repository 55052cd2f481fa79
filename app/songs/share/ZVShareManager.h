#pragma once

#include "app/songs/share/ShareObject.h"
#include "platform/Latest.h"
#include "platform/Shared.h"
#include "platform/desktop/SharingService.h"

#include <QObject>
#include <QPointer>

class QMenu;
class QWidget;
class ShareSheet;

/// Shares a thing to a microblog or copies its link. Without a network each way only says so.
/// Wherever a window is asked for, any widget of it will do.
class ZVShareManager : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The one that shows pickers.
    static ZVShareManager& shareManager() { return zv::shared<ZVShareManager>(); }

    /// Opens the menu "sharePicker" at a share button: the two microblogs and "复制链接".
    void showSharePicker(QWidget* anchor, const ShareObject& object);

    // These three share a song or a song sheet, and nothing else.
    static void shareUsingSinawb(QWidget* window, const ShareObject& object);
    static void shareUsingTencentwb(QWidget* window, const ShareObject& object);
    static void shareUsingCopy(const ShareObject& object);

    /// Adds the submenu "分享", whose entries are the three operations above.
    static QMenu* addShareMenu(QMenu& menu, QWidget* window, const ShareObject& object);

private:
    static void shareDirectly(const zv::SharingService& service, const QString& channel, QWidget* window,
                              const ShareObject& object);

    /// Starts over with the placeholder and fetches the object's picture; `done` runs whether or not there is one.
    void prepare(QWidget* window, const ShareObject& object, std::function<void()> done = {});
    void setShareMessageWithType(const QString& channel);
    void perform(const zv::SharingService& service);

    zv::ShareItems shareItems_;
    QPointer<QWidget> window_;
    ShareObject object_;
    QPointer<ShareSheet> sheet_;
    zv::Latest pictureRequest_;
};
