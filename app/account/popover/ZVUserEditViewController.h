#pragma once

#include "app/kit/overlays/Popover.h"
#include "platform/Shared.h"

class ZVButton;

namespace zv {
class CoverImageView;
class Label;
} // namespace zv

/// The popover under the user control: avatar, nickname, membership badge, play count and three actions.
/// It keeps itself up to date while hidden, and closes before it signals an action.
class ZVUserEditViewController : public QObject {
    Q_OBJECT

public:
    static ZVUserEditViewController& shareView() { return zv::shared<ZVUserEditViewController>(); }

    ZVUserEditViewController();

    /// `btnFrame`, in the anchor's coordinates, stands in for the anchor's own bounds. A click on the anchor is left
    /// to the anchor.
    void showPopover(QWidget* anchor, const QRect& btnFrame = {}) { popover_.show(anchor, btnFrame); }
    void dismissPopover() { popover_.dismiss(); }
    [[nodiscard]] bool isVisable() const { return popover_.isShown(); }
    [[nodiscard]] QWidget* view() const { return popover_.content(); }

    /// Where the badge comes from: the name of its image, or nothing for no badge.
    void setVipBadgeSource(std::function<QString()> source);

Q_SIGNALS:
    void userEditViewShowPreferences();
    void userEditViewLogout();
    void userPersonalCenter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Action = void (ZVUserEditViewController::*)();

    QWidget* makeAction(const QString& objectName, const QString& title, const QString& image, Action action);
    void trigger(Action action);
    void userInfoUpdate();
    void updateListenCount();
    void updateVipStateIcon();

    zv::Popover popover_;
    zv::CoverImageView* userHeader_;
    zv::Label* userName_;
    ZVButton* userVipStateIcon_;
    zv::Label* listenCount_;
    std::function<QString()> vipBadge_;
};
