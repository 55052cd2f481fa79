/*
 * Checks how menus are drawn and what assistive technology is told about windows, menus and
 * labels. The drawing is judged by where an entry's first dark pixel lies, the rest by asking the
 * accessibility interfaces again after a widget has changed. The fixture installs the kit's
 * accessibility before any of these widgets exist.
 */
#include "app/kit/Icons.h"
#include "app/kit/overlays/Spinner.h"
#include "app/kit/text/Label.h"
#include "tests/app/kit/KitTest.h"

#include <QAccessible>
#include <QMenu>

namespace {

class Menus : public KitTest {
protected:
    /// How far from the menu's left edge the first dark pixel of an entry lies.
    static int inkStart(QMenu& menu, int entry)
    {
        menu.adjustSize();
        const QImage image = menu.grab().toImage();
        const QRect item = menu.actionGeometry(menu.actions().at(entry));
        // Goes column by column, so the first hit is the leftmost dark pixel at any height. The -1
        // for an entry without one fails both range checks below.
        for (int x = item.left(); x <= item.right(); ++x) {
            for (int y = item.top(); y <= item.bottom(); ++y) {
                if (image.pixelColor(x, y).lightness() < 128)
                    return x;
            }
        }
        return -1;
    }
};

TEST_F(Menus, OnlyAMenuWithIconsKeepsAColumnForThem)
{
    QMenu plain;
    plain.addAction("重命名");
    plain.addAction("删除歌单");
    QMenu mixed;
    mixed.addAction(zv::icon("play"), "播放");
    mixed.addAction("删除歌单");

    // Entry 1 has the same text and no icon in both menus, so only the column kept for the other
    // entry's icon can move it.
    EXPECT_THAT(inkStart(plain, 1), testing::AllOf(testing::Gt(8), testing::Le(20)));
    EXPECT_GE(inkStart(mixed, 1), 36);
}

TEST_F(Menus, AssistiveTechnologyFindsAnOpenMenuBesideTheWindows)
{
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    // Asks the application afresh at each call, because the list changes as windows open and
    // close.
    const auto children = [application] {
        QList<QAccessibleInterface*> found;
        for (int i = 0; i < application->childCount(); ++i)
            found << application->child(i);
        return found;
    };
    // A window of the kit's own is a frame, and the same widget inside another is a pane.
    zv::Spinner spinner(32);
    spinner.show();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&spinner);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_TRUE(children().contains(frame));
    spinner.setWindowFlags(Qt::Dialog);
    EXPECT_EQ(frame->role(), QAccessible::Dialog);
    // The spinner now has a parent but lives on the stack. It is destroyed before the fixture's
    // window and takes itself out of the window's children, so it is not deleted twice.
    spinner.setParent(&window);
    EXPECT_EQ(frame->role(), QAccessible::Client);
    zv::Label label("每日推荐", zv::theme::kFontBody, zv::theme::kText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->role(), QAccessible::StaticText);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), "每日推荐");

    QMenu menu(&window);
    menu.addAction("播放");
    // `popup` returns at once, unlike `exec`, so the open menu can be examined.
    menu.popup(window.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(menu.isVisible());
    QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(&menu);
    EXPECT_TRUE(children().contains(popup));
    EXPECT_EQ(application->indexOfChild(popup), children().indexOf(popup));
    menu.hide();
    EXPECT_FALSE(children().contains(popup));
}

} // namespace
