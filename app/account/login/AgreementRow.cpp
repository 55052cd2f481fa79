#include "app/account/login/AgreementRow.h"

#include "app/account/login/PanelParts.h"
#include "app/kit/overlays/WebPage.h"
#include "platform/ServiceSettings.h"

#include <QCheckBox>

namespace {

QWidget* makeDocumentLink(const QString& objectName, const QString& title, const QString& page)
{
    zv::TextButton* link = zv::login::makeLink(objectName, title);
    QObject::connect(link, &QAbstractButton::clicked, link, [link, page] {
        zv::openWebPage(zv::serviceAddress("web") + "static/page/license/" + page, link);
    });
    return link;
}

} // namespace

AgreementRow::AgreementRow(QWidget* parent) : QWidget(parent), btnCheckProtocol_(new QCheckBox("同意"))
{
    btnCheckProtocol_->setObjectName("btnCheckProtocol");
    btnCheckProtocol_->setAccessibleName("同意用户许可协议和隐私政策");
    btnCheckProtocol_->setFont(zv::theme::font(zv::theme::kFontSmall));
    zv::theme::setTextColor(*btnCheckProtocol_, zv::theme::kTextSecondary);
    connect(btnCheckProtocol_, &QCheckBox::toggled, this, &AgreementRow::agreementChanged);

    setLayout(zv::login::makeRow(
        {nullptr, btnCheckProtocol_, makeDocumentLink("btnRegisterProtocol", "《用户许可协议》", "license.html"),
         makeDocumentLink("btnPrivacyProtocol", "《隐私政策》", "license_privacy.html"), nullptr}));
}

bool AgreementRow::isAgreed() const
{
    return btnCheckProtocol_->isChecked();
}

void AgreementRow::agree()
{
    btnCheckProtocol_->setChecked(true);
}
