/*
 * Lays out a name field, a status row and two buttons, and reports the listener's choice through
 * signals. It judges nothing itself: whoever receives the typed name answers with showChecking or
 * showMessage, and clear readies the form for another use. These three all set the status row
 * through updateLoadingUI.
 */
#include "app/playlists/PlaylistNameForm.h"

#include "app/account/login/PanelParts.h"
#include "app/kit/overlays/Spinner.h"

namespace {

using namespace zv;

constexpr QMargins kMargins{28, 20, 28, 28};
constexpr int kGap = 12;

} // namespace

PlaylistNameForm::PlaylistNameForm()
    : txtPlaylistName_(login::makeTextField("txtPlaylistName", "歌单名称")),
      loadingIndicator_(new Spinner(Spinner::kSmall)),
      labelLoading_(login::makeCaption("labelLoading", "正在检查名称…")),
      labelMessage_(login::makeErrorLine("labelMessage"))
{
    setObjectName("editNameView");
    // Focus given to the panel as a whole lands in the text field, so the listener can type at
    // once.
    setFocusProxy(txtPlaylistName_);
    loadingIndicator_->setObjectName("loadingIndicator");
    ZVLogInButtonView* btnOK = login::makePrimaryButton("btnOK", "确定");
    ZVLogInButtonView* btnCancel = login::makeOutlinedButton("btnCancel", "取消");
    btnCancel->setLabelFont(btnOK->font());

    QHBoxLayout* status = login::makeRow({loadingIndicator_, labelLoading_, labelMessage_, nullptr});
    status->setSpacing(kGap / 2);
    QSizePolicy keepsItsPlace = labelMessage_->sizePolicy(); // so that a message moves nothing
    keepsItsPlace.setRetainSizeWhenHidden(true);
    labelMessage_->setSizePolicy(keepsItsPlace);
    QHBoxLayout* buttons = login::makeRow({btnCancel, btnOK});
    buttons->setSpacing(kGap);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins);
    column->setSpacing(0);
    column->addWidget(login::makeHeading("新建歌单"));
    column->addSpacing(2 * kGap);
    column->addWidget(txtPlaylistName_);
    // The stretch gives the status row the spare height, which keeps the buttons at the foot.
    column->addLayout(status, 1);
    column->addLayout(buttons);

    login::submitWithReturn({txtPlaylistName_}, btnOK);
    connect(btnOK, &QAbstractButton::clicked, this, [this] { Q_EMIT confirmed(txtPlaylistName_->stringValue()); });
    connect(btnCancel, &QAbstractButton::clicked, this, &PlaylistNameForm::cancelled);
}

void PlaylistNameForm::clear()
{
    txtPlaylistName_->clearTextField();
    updateLoadingUI(false, {});
}

// Sets all three parts on every call, so nothing of an earlier state lingers. Checking shows the
// spinner and its caption, a message shows alone, and false with an empty message leaves the row
// blank.
void PlaylistNameForm::updateLoadingUI(bool isChecking, const QString& message)
{
    loadingIndicator_->setVisible(isChecking);
    labelLoading_->setVisible(isChecking);
    labelMessage_->setVisible(!message.isEmpty());
    labelMessage_->setText(message);
}
