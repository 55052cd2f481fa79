/*
 * Joins a line edit and a button in one painted box and passes the field's text through a
 * formatter. A user's edit is filtered first, then the button and the field are laid out again,
 * and only then does the box emit textEdited, so its listeners read the filtered value. The
 * field's text is the sole copy of the value: stringValue and setStringValue convert it on the way
 * out and in. Focus changes of the field arrive through an event filter.
 */
#include "app/kit/text/InputBox.h"

#include "app/kit/Theme.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/theme/Painting.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>

namespace zv {
namespace {

constexpr int kInset = 10;
constexpr int kButtonSide = 21;
constexpr QSize kSize{260, 40};

} // namespace

InputBox::InputBox(const QString& placeholder, QWidget* parent)
    : QWidget(parent), label_(new QLineEdit(this)), button_(new ZVButton(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::IBeamCursor);
    setFocusProxy(label_);
    setCellPlaceholder(placeholder);
    button_->hide();
    setButtonSize(kButtonSide);

    QPalette clear = label_->palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    label_->setPalette(clear);
    label_->setFrame(false);
    label_->setObjectName("field");
    label_->installEventFilter(this);
    connect(label_, &QLineEdit::returnPressed, this, &InputBox::returnPressed);
    connect(label_, &QLineEdit::textEdited, this, [this] {
        filterEdit();
        controlTextDidChange();
        Q_EMIT textEdited();
    });
    // Return or loss of focus regroups what was typed: with the phone formatter 12345678901 then
    // shows as 123-4567-8901, while stringValue stays 12345678901.
    connect(label_, &QLineEdit::editingFinished, this, [this] { setStringValue(stringValue()); });
}

InputBox::~InputBox()
{
    // The field loses its focus when it is destroyed, which is after this box.
    label_->removeEventFilter(this);
    label_->disconnect(this);
}

QString InputBox::stringValue() const
{
    return formatter_->objectValueForString(label_->text());
}

void InputBox::setStringValue(const QString& value)
{
    // Equal text is left alone because setText would move the caret to the end and clear the undo
    // history.
    if (const QString text = formatter_->stringForObjectValue(value); text != label_->text())
        label_->setText(text);
}

void InputBox::setCellPlaceholder(const QString& placeholder)
{
    label_->setPlaceholderText(placeholder);
    if (!hasFieldName_)
        label_->setAccessibleName(placeholder);
}

void InputBox::setFieldName(const QString& name)
{
    hasFieldName_ = true;
    label_->setAccessibleName(name);
}

void InputBox::setLabelColor(const QColor& colour)
{
    theme::setTextColor(*label_, colour);
}

void InputBox::setLabelFont(const QFont& font)
{
    label_->setFont(font);
}

void InputBox::setButtonSize(int side)
{
    button_->resize(side, side);
    // isHidden and not isVisible, which is also false while the box itself is not on screen and
    // would lose the button's room.
    updateLabelFrame(!button_->isHidden());
}

void InputBox::setImageName(const QString& name)
{
    button_->updateButtonImage(name, name);
}

void InputBox::setTextFormatter(std::shared_ptr<const ZVFormatter> formatter)
{
    // A null pointer selects the pass-through formatter, so the other methods can use formatter_
    // without a check. Text already in the field is not reformatted here.
    formatter_ = formatter ? std::move(formatter) : std::make_shared<ZVFormatter>();
}

void InputBox::setCellInputSourceLocales()
{
    label_->setInputMethodHints(label_->inputMethodHints() | Qt::ImhLatinOnly);
    label_->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void InputBox::setBordered(bool bordered)
{
    bordered_ = bordered;
    update();
}

QSize InputBox::sizeHint() const
{
    return kSize;
}

void InputBox::filterEdit()
{
    if (!formatter_->filtersEdits())
        return;
    // setText does not emit the field's textEdited, so the edit handler is not entered again from
    // here.
    label_->setText(formatter_->filtered(label_->text()));
    label_->end(false);
}

void InputBox::controlTextDidChange()
{
    updateLabelFrame(!label_->text().isEmpty());
}

void InputBox::updateLabelFrame(bool showButton)
{
    // In a 260 wide box the field is 240 wide, or 209 beside a 21 wide button.
    const int buttonRoom = showButton ? button_->width() + kInset : 0;
    // The field is as high as the box, not the few points that each font size would get on a narrower system font:
    // the lines of the CJK font here are taller (19 px at 13 px), and would lose their descenders. The text is
    // centred in the box either way.
    label_->setGeometry(rect().adjusted(kInset, 1, -kInset - buttonRoom, -1));
    button_->move(width() - kInset - button_->width(), (height() - button_->height()) / 2);
    button_->setVisible(showButton);
}

bool InputBox::eventFilter(QObject* watched, QEvent* event)
{
    // A popup, such as the field's context menu, borrows the focus only for a while, so the button
    // stays and focusLost is not called.
    if (event->type() == QEvent::FocusIn) {
        controlTextDidChange();
        // The border colour follows the field's focus, so the box must be repainted too.
        update();
    } else if (event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        updateLabelFrame(false);
        focusLost();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void InputBox::paintEvent(QPaintEvent*)
{
    if (!bordered_)
        return;
    QPainter painter(this);
    paintRoundedBox(painter, rect(), theme::kRadius, isEnabled() ? theme::kPage : theme::kPanel,
                    label_->hasFocus() ? theme::kAccentDeep : theme::kBorder);
}

void InputBox::resizeEvent(QResizeEvent*)
{
    updateLabelFrame(!button_->isHidden());
}

void InputBox::mousePressEvent(QMouseEvent*)
{
    label_->setFocus(Qt::MouseFocusReason);
}

} // namespace zv
