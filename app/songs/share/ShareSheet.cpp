/*
 * Lets the user edit the text of a post beside its picture, then hands both to the sharing
 * service. The picture may be replaced while the dialog is open, and the text is read from the
 * editor at the moment of posting.
 */
#include "app/songs/share/ShareSheet.h"

#include "app/kit/images/CoverImageView.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/kit/text/Label.h"

#include <QBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kWidth = 500;
constexpr int kMargin = 24;
constexpr int kGap = 16;
constexpr int kPictureSide = 120;

} // namespace

ShareSheet::ShareSheet(const zv::SharingService& service, const zv::ShareItems& items, QWidget* parent)
    : QDialog(parent), service_(service), txtMessage_(new QPlainTextEdit(items.text)),
      imageView_(new zv::CoverImageView)
{
    using namespace zv;
    setObjectName("shareSheet");
    setWindowTitle("分享");
    // The dialog is gone after closing, so a plain pointer to it must not be used beyond that.
    setAttribute(Qt::WA_DeleteOnClose);

    imageView_->setObjectName("sharePicture");
    imageView_->setFixedSize(kPictureSide, kPictureSide);
    imageView_->setCornerRadius(theme::kRadius);
    setPicture(items.picture);
    txtMessage_->setObjectName("shareText");
    txtMessage_->setAccessibleName("分享内容");
    // Tab moves on to the buttons instead of typing a tab into the post.
    txtMessage_->setTabChangesFocus(true);
    txtMessage_->setFixedHeight(kPictureSide);
    txtMessage_->moveCursor(QTextCursor::End);

    auto* cancel = new QPushButton("取消");
    cancel->setObjectName("btnCancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* send = new QPushButton("去发布");
    send->setObjectName("btnPost");
    send->setDefault(true);
    theme::makePrimary(*send);
    connect(send, &QPushButton::clicked, this, &QDialog::accept);
    // Judged by the trimmed text, so changing the post to nothing but spaces disables the button.
    connect(txtMessage_, &QPlainTextEdit::textChanged, send,
            [this, send] { send->setEnabled(!shareItems().text.isEmpty()); });

    auto* post = new QHBoxLayout;
    post->addWidget(imageView_);
    post->addWidget(txtMessage_);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kGap / 2);
    buttons->addWidget(new Label("将在浏览器中发布，封面会复制到剪贴板", theme::kFontSmall, theme::kTextMuted), 1);
    buttons->addWidget(cancel);
    buttons->addWidget(send);

    // The widgets above were made without a parent; the dialog's layout gives them to the dialog,
    // which deletes them with itself.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kGap);
    column->addWidget(new Label(QString("分享到") + service.title, theme::kFontTab, theme::kTitle));
    column->addLayout(post);
    column->addLayout(buttons);
    // Comes last, since the height can be worked out only when everything is in the layout.
    setFixedSize(kWidth, sizeHint().height());
}

void ShareSheet::setPicture(const QImage& picture)
{
    // Kept beside the view because shareItems() passes on this image.
    picture_ = picture;
    imageView_->setImage(picture);
}

zv::ShareItems ShareSheet::shareItems() const
{
    return {txtMessage_->toPlainText().trimmed(), picture_};
}

void ShareSheet::accept()
{
    // The dialog closes only after post() reports success. Otherwise it stays open with the edited
    // text, ready for another try.
    if (service_.post(shareItems()))
        QDialog::accept();
    else
        ZVHudAlert::alertWithWindow(this, ZVHudAlert::Type::Error, "无法打开浏览器");
}
