#pragma once

#include "platform/Timer.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include <optional>

class QRLFooterView;

/// A frameless view that scrolls one document vertically, smoothly, under a floating scroller. The document is as wide
/// as the view and at least as high. A load-more footer can follow it.
class WMXScrollView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit WMXScrollView(QWidget* parent = nullptr);

    /// Takes over the document, whose layout or size hint gives its height unless `setDocumentHeight` does.
    void setDocumentView(QWidget* document);
    [[nodiscard]] QWidget* documentView() const { return document_; }
    void setDocumentHeight(int height);

    /// How far the document is scrolled.
    [[nodiscard]] int contentOffset() const;
    void setContentOffset(int offset);
    void scrollToOrigin() { setContentOffset(0); }
    /// Scrolls as little as brings that part of the document into view, its top first. A control of the document that
    /// the tab key reaches comes into view this way.
    void reveal(const QRect& area);

    /// Takes over the footer, which replaces any other. It starts loading whenever scrolling by wheel, scroll bar or
    /// keys comes to rest near the end.
    void setLzp_footer(QRLFooterView* footer);
    [[nodiscard]] QRLFooterView* lzp_footer() const;
    [[nodiscard]] bool isScrolling() const { return rest_.isActive(); }

protected:
    /// After every scroll and change of size.
    virtual void visibleAreaChanged() {}

    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    [[nodiscard]] int wantedHeight() const;
    void tile();
    void placeContents();
    void didLiveScroll();
    void didEndLiveScroll();

    QPointer<QWidget> document_;
    std::optional<int> documentHeight_;
    QPointer<QRLFooterView> footer_;
    zv::Timer rest_;
};
