#pragma once

#include "app/kit/theme/Glide.h"

#include <QObject>

#include <functional>

class ZVDesktopLrcWindowController;
class ZVMaskView;
class ZVView;

/// Shows and hides the lyric in the style of the settings: floating on the desktop, or as a page that slides in over
/// the right edge of the content pane.
class LyricPresenter : public QObject {
    Q_OBJECT

public:
    explicit LyricPresenter(QWidget& mainBox);
    ~LyricPresenter() override;

    /// True while either style is up, until the side page has slid out.
    [[nodiscard]] bool isPresentingDetail() const { return isPresentingDetail_; }

    void showLyricView();
    void showDesktopLyricView();

    /// `hander` runs once the lyric is gone, and not at all when none was up.
    void hideDesktopLyricView(bool resetButton = true, std::function<void()> hander = {});

    /// Each of these hides its own style only.
    void hideSidePage();
    void hideDesktopWindow();

Q_SIGNALS:
    void buttonLit(bool lit);
    void closedByItsOwnButton();
    /// The desktop lyric's window has been made; a click gives it the keyboard.
    void desktopWindowMade(QWidget* window);

private:
    void showDesktopWindow();
    void showSidePage();
    void addMask();
    void placeSidePage();
    void didHide();
    void setTablesCovered(bool covered);

    QWidget& mainBox_;
    ZVDesktopLrcWindowController* desktopLyric_ = nullptr;
    ZVView* navigationContainer_ = nullptr;
    ZVMaskView* mask_ = nullptr; ///< only while the side page is up
    zv::Glide slide_;            ///< how much of the side page is in view
    std::function<void()> hander_;
    bool isPresentingDetail_ = false;
};
