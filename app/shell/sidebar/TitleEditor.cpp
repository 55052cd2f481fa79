/*
 * Reuses one hidden line edit for each edit: `begin` shows it with the old title, and `finish` or
 * `abandon` hides it. Return, Tab, a click outside the field and the posted end notification lead
 * to `finish`, which sends the text. Both endings are guarded by `isEditing_`, so a second one
 * does nothing.
 */
#include "app/shell/sidebar/TitleEditor.h"

#include "app/foundation/InterfaceFlags.h"
#include "app/foundation/NotificationNames.h"
#include "platform/Notifications.h"

#include <QApplication>
#include <QKeyEvent>

TitleEditor::TitleEditor(QWidget* parent) : QLineEdit(parent)
{
    setObjectName("txtTitle");
    setAccessibleName("歌单名称");
    setPlaceholderText("歌单名称");
    hide();

    zv::notifications::observe(ZVEndPlayListEditNameNotification, this, [this] { finish(); });
    connect(&clicks_, &zv::ClickWatcher::pressed, this, [this](QPoint screenPosition) {
        const bool isInOwnMenu = QApplication::activePopupWidget() != nullptr;
        if (!isInOwnMenu && !rect().contains(mapFromGlobal(screenPosition)))
            zv::notifications::post(ZVEndPlayListEditNameNotification);
    });
}

TitleEditor::~TitleEditor()
{
    abandon();
}

void TitleEditor::begin(const QString& title)
{
    isEditing_ = gIsEditingPlayListName = true;
    clicks_.setWatching(true);
    setText(title);
    selectAll();
    show();
    setFocus();
}

void TitleEditor::finish()
{
    if (!isEditing_)
        return;
    // Text still being composed in an input method is not yet part of `text()` and would be lost.
    QGuiApplication::inputMethod()->commit();
    abandon();
    Q_EMIT finished(text());
}

void TitleEditor::abandon()
{
    // Cleared first, since the focus change and `hide` below can set off handlers that end the
    // edit again.
    if (!std::exchange(isEditing_, false))
        return;
    gIsEditingPlayListName = false;
    clicks_.setWatching(false);
    if (hasFocus())
        parentWidget()->setFocus();
    hide();
}

bool TitleEditor::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QLineEdit::event(event);
    // Tab must be caught here, as QWidget turns it into a focus change before `keyPressEvent`
    // would see it.
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        finish();
        return true;
    case Qt::Key_Escape:
        return true;
    default:
        return QLineEdit::event(event);
    }
}
