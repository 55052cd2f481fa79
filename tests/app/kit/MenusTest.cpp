#include "app/kit/Icons.h"
#include "tests/app/kit/KitTest.h"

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

    EXPECT_THAT(inkStart(plain, 1), testing::AllOf(testing::Gt(8), testing::Le(20)));
    EXPECT_GE(inkStart(mixed, 1), 36);
}

} // namespace
