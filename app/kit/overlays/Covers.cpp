/*
 * Sets up covers that stop events from passing on, one of them with a spinner and a text centred
 * in a row.
 */
#include "app/kit/overlays/Covers.h"

#include "app/kit/overlays/Spinner.h"
#include "app/kit/text/Label.h"

#include <QHBoxLayout>

using namespace zv;

ZVFilletCoverView::ZVFilletCoverView(QWidget* parent) : ZVView(parent)
{
    setBlockResponderChain(true);
}

// The spinner is made without a parent; the layout installed on this view makes it a child, which
// the view then deletes.
ZVCoverView::ZVCoverView(QWidget* parent) : ZVFilletCoverView(parent), progress_(new Spinner)
{
    constexpr int kGap = 5;
    progress_->setColor(theme::kOnDark);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(kGap);
    row->addStretch();
    row->addWidget(progress_);
    row->addWidget(new Label("正在获取下载歌曲信息...", theme::kFontLarge, theme::kOnDark));
    row->addStretch();
}

void ZVCoverView::startAnimation(bool running)
{
    progress_->setAnimating(running);
}
