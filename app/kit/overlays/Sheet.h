#pragma once

#include "app/kit/Theme.h"
#include "app/kit/theme/Glide.h"

#include <QPointer>
#include <QWidget>

class ZVButton;

namespace zv {

/// A card with one panel and a close button, centred on a veil over its parent. While it shows, the pointer and the
/// keyboard reach nothing behind it.
///
/// It lies inside the parent, so it follows it on every desktop; only over a parent that is too small for the card is
/// it a dialog of its own.
class Sheet : public QWidget {
    Q_OBJECT

public:
    Sheet(const QString& objectName, const QString& title, QWidget* parent);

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
    void showPanel(QWidget* panel, QSize size, const QColor& background = theme::kPage);
    void dismiss();

    /// How long an open card takes to reach the height of its next panel; no time unless set.
    void setResizeTime(std::chrono::milliseconds time) { resizeTime_ = time; }

Q_SIGNALS:
    /// By the close button or Escape.
    void closeRequested();

protected:
    /// Just before a panel is shown, and just after it is hidden.
    virtual void panelTurned(QWidget& /*panel*/, bool /*isShown*/) {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void open(QSize cardSize);
    [[nodiscard]] QRect card() const;
    void removePanel();
    void arrange();

    ZVButton* const closeButton_;
    QWidget* panel_ = nullptr;
    QColor background_;
    int cardWidth_ = 0;
    Glide cardHeight_;
    std::chrono::milliseconds resizeTime_{};
    QPointer<QWidget> focusBefore_;
};

} // namespace zv
