#pragma once

#include <QWidget>

class QMenu;
class ZVButton;
class ZVControl;

namespace zv {
class CoverImageView;
class Label;
class Spinner;
} // namespace zv

/// The top strip of the main window: logo, back and forward, search, the account, the menu and the mini button.
class HeaderBar : public QWidget {
    Q_OBJECT

public:
    /// Takes over the search field, but not the menu.
    HeaderBar(QWidget* searchField, QMenu& menu, QWidget* parent = nullptr);

    void setHistoryState(bool canGoBack, bool canGoForward);

    void showSignedOut();
    void showUser(const QString& name, const QString& photoAddress);

    /// A spinner takes the place of the picture while the automatic login runs.
    void setCurrentIsLoging(bool running);
    [[nodiscard]] QWidget* userControl() const;

Q_SIGNALS:
    void previousView();
    void nextView();
    void logInOut();
    void showMiniWindow();

private:
    void fillUserControl();

    ZVButton* const btnPreviousView_;
    ZVButton* const btnNextView_;
    ZVControl* const userControl_;
    zv::CoverImageView* const userHeader_;
    zv::Spinner* const progressLoading_;
    zv::Label* const userName_;
};
