#pragma once

#include <QPointer>
#include <QWidget>

class LoginPanel;
class ZVButton;

/// The frame of the login window: a card with one panel and a close button, centred on a veil over its parent.
///
/// It lies inside the parent rather than in a window of its own, so it follows it on every desktop. While it shows,
/// the pointer and the keyboard reach nothing behind it.
class LoginSheet : public QWidget {
    Q_OBJECT

public:
    explicit LoginSheet(QWidget* parent);

    /// Takes over a panel, and keeps it hidden until it is shown.
    template <class Panel>
    Panel* add()
    {
        auto* panel = new Panel;
        panel->setParent(this);
        panel->hide();
        return panel;
    }

    /// Opens the sheet if it is closed.
    void showPanel(LoginPanel* panel, QSize size);
    void dismiss();

Q_SIGNALS:
    /// By the close button or Escape.
    void closeRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QRect card() const;
    void removePanel();
    void arrange();

    ZVButton* closeButton_;
    LoginPanel* panel_ = nullptr;
    QSize cardSize_;
    QPointer<QWidget> focusBefore_;
};
