/*
 * Joins a text field to a popover of suggestions. Edited text goes to the list, which answers with
 * a signal that opens or closes the popover. A suggestion taken by mouse or key, or else the
 * trimmed text, ends in search(), which closes the list before it announces the keyword.
 */
#include "app/pages/search/SearchField.h"

#include "app/kit/overlays/Popover.h"
#include "app/pages/search/ZVSearchTipsViewController.h"

#include <QKeyEvent>

namespace zv {

SearchField::SearchField(QWidget* parent)
    : ZVSearchFieldCell(parent), tips_(new ZVSearchTipsViewController),
      popoverSearchTips_(new Popover(tips_, {.arrow = false, .gap = 6}, this))
{
    // So that a click on a suggestion does not hand the keyboard to whatever lies behind the list.
    tips_->setFocusPolicy(Qt::ClickFocus);
    tips_->setFocusProxy(this);

    // textEdited rather than textChanged, because the setText() in search() would otherwise ask
    // for suggestions to the keyword just searched for.
    connect(this, &QLineEdit::textEdited, tips_, &ZVSearchTipsViewController::setSearchTips);
    connect(tips_, &ZVSearchTipsViewController::showPopoverSearchTips, this, &SearchField::showPopoverSearchTips);
    connect(tips_, &ZVSearchTipsViewController::showSearchViewByKey, this, &SearchField::search);
    connect(popoverSearchTips_, &Popover::dismissed, tips_, &ZVSearchTipsViewController::cancel);
}

void SearchField::showPopoverSearchTips(bool hide)
{
    if (hide) {
        // Needed even while the popover is closed, since a reply still on its way could open it.
        tips_->cancel();
        popoverSearchTips_->dismiss();
    } else {
        popoverSearchTips_->show(this);
    }
}

void SearchField::search(const QString& keyword)
{
    showPopoverSearchTips(true);
    setText(keyword);
    Q_EMIT searchRequested(keyword);
}

void SearchField::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Return on blanks alone falls through to the base class, but Escape looks at the untrimmed
    // text and so clears blanks too.
    const QString typed = text().trimmed();
    if (key == Qt::Key_Up && popoverSearchTips_->isShown())
        tips_->upArrowHitEvent();
    else if (key == Qt::Key_Down && popoverSearchTips_->isShown())
        tips_->downArrowHitEvent();
    else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !typed.isEmpty())
        search(tips_->selectTips().value_or(typed));
    else if (key == Qt::Key_Escape && !text().isEmpty())
        cancel();
    else
        ZVSearchFieldCell::keyPressEvent(event);
}

void SearchField::focusOutEvent(QFocusEvent* event)
{
    // A popup such as the context menu borrows the focus, so the suggestions stay for it.
    if (event->reason() != Qt::PopupFocusReason)
        showPopoverSearchTips(true);
    ZVSearchFieldCell::focusOutEvent(event);
}

} // namespace zv
