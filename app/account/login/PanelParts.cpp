#include "app/account/login/PanelParts.h"

#include "app/kit/images/CoverImageView.h"

namespace zv::login {
namespace {

constexpr QColor kErrorText{208, 29, 29};
constexpr int kLogoSide = 52;
constexpr int kErrorLineHeight = 28;
constexpr int kPrimaryFontSize = 17;
constexpr int kFieldButtonSide = 21;

ZVLogInButtonView* makeButton(const QString& objectName, const QString& title, const QColor& fill, const QColor& text)
{
    auto* button = new ZVLogInButtonView;
    button->setObjectName(objectName);
    button->setCellLabelText(title);
    button->setViewBackgroundColor(fill);
    button->setLabelColor(text);
    button->setFixedHeight(kButtonHeight);
    return button;
}

template <class Field>
Field* makeField(const QString& objectName, const QString& placeholder, const QString& name)
{
    auto* field = new Field;
    field->setObjectName(objectName);
    if (!name.isEmpty())
        field->setFieldName(name);
    field->setCellPlaceholder(placeholder);
    field->setButtonSize(kFieldButtonSide);
    field->setFixedHeight(kFieldHeight);
    return field;
}

} // namespace

QWidget* makeLogo()
{
    auto* logo = new CoverImageView;
    logo->setImageName("Mac_login_Zeva");
    logo->setFixedSize(kLogoSide, kLogoSide);
    return logo;
}

Label* makeHeading(const QString& text)
{
    auto* heading = new Label(text, theme::kFontSection, theme::kTitle);
    heading->setFont(theme::font(theme::kFontSection, QFont::Medium));
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

Label* makeCaption(const QString& objectName, const QString& text)
{
    auto* caption = new Label(text, theme::kFontSmall, theme::kTextMuted);
    caption->setObjectName(objectName);
    caption->setAlignment(Qt::AlignCenter);
    return caption;
}

Label* makeErrorLine(const QString& objectName)
{
    auto* line = new Label({}, theme::kFontSmall, kErrorText);
    line->setObjectName(objectName);
    line->setFixedHeight(kErrorLineHeight);
    return line;
}

ZVLogInButtonView* makePrimaryButton(const QString& objectName, const QString& title)
{
    ZVLogInButtonView* button = makeButton(objectName, title, theme::kHeader, theme::kOnDark);
    button->setLabelFont(theme::font(kPrimaryFontSize));
    button->setAcceptMouseDown(false);
    return button;
}

ZVLogInButtonView* makeOutlinedButton(const QString& objectName, const QString& title)
{
    ZVLogInButtonView* button = makeButton(objectName, title, theme::kPage, theme::kText);
    button->setLabelFont(theme::font(theme::kFontLarge));
    button->setLayerBorderColor(theme::kBorder);
    button->setChangeColor(true);
    return button;
}

TextButton* makeLink(const QString& objectName, const QString& title, const QColor& colour)
{
    auto* link = new TextButton(title);
    link->setObjectName(objectName);
    link->setFont(theme::font(theme::kFontSmall));
    link->setTextColor(colour);
    return link;
}

ZVTextControl* makeTextField(const QString& objectName, const QString& placeholder, const QString& name)
{
    auto* field = makeField<ZVTextControl>(objectName, placeholder, name);
    field->setImageName("download_list_fork_up");
    return field;
}

ZVSecureTextControl* makePasswordField(const QString& objectName, const QString& placeholder, const QString& name)
{
    auto* field = makeField<ZVSecureTextControl>(objectName, placeholder, name);
    field->setTextFormatter(std::make_shared<ZVPasswordFormatter>());
    return field;
}

void submitWithReturn(std::initializer_list<InputBox*> fields, QAbstractButton* button)
{
    for (const InputBox* field : fields)
        QObject::connect(field, &InputBox::returnPressed, button, &QAbstractButton::click);
}

QHBoxLayout* makeRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins({});
    row->setSpacing(0);
    for (QWidget* widget : widgets) {
        if (widget)
            row->addWidget(widget);
        else
            row->addStretch();
    }
    return row;
}

} // namespace zv::login
