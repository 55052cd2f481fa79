/*
 * Turns Qt's style queries into the theme's sizes, rectangles and paint calls, and passes what it
 * does not handle to Fusion through QProxyStyle. Padding that sizeFromContents adds to a framed
 * line edit is taken off again in subElementRect, so the two must agree. Drawing picks a face by
 * element and leaves most of the painting to the functions in faces. Scroll bar knobs and combo
 * box arrows are painted at the rectangles that subControlRect reports, so a change there moves
 * the picture too.
 */
#include "app/kit/theme/Style.h"

#include "app/kit/Theme.h"
#include "app/kit/theme/Painting.h"
#include "app/kit/theme/StockFaces.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOption>
#include <QTextEdit>

namespace zv {
namespace {

using namespace theme;

constexpr int kScrollerWidth = 10;
constexpr int kMinimumKnob = 32;
constexpr int kFieldPadding = 8;
constexpr int kButtonPadding = 16;
constexpr int kMinimumButtonWidth = 76;
constexpr int kMenuItemHeight = 30;
constexpr int kMenuSeparatorHeight = 9;
constexpr int kMinimumMenuWidth = 148;

// These win over Fusion whatever the widget, since pixelMetric searches them before anything else.
// The scroll bar overlap equals the extent, so in a scroll area the bar lies on top of the content
// instead of taking room beside it.
constexpr std::pair<QStyle::PixelMetric, int> kMetrics[] = {
    {QStyle::PM_ScrollBarExtent, kScrollerWidth},
    {QStyle::PM_ScrollView_ScrollBarOverlap, kScrollerWidth},
    {QStyle::PM_ScrollBarSliderMin, kMinimumKnob},
    {QStyle::PM_IndicatorWidth, 16},
    {QStyle::PM_IndicatorHeight, 16},
    {QStyle::PM_ExclusiveIndicatorWidth, 16},
    {QStyle::PM_ExclusiveIndicatorHeight, 16},
    {QStyle::PM_CheckBoxLabelSpacing, 8},
    {QStyle::PM_RadioButtonLabelSpacing, 8},
    {QStyle::PM_ButtonShiftHorizontal, 0},
    {QStyle::PM_ButtonShiftVertical, 0},
    {QStyle::PM_MenuPanelWidth, 1},
    {QStyle::PM_MenuVMargin, 4},
    {QStyle::PM_SubMenuOverlap, -2},
    {QStyle::PM_ToolTipLabelFrameWidth, 5},
};

constexpr std::pair<QStyle::StyleHint, int> kHints[] = {
    {QStyle::SH_EtchDisabledText, false},
    {QStyle::SH_UnderlineShortcut, false},
    {QStyle::SH_LineEdit_PasswordCharacter, u'•'},
    {QStyle::SH_Menu_Scrollable, true},
    {QStyle::SH_DialogButtonBox_ButtonsHaveIcons, false},
    {QStyle::SH_ScrollBar_ContextMenu, false},
    {QStyle::SH_ItemView_ScrollMode, QAbstractItemView::ScrollPerPixel},
    {QStyle::SH_ItemView_ActivateItemOnSingleClick, false},
};

constexpr std::pair<QPalette::ColorRole, QColor> kPalette[] = {
    {QPalette::Window, kPage},           {QPalette::WindowText, kText},    {QPalette::Base, kPage},
    {QPalette::AlternateBase, kStripe},  {QPalette::Text, kText},          {QPalette::PlaceholderText, kTextMuted},
    {QPalette::Button, kPage},           {QPalette::ButtonText, kText},    {QPalette::Highlight, {255, 229, 148}},
    {QPalette::HighlightedText, kTitle}, {QPalette::Link, kAccentText},    {QPalette::LinkVisited, kAccentText},
    {QPalette::ToolTipBase, kDarkPanel}, {QPalette::ToolTipText, kOnDark}, {QPalette::Mid, kBorder},
    {QPalette::Dark, kBorderStrong},
};

bool isTextArea(const QWidget* widget)
{
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

bool isFramedField(const QStyleOption* option)
{
    // A null option or one of another type fails the cast and counts as unframed. So does a line
    // edit with its frame switched off, which reports a line width of 0.
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    return frame && frame->lineWidth > 0;
}

/// A scroll bar has no buttons: its knob travels its whole length.
QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part)
{
    const bool horizontal = bar.orientation == Qt::Horizontal;
    const int length = horizontal ? bar.rect.width() : bar.rect.height();
    // Widened to 64 bits before the subtraction, as a range spanning all of int would overflow.
    // The lower bound of 1 keeps an empty range with no page step from dividing by zero.
    const qint64 total = std::max<qint64>(1, qint64{bar.maximum} - bar.minimum + bar.pageStep);
    // The knob takes the page's share of the bar. With length 400, range 0 to 900 and page 100 the
    // total is 1000 and the knob 40; with page 50 the share is 400 * 50 / 950 = 21, which rises to
    // 32. The outer min comes last, so a bar shorter than 32 is filled by its knob.
    const int knob = std::min(length, std::max(kMinimumKnob, static_cast<int>(qint64{length} * bar.pageStep / total)));
    // The knob travels over the length it leaves free: in a bar of 400 with a knob of 40, position
    // 450 of 0 to 900 starts it at 180. The page areas then run from 0 to 180 and from 220 to 400,
    // without gap or overlap.
    const int start =
        QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - knob, bar.upsideDown);
    const auto span = [&](int from, int size) {
        return horizontal ? QRect(from, 0, size, bar.rect.height()) : QRect(0, from, bar.rect.width(), size);
    };
    switch (part) {
    case QStyle::SC_ScrollBarGroove:
        return span(0, length);
    case QStyle::SC_ScrollBarSlider:
        return span(start, knob);
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + knob, length - start - knob);
    default:
        return {};
    }
}

