/*
 * Paints stock controls in their various states from the style option alone. Buttons, fields,
 * toggles and scroll knobs decode the option's flags into a State, choose colours by a fixed
 * priority and hand the shape to the shared strokes; menu items read their flags directly, and
 * header sections ignore them. Nothing is kept between calls, so a new look takes only a repaint
 * with a new option. An invalid QColor among the choices means that the fill or border is left
 * out.
 */
#include "app/kit/theme/StockFaces.h"

#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"

#include <QPainter>
#include <QStyleOption>

namespace zv::faces {
namespace {

using namespace theme;

constexpr int kGlyphSide = 12;
constexpr int kMenuIconSide = 16;
constexpr int kMenuItemInset = 4;
constexpr int kMenuPlainTextInset = 12;

// Members are set in the order of declaration. Hovered reads enabled and reachedByKeys reads
// focused, so those two have to stay ahead of them.
struct State {
    explicit State(const QStyleOption& option)
        : enabled(option.state & QStyle::State_Enabled), hovered(enabled && option.state & QStyle::State_MouseOver),
          pressed(option.state & QStyle::State_Sunken), on(option.state & QStyle::State_On),
          focused(option.state & QStyle::State_HasFocus),
          reachedByKeys(focused && option.state & QStyle::State_KeyboardFocusChange)
    {}

    bool enabled;
    bool hovered;
    bool pressed;
    bool on;
    bool focused;
    // Narrower than focused: buttons and toggles mark only focus moved by the keyboard, while a
    // field marks both kinds.
    bool reachedByKeys;
};

QRectF centredSquare(const QRectF& area, qreal side)
{
    return {area.center() - QPointF(side, side) / 2, QSizeF(side, side)};
}

// Disabled is tested first, since pressed may still be set then. Pressed in turn wins over
// hovered, as both can hold during a click.
QColor accentFill(const State& state)
{
    if (!state.enabled)
        return kHover;
    return state.pressed ? kAccentDeep : state.hovered ? kAccentHover : kAccent;
}

/// The box of a check box, or the disc of a radio button.
void paintToggle(QPainter& painter, const QRectF& rect, qreal radius, const State& state)
{
    const QColor fill = state.on ? accentFill(state) : state.pressed || !state.enabled ? kPanel : kPage;
    const QColor restingBorder = state.on ? QColor() : state.hovered ? kAccentDeep : kBorderStrong;
    paintRoundedBox(painter, rect, radius, fill, state.reachedByKeys ? kHeader : restingBorder);
}

} // namespace

void paintButton(QPainter& painter, const QStyleOption& option, bool primary)
{
    const State state(option);
    // The cast gives null for an option of another type, which is then painted as a button that is
    // not flat.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option);
    const bool flat = button && button->features & QStyleOptionButton::Flat;
    if (primary) {
        paintRoundedBox(painter, option.rect, kRadius, accentFill(state), state.reachedByKeys ? kHeader : QColor());
    } else if (flat) {
        paintRoundedBox(painter, option.rect, kRadius, state.hovered || state.pressed ? kHalo : QColor());
    } else {
        // Pressed beats checked and checked beats hovered, so a checked button keeps its fill
        // under the pointer.
        const QColor fill = state.pressed ? kSelection : state.on ? kAccentWash : state.hovered ? kPanel : kPage;
        paintRoundedBox(painter, option.rect, kRadius, fill, state.reachedByKeys || state.on ? kAccentDeep : kBorder);
    }
}

void paintField(QPainter& painter, const QStyleOption& option)
{
    const State state(option);
    const QColor border = state.focused ? kAccentDeep : state.hovered ? kBorderStrong : kBorder;
    paintRoundedBox(painter, option.rect, kRadius, state.enabled ? option.palette.base().color() : kPanel, border);
}

void paintComboBox(QPainter& painter, const QStyleOption& option, const QRect& arrow)
{
    paintButton(painter, option, false);
    paintIcon(painter, centredSquare(arrow, kGlyphSide), "chevron-down", kTextMuted);
}

void paintCheckBox(QPainter& painter, const QStyleOption& option)
{
    const State state(option);
    paintToggle(painter, option.rect, kRadiusSmall, state);
    const QColor mark = state.enabled ? kOnAccent : kTextDisabled;
    // The partly checked state has a flag of its own and gets a minus; the tick wins if both flags
    // are set.
    if (state.on || option.state & QStyle::State_NoChange)
        paintIcon(painter, centredSquare(option.rect, kGlyphSide), state.on ? "check" : "minus", mark);
}

void paintRadioButton(QPainter& painter, const QStyleOption& option)
{
    constexpr int kDotSide = 6;
    const State state(option);
    paintToggle(painter, option.rect, option.rect.height() / 2.0, state);
    if (state.on)
        paintPill(painter, centredSquare(option.rect, kDotSide), state.enabled ? kOnAccent : kTextDisabled);
}

void paintScrollKnob(QPainter& painter, const QStyleOption& option, const QRect& knob)
{
    constexpr QColor kResting{128, 128, 144, 90};
    constexpr QColor kActive{128, 128, 144, 170};
    const State state(option);
    const bool active = state.hovered || state.pressed;
    // Only the near side moves. A vertical knob in 12 pixels is 12 - 4 - 2 = 6 wide at rest and 8
    // when active, with its right edge fixed.
    const int inset = active ? 2 : 4;
    const bool horizontal = option.state & QStyle::State_Horizontal;
    paintPill(painter, horizontal ? knob.adjusted(2, inset, -2, -2) : knob.adjusted(inset, 2, -2, -2),
              active ? kActive : kResting);
}

int menuTextInset(const QStyleOptionMenuItem& item)
{
    // Both fields describe the whole menu, so a single icon or checkable item indents every title
    // and they stay in line.
    return item.menuHasCheckableItems || item.maxIconWidth > 0 ? kMenuTextInset : kMenuPlainTextInset;
}

void paintMenuItem(QPainter& painter, const QStyleOptionMenuItem& item)
{
    const QRect row = item.rect.adjusted(kMenuItemInset, 0, -kMenuItemInset, 0);
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        // The row is already 4 in from the item, so the line keeps 8 from either end: 184 long in
        // an item of 200.
        painter.fillRect(row.x() + kMenuItemInset, row.center().y(), row.width() - 2 * kMenuItemInset, 1, kHairline);
        return;
    }

