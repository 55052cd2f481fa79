/*
 * Builds a strip with one question and three answer buttons, which share a single handler. `isDue`
 * is asked before a strip is made; the constructor does not check it again.
 */
#include "app/shell/window/RatingTip.h"

#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/buttons/ZVTitleColorButton.h"
#include "app/kit/overlays/WebPage.h"
#include "app/kit/text/Label.h"
#include "comm/appinfo/CAppInfo.h"

#include <QHBoxLayout>

namespace {

constexpr int kHeight = 40;
constexpr int kGap = 8;
constexpr QColor kBackground{29, 160, 239};

} // namespace

bool RatingTip::isDue()
{
    return ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().canShowAppStoreTips() &&
           !CAppInfo::GetInstance().GetAppStoreLink().isEmpty();
}

RatingTip::RatingTip(QWidget* parent) : QWidget(parent)
{
    using namespace zv;
    setObjectName("appStoreTipsView");
    setFixedHeight(kHeight);
    theme::setBackground(*this, kBackground);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(theme::kPageMargin, 0, theme::kPageMargin, 0);
    row->setSpacing(kGap);
    row->addWidget(new Label("喜欢Zeva音乐吗？给我们一个评价吧！", theme::kFontBody, theme::kOnDark), 1);

    // The outer lambda is used only during construction and may refer to the locals. The inner one
    // runs at a later click, so it copies `answer`.
    const auto addAnswer = [&](QAbstractButton* button, const QString& name, AppStoreTipsAnswer answer) {
        button->setObjectName(name);
        row->addWidget(button);
        connect(button, &QAbstractButton::clicked, this, [this, answer] {
            // Only this answer opens the page; each of the three hides the strip and is stored for
            // `canShowAppStoreTips` to go by. The hidden strip stays in its parent's layout, where
            // it takes no room.
            if (answer == AppStoreTipsAnswer::Rated)
                zv::openWebPage(CAppInfo::GetInstance().GetAppStoreLink(), this);
            hide();
            ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().setCanShowAppStoreTipsState(answer);
        });
    };
    addAnswer(new ZVTitleColorButton("去评价"), "btnAppStore", AppStoreTipsAnswer::Rated);
    addAnswer(new ZVTitleColorButton("以后再说"), "btnLater", AppStoreTipsAnswer::Later);
    addAnswer(new ZVButton("desk_lyric_close", {}, "不再提示"), "btnCancelAppStore", AppStoreTipsAnswer::Cancelled);
}
