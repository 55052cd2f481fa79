#pragma once

#include "app/kit/overlays/Popover.h"
#include "app/pages/square/ZVPlist.h"

/// The popover of all song-list categories. Shown or not, it turns every title announced with
/// "ZVMusicListSelectChange" into its category, so the square's fixed tabs go through it too.
class ZVPopupMusicListController : public QObject {
    Q_OBJECT

public:
    static ZVPopupMusicListController& shareView() { return zv::shared<ZVPopupMusicListController>(); }
    ZVPopupMusicListController();

    void showPopover(QWidget* button) { popover_.show(button); }
    void dismissPopover() { popover_.dismiss(); }
    [[nodiscard]] bool isVisable() const { return popover_.isShown(); }

Q_SIGNALS:
    /// Not sent for a title that names no category.
    void musicListSelectType(const MusicListCategory& category);

private:
    void musicListSelectChange(const QString& title);

    zv::Popover popover_;
};
