/*
 * Fills a fixed-width pane with one page at a time, hiding the earlier page but keeping it as a
 * child.
 */
#include "app/shell/window/ContentPane.h"

#include "app/kit/Theme.h"
#include "app/pages/base/ZVViewController.h"

ContentPane::ContentPane(QWidget* parent) : QWidget(parent)
{
    setObjectName("mainBox");
    setFixedWidth(zv::theme::kContentWidth);
    zv::theme::setBackground(*this, zv::theme::kPage);
}

ContentPane::~ContentPane()
{
    // Qt deletes children with their parent, so the page controllers still in here, shown or
    // hidden, are detached first.
    for (QWidget* page : findChildren<ZVViewController*>(Qt::FindDirectChildrenOnly))
        page->setParent(nullptr);
}

void ContentPane::setContentView(QWidget* page)
{
    if (page == page_)
        return;
    if (page_)
        page_->hide();
    page_ = page;
    page->setParent(this);
    page->setGeometry(rect());
    page->show();
}

void ContentPane::resizeEvent(QResizeEvent*)
{
    if (page_)
        page_->setGeometry(rect());
}
