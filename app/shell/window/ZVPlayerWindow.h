#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

/// The main window. It has one size, except in full screen, where another page takes the place of its content.
class ZVPlayerWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kNormalSize{1000, 670};

    ZVPlayerWindow();
    ~ZVPlayerWindow() override;

    /// The parent of everything that the window shows outside full screen.
    [[nodiscard]] QWidget* windowContentView() const { return windowContentView_; }

    /// Goes to full screen with this page, which it does not own; null goes back, with the keyboard where it was.
    void setFullScreenPage(QWidget* page);

    /// Shows the window, restored if it was minimised, in front and with the keyboard.
    void makeKeyAndOrderFront();

Q_SIGNALS:
    void firstPainted();
    void closed();

    /// The window manager, and not `setFullScreenPage`, has taken the window into full screen, or out of it.
    void enteredFullScreen();
    void leftFullScreen();

protected:
    bool event(QEvent* event) override;

private:
    void becomeKeyWindow();
    void keepPlace();
    void restoreFocus();

    QWidget* const windowContentView_;
    QPointer<QWidget> fullScreenPage_;
    /// Where the keyboard was in the window's content before full screen, to which it returns.
    QPointer<QWidget> focusBeforeFullScreen_;
    bool hasPainted_ = false;
    /// Where the window was when it went to full screen, for a window that is closed there.
    std::optional<QPoint> normalPlace_;
};
