/*
 * Draws a line edit as a capsule and gives it a button that empties it. Each paint puts the
 * background down first and lets QLineEdit draw over it, with colours that follow focus and hover
 * and a rim that follows the width. The button's visibility hangs on the text alone, however the
 * text was changed.
 */
#include "app/pages/search/ZVSearchFieldCell.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>

using namespace zv;

namespace {

constexpr QSize kSize{240, 28};
// Shared by the text margins, the magnifier and the clear button, so that text runs under neither.
constexpr int kEndRoom = 28;
constexpr QColor kTyped{13, 13, 13};
constexpr qreal kShadowOpacity = 0.08;

// The rim and the shadow fade in between these widths.
constexpr qreal kBareWidth = 26;
constexpr qreal kFullWidth = 200;

} // namespace

ZVSearchFieldCell::ZVSearchFieldCell(QWidget* parent)
    : QLineEdit(parent), cancelButton_(new ZVButton("search_cancel", "btnSearchCancel", "清除", this))
{
    setObjectName("searchField");
    setAccessibleName("搜索");
    setPlaceholderText("搜索");
    setFixedSize(kSize);
    setFrame(false);
    // Makes Qt repaint when the mouse enters or leaves, which the underMouse() colour relies on.
    setAttribute(Qt::WA_Hover);
    setFont(theme::font(theme::kFontSmall));
    setTextMargins(kEndRoom, 0, kEndRoom, 0);

    QPalette colours = palette();
    colours.setColor(QPalette::Text, kTyped);
    colours.setColor(QPalette::PlaceholderText, theme::kTextSecondary);
    setPalette(colours);

    cancelButton_->hide();
    connect(cancelButton_, &ZVButton::clicked, this, &ZVSearchFieldCell::cancel);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { cancelButton_->setHidden(text.isEmpty()); });
}

void ZVSearchFieldCell::cancel()
{
    // Deleting a selection counts as editing and emits textEdited, which clear() does not;
    // listeners to typing thus learn that the field is empty.
    selectAll();
    del();
}

void ZVSearchFieldCell::resizeEvent(QResizeEvent* event)
{
    cancelButton_->setGeometry(width() - kEndRoom - 1, 0, kEndRoom, height());
    QLineEdit::resizeEvent(event);
}

void ZVSearchFieldCell::paintEvent(QPaintEvent* event)
{
    // The painter in there has to be finished before QLineEdit opens its own on the same widget.
    drawBackground();
    QLineEdit::paintEvent(event);
}

void ZVSearchFieldCell::drawBackground()
{
    // A width of 113 gives 87 / 174 = 0.5; the usual 240 gives more than 1 and is clamped.
    const qreal strength = std::clamp((width() - kBareWidth) / (kFullWidth - kBareWidth), 0.0, 1.0);
    const QRectF capsule = QRectF(rect()).adjusted(1, 0, -1, 0);
    QPainter painter(this);
    // Opaque, because the dark header would turn a translucent capsule grey.
    paintPill(painter, capsule, hasFocus() || underMouse() ? theme::kPage : theme::kPanel);

    QLinearGradient innerShadow(0, 0, 0, 4);
    innerShadow.setStops({{0, theme::withAlpha(Qt::black, kShadowOpacity * strength)}, {1, Qt::transparent}});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(theme::withAlpha(hasFocus() ? theme::kAccent : theme::kHairline, strength));
    painter.setBrush(innerShadow);
    // Half a pixel inwards, so that the one-pixel pen covers whole pixels instead of smearing over
    // two.
    const QRectF rim = capsule.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(rim, rim.height() / 2, rim.height() / 2);

    paintImageCentred(painter, QRect(4, 0, kEndRoom, height()), "index_search");
}
