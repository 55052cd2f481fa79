/*
 * Extends InputBox with a clear button and an optional completion list that this class does not
 * own. Text changes open, refill or close the list in controlTextDidChange(), while eventFilter()
 * hands key presses to doCommand() before the base class sees them. Both ways stay off until
 * isTips_ is set.
 */
#include "app/kit/text/ZVTextControl.h"

#include "app/kit/buttons/ZVButton.h"

#include <QKeyEvent>
#include <QLineEdit>

ZVTextControl::ZVTextControl(QWidget* parent) : InputBox("手机号/邮箱/用户名", parent)
{
    InputBox::setImageName("download_list_fork_up");
    button()->setObjectName("clearButton");
    button()->setAccessibleName("清除");
    connect(button(), &ZVButton::clicked, this, &ZVTextControl::clearTextField);
}

void ZVTextControl::mailListSelectType(const QString& completion)
{
    label()->setText(completion);
    closeList();
    // QLineEdit reports no edit when its text is set from code, so the signal is sent by hand.
    Q_EMIT textEdited();
}

void ZVTextControl::clearTextField()
{
    label()->setText({});
    controlTextDidChange();
    Q_EMIT textEdited();
}

void ZVTextControl::controlTextDidChange()
{
    InputBox::controlTextDidChange();
    if (!isTips_ || !listTipsView_)
        return;
    if (!label()->text().contains(u'@'))
        return closeList();
    listTipsView_->setTips(label()->text());
    listTipsView_->showPopover(*this, listAnchor());
}

void ZVTextControl::focusLost()
{
    closeList();
}

QRect ZVTextControl::listAnchor() const
{
    // The sign-in view draws one box around two fields, of which this is the upper.
    const QWidget* box = parentWidget();
    // The box's corner is -pos() in this control's coordinates. A box of 300 by 80 gives an anchor
    // of 300 by 40.
    if (box && box->inherits("ZVInputView"))
        return {-pos(), QSize(box->width(), box->height() / 2)};
    return rect();
}

bool ZVTextControl::doCommand(int key)
{
    const bool isOffering = listTipsView_ && listTipsView_->isVisable();
    switch (key) {
    case Qt::Key_Up:
        if (isOffering)
            listTipsView_->upArrowHitEvent();
        // The arrow keys are consumed even when no list is open.
        return true;
    case Qt::Key_Down:
        if (isOffering)
            listTipsView_->downArrowHitEvent();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without an open list or a chosen entry there is no completion, and the text stays as
        // typed.
        if (const auto completion = isOffering ? listTipsView_->selectTips() : std::nullopt)
            mailListSelectType(*completion);
        else
            closeList();
        return true;
    default:
        return false;
    }
}

void ZVTextControl::closeList()
{
    if (listTipsView_ && listTipsView_->isVisable())
        listTipsView_->dismissPopover();
}

bool ZVTextControl::eventFilter(QObject* watched, QEvent* event)
{
    if (isTips_ && event->type() == QEvent::KeyPress && doCommand(static_cast<QKeyEvent*>(event)->key())) {
        event->accept();
        return true;
    }
    return InputBox::eventFilter(watched, event);
}
