/*
 * Splits a text at "&" into links and lays them out from left to right. linkRects() is the one
 * source of geometry for painting, hit testing and the size hint, so what is drawn and what reacts
 * agree. Its rectangles match the links by index, but there may be fewer of them than links.
 */
#include "app/kit/text/ZVClickTextFeild.h"

#include "app/foundation/TextCleaner.h"
#include "app/foundation/TextMetrics.h"
#include "app/kit/Theme.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"

#include <QMouseEvent>
#include <QPainter>

using namespace zv;

namespace {

constexpr QChar kSeparator = u'&';

int separatorWidth(const QFont& font)
{
    return qRound(widthConstrainToSingleLineWithFont(kSeparator, font));
}

} // namespace

ZVClickTextFeild::ZVClickTextFeild(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void ZVClickTextFeild::setString(const QString& text)
{
    const QString cleaned = cleanText(text);
    // Splitting an empty string would give one empty link instead of none.
    links_ = cleaned.isEmpty() ? QStringList() : cleaned.split(kSeparator);
    setAccessibleName(cleaned);
    // The old index may not exist among the new links.
    highlight(-1);
    updateGeometry();
    update();
}

std::vector<QRect> ZVClickTextFeild::linkRects(const QStringList& links, const QFont& font, QSize field)
{
    std::vector<QRect> rects;
    int x = 0;
    for (const QString& link : links) {
        // In a field of 100 with links of 60 and 70 and a separator of 10, the first takes 0 to 60
        // and the second starts at 70, cut to 30. A third would start past the edge and gets no
        // rectangle.
        if (x >= field.width())
            break;
        rects.emplace_back(x, 0, std::min(textWidth(link, font), field.width() - x), field.height());
        x += rects.back().width() + separatorWidth(font);
    }
    return rects;
}

int ZVClickTextFeild::linkAt(QPoint position) const
{
    const auto rects = linkRects(links_, font(), size());
    const auto found = std::ranges::find_if(rects, [=](const QRect& rect) { return rect.contains(position); });
    return found == rects.end() ? -1 : static_cast<int>(found - rects.begin());
}

std::optional<QString> ZVClickTextFeild::linkMouseDown(QPoint position)
{
    const int link = linkAt(position);
    if (link < 0)
        return std::nullopt;
    highlight(-1);
    return links_[link];
}

void ZVClickTextFeild::highlight(int link)
{
    // Moves within the same link end here, without a repaint.
    if (std::exchange(highlighted_, link) == link)
        return;
    setCursor(link < 0 ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

QSize ZVClickTextFeild::sizeHint() const
{
    // The widest possible field cuts no link in practice. right() is the last pixel inside the
    // rectangle, hence the 1 added.
    const auto rects = linkRects(links_, font(), {QWIDGETSIZE_MAX, 1});
    return {rects.empty() ? 0 : rects.back().right() + 1, fontMetrics().height()};
}

void ZVClickTextFeild::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto rects = linkRects(links_, font(), size());
    for (int link = 0; link < std::ssize(rects); ++link) {
        const QRect& rect = rects[link];
        paintText(painter, rect, links_[link], font(), link == highlighted_ ? theme::kAccentText : theme::kText);
        // Tests links_, not rects, so the separator is drawn even when the next link has no room.
        if (link + 1 < links_.size())
            paintText(painter, QRect(rect.x() + rect.width(), 0, separatorWidth(font()), height()), kSeparator, font(),
                      theme::kText, Qt::AlignCenter);
    }
}

void ZVClickTextFeild::mouseMoveEvent(QMouseEvent* event)
{
    highlight(linkAt(event->pos()));
    // Ignored so that the parent widget gets the move too.
    event->ignore();
}

void ZVClickTextFeild::leaveEvent(QEvent*)
{
    highlight(-1);
}