QSize menuItemSize(const QStyleOptionMenuItem& item, QSize contents)
{
    if (item.menuItemType == QStyleOptionMenuItem::Separator)
        return {kMinimumMenuWidth, kMenuSeparatorHeight};
    // With a text inset of 32, contents of 100 give 100 + 32 + 28 + 8 = 168, while contents of 60
    // give 128 and are raised to 148.
    const int width = contents.width() + faces::menuTextInset(item) + faces::kMenuEndInset + kFieldPadding;
    return {std::max(width, kMinimumMenuWidth), kMenuItemHeight};
}

} // namespace

Style::Style() : QProxyStyle(QStringLiteral("Fusion")) {}

QPalette Style::standardPalette() const
{
    QPalette palette(kPanel, kPage);
    for (const auto& [role, colour] : kPalette)
        palette.setColor(role, colour);
    // Has to follow the loop above, since setColor without a group writes the disabled group as
    // well and would undo these.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, kTextDisabled);
    return palette;
}

void Style::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // The square viewport would paint over the rounded frame.
    if (isTextArea(widget))
        static_cast<QAbstractScrollArea*>(widget)->viewport()->setAutoFillBackground(false);
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    for (const auto& [known, value] : kMetrics) {
        if (known == metric)
            return value;
    }
    // The wider frame keeps the square viewport clear of the rounded corners that drawPrimitive
    // paints for a text area.
    if (metric == PM_DefaultFrameWidth && isTextArea(widget))
        return kRadius;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* result) const
{
    for (const auto& [known, value] : kHints) {
        if (known == hint)
            return value;
    }
    return QProxyStyle::styleHint(hint, option, widget, result);
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                              const QWidget* widget) const
{
    const QSize stock = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const int height = std::max(contents.height(), kControlHeight);
    // Contents 40 wide give 40 + 32 = 72, raised to 76; contents 50 wide give 82.
    if (type == CT_PushButton)
        return {std::max(contents.width() + 2 * kButtonPadding, kMinimumButtonWidth), height};
    if (type == CT_ComboBox) // its list is as wide as it is, and insets the items like a menu
        return {contents.width() + faces::kMenuTextInset + faces::kMenuEndInset, height};
    // The extra width is what subElementRect takes off again at both sides; without it the text
    // would lose 16 pixels.
    if (type == CT_LineEdit && isFramedField(option))
        return {stock.width() + 2 * kFieldPadding, height};
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); item && type == CT_MenuItem)
        return menuItemSize(*item, contents);
    return stock;
}

QRect Style::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect stock = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_LineEditContents && isFramedField(option))
        return stock.adjusted(kFieldPadding, 0, -kFieldPadding, 0);
    return stock;
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                            const QWidget* widget) const
{
    // Answered before Fusion, whose layout keeps space for arrow buttons at the ends.
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return scrollBarPart(*bar, part);
    const QRect stock = QProxyStyle::subControlRect(control, option, part, widget);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return stock.adjusted(kFieldPadding, 0, 0, 0);
    if (control == CC_ComboBox && part == SC_ComboBoxArrow)
        return stock.translated(-kRadiusSmall, 0);
    return stock;
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
        // The widget may be null, and a button that never had the property set yields an invalid
        // variant, which reads as false.
        return faces::paintButton(*painter, *option, widget && widget->property(kPrimaryProperty).toBool());
    case PE_PanelLineEdit:
        if (isFramedField(option))
            faces::paintField(*painter, *option);
        return;
    case PE_Frame:
        if (isTextArea(widget))
            return faces::paintField(*painter, *option);
        return paintRoundedBox(*painter, option->rect, 0, {}, kBorder);
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck:
        return faces::paintCheckBox(*painter, *option);
    case PE_IndicatorRadioButton:
        return faces::paintRadioButton(*painter, *option);
    case PE_PanelMenu:
        return paintRoundedBox(*painter, option->rect, 0, kPage, kBorder);
    case PE_PanelTipLabel:
        return painter->fillRect(option->rect, kDarkPanel);
    case PE_FrameMenu:
    case PE_FrameFocusRect: // each face shows the focus itself
    case PE_PanelScrollAreaCorner:
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const
{
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); item && element == CE_MenuItem) {
        // The list of a combo box has no menu panel behind its items.
        if (qobject_cast<const QComboBox*>(widget))
            painter->fillRect(item->rect, kPage);
        faces::paintMenuItem(*painter, *item);
    } else if (element == CE_PushButtonBevel) {
        // Goes through this class's drawPrimitive, so a bevel gets the same face and the same test
        // of the primary property.
        drawPrimitive(PE_PanelButtonCommand, option, painter, widget);
    } else if (element == CE_HeaderSection || element == CE_HeaderEmptyArea) {
        faces::paintHeaderSection(*painter, *option);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const
{
    // Only the knob is painted, with no groove, so content under the overlapping bar stays
    // visible.
    if (control == CC_ScrollBar)
        faces::paintScrollKnob(*painter, *option, subControlRect(control, option, SC_ScrollBarSlider, widget));
    else if (control == CC_ComboBox)
        faces::paintComboBox(*painter, *option, subControlRect(control, option, SC_ComboBoxArrow, widget));
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace zv
