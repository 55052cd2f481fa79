#pragma once

#include "app/kit/Theme.h"
#include "app/kit/overlays/ClickWatcher.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace zv {

/// A rounded panel that opens beside a control, its anchor, and shows one content widget.
///
/// A click outside closes it and still reaches its target. A click on the anchor is left to the anchor, whose action
/// should `toggle`. Escape, and moving, resizing or hiding the window, close it too. Opening it never takes the
/// keyboard. It floats inside the anchor's window where there is room, and in a window of its own where there is not.
class Popover : public QObject {
    Q_OBJECT

public:
    enum class Side { Above, Below };

    struct Options {
        Side side = Side::Below;
        /// Which edge lines up with the anchor's: left, right or centre.
        Qt::Alignment alignment = Qt::AlignHCenter;
        bool arrow = true;
        /// Whether a wheel turn outside the panel closes it, and whether any wheel turn does, over the panel too.
        bool closesOnWheel = false;
        bool closesOnAnyWheel = false;
        QColor background = theme::kPage;
        int gap = 4; ///< between the anchor and the panel or its arrow
        /// Pins the panel this far in from the right edge and down from the top of the anchor's window, instead of
        /// beside the anchor. Its arrow still points at the anchor.
        std::optional<QPoint> windowCornerInset = {};
    };

    /// Takes over the content, which is shown at its fixed size or else its size hint. The content should leave its
    /// corners unpainted: the panel's background lies behind it.
    Popover(QWidget* content, Options options, QObject* parent = nullptr);
    ~Popover() override;

    /// Opens at the anchor, or moves there and fits the content's new size. `anchorRect`, in the anchor's
    /// coordinates, stands in for the anchor's own bounds.
    void show(QWidget* anchor, const QRect& anchorRect = {});
    void toggle(QWidget* anchor);
    void dismiss();
    /// Closes every popover shown in that window, as something comes over all of it.
    static void dismissAllIn(const QWidget& window);

    [[nodiscard]] bool isShown() const { return isShown_; }
    [[nodiscard]] QWidget* content() const { return content_; }
    [[nodiscard]] Options& options() { return options_; }

Q_SIGNALS:
    void shown();
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Panel;

    void adoptHost(QWidget& host);
    void place();

    QPointer<QWidget> content_;
    Options options_;
    std::unique_ptr<Panel> panel_;
    QPointer<QWidget> host_;
    QPointer<QWidget> focusBefore_;
    QRect anchorOnScreen_;
    bool isShown_ = false;
    ClickWatcher clicks_;
};

} // namespace zv
