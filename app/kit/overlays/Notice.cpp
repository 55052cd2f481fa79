/*
 * Stacks a picture, a text and an optional button in a centred column that subclasses and owners
 * fill through the setters. The button's click is passed on as `actionClicked`, so they need not
 * know the button.
 */
#include "app/kit/overlays/Notice.h"

#include "app/kit/images/CoverImageView.h"
#include "app/kit/text/Label.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace zv {

Notice::Notice(QWidget* parent)
    : QWidget(parent), picture_(new CoverImageView), label_(new Label({}, theme::kFontLarge, theme::kTextMuted)),
      button_(new QPushButton)
{
    constexpr int kGap = 16;
    constexpr int kLineHeight = 22;
    label_->setObjectName("noticeText");
    label_->setAlignment(Qt::AlignCenter);
    label_->setMaximumLines(0);
    label_->setLineHeight(kLineHeight);
    button_->setObjectName("noticeButton");
    // The button can be reached with the Tab key, but a click does not take the focus from another
    // widget.
    button_->setFocusPolicy(Qt::TabFocus);
    button_->setCursor(Qt::PointingHandCursor);
    connect(button_, &QPushButton::clicked, this, &Notice::actionClicked);

    auto* column = new QVBoxLayout(this);
    column->setSpacing(kGap);
    // Of 90 spare pixels, 40 go above the column and 50 below.
    column->addStretch(4); // a little above the middle looks centred
    column->addWidget(picture_, 0, Qt::AlignHCenter);
    column->addWidget(label_);
    column->addWidget(button_, 0, Qt::AlignHCenter);
    column->addStretch(5);
    button_->hide();
}

Notice::Notice(const QString& imageName, const QString& text, QWidget* parent) : Notice(parent)
{
    setImageName(imageName);
    setText(text);
}

void Notice::setImageName(const QString& name)
{
    imageName_ = name;
    picture_->setImageName(name);
    // The size is fixed anew after each change of picture, so that the column neither stretches
    // nor squeezes it.
    picture_->setFixedSize(picture_->sizeHint());
}

void Notice::setText(const QString& text)
{
    label_->setText(text);
}

QString Notice::text() const
{
    return label_->text();
}

void Notice::setActionTitle(const QString& title)
{
    button_->setText(title);
    // An empty title takes the button away, and the layout closes the space it had.
    button_->setVisible(!title.isEmpty());
}

} // namespace zv