    const bool enabled = item.state & QStyle::State_Enabled;
    if (enabled && item.state & QStyle::State_Selected)
        paintRoundedBox(painter, row, kRadiusSmall, kPanel);

    const QRect gutter(row.x(), row.y(), kMenuTextInset, row.height());
    const QRect end(row.right() - kMenuEndInset + kMenuItemInset, row.y(), kMenuEndInset, row.height());
    // Tick and icon share the gutter, so a checked item shows the tick in place of its icon.
    if (item.checked && item.checkType != QStyleOptionMenuItem::NotCheckable)
        paintIcon(painter, centredSquare(gutter, kGlyphSide), "check", enabled ? kAccentText : kTextDisabled);
    else
        item.icon.paint(&painter, centredSquare(gutter, kMenuIconSide).toRect(), Qt::AlignCenter,
                        enabled ? QIcon::Normal : QIcon::Disabled);
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
        paintIcon(painter, centredSquare(end, kGlyphSide), "chevron-right", enabled ? kText : kTextDisabled);

    // The shortcut follows the title after a tab.
    const QRect textRect = row.adjusted(menuTextInset(item), 0, -3 * kMenuItemInset, 0);
    constexpr int kFlags = Qt::AlignVCenter | static_cast<int>(Qt::TextHideMnemonic | Qt::TextSingleLine);
    painter.save();
    painter.setFont(item.font);
    painter.setPen(enabled ? kText : kTextDisabled);
    painter.drawText(textRect, kFlags, item.text.section(u'\t', 0, 0));
    painter.setPen(enabled ? kTextMuted : kTextDisabled);
    // Empty for a text without a tab, and then no shortcut appears. "Copy\tCtrl+C" puts "Ctrl+C"
    // at the right edge.
    painter.drawText(textRect, kFlags | Qt::AlignRight, item.text.section(u'\t', 1));
    painter.restore();
}

void paintHeaderSection(QPainter& painter, const QStyleOption& option)
{
    painter.fillRect(option.rect, kPage);
    // QRect::bottom() is the last row inside the rectangle, 29 for a height of 30 from 0, so the
    // line lies on the fill and not below it.
    painter.fillRect(option.rect.x(), option.rect.bottom(), option.rect.width(), 1, kHairline);
}

} // namespace zv::faces
