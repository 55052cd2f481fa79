/*
 * Fills one popover with every group of ZVPlist, each as a grid of fields, and turns announced
 * titles into categories. The panel is built once, when the controller is constructed. No signal
 * of the fields is connected here: a title arrives through the ZVMusicListSelectChange
 * notification, is looked up in ZVPlist, and goes out as musicListSelectType.
 */
#include "app/pages/square/ZVPopupMusicListController.h"

#include "app/foundation/NotificationNames.h"
#include "app/kit/text/Label.h"
#include "app/kit/text/ZVSelectTextField.h"
#include "platform/Notifications.h"

#include <QGridLayout>

using namespace zv;

namespace {

constexpr int kColumns = 9;
constexpr QSize kCategorySize{72, 28};
constexpr int kHeadingWidth = 56;
constexpr int kGroupGap = 8;

QWidget* makeDivider()
{
    auto* line = new QWidget;
    line->setFixedHeight(1);
    theme::setBackground(*line, theme::kHairline);
    return line;
}

QLayout* makeGroup(const ZVPlist::Group& group)
{
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    // Column 0 holds the heading and columns 1 to 9 the fields, so column 10 takes the spare width
    // and keeps the rest packed to the left.
    grid->setColumnStretch(kColumns + 1, 1);
    auto* heading = new Label(group.name, theme::kFontBody, theme::kTextMuted);
    heading->setFixedWidth(kHeadingWidth);
    grid->addWidget(heading, 0, 0);
    for (int index = 0; index < group.categories.size(); ++index) {
        auto* category = new ZVSelectTextField(group.categories[index].title);
        category->setFixedSize(kCategorySize);
        // Index 8 lands in row 0, column 9, and index 9 in row 1, column 1, which leaves the space
        // under the heading free.
        grid->addWidget(category, index / kColumns, 1 + index % kColumns);
    }
    return grid;
}

QWidget* makePanel()
{
    auto* panel = new QWidget;
    panel->setObjectName("musicListCategories");
    panel->setAccessibleName("歌单分类");
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(theme::kPageMargin, 12, theme::kPageMargin, 12);
    column->setSpacing(kGroupGap);
    for (const ZVPlist::Group& group : ZVPlist::sharePlist().groups()) {
        // The column is empty only before the first group, so dividers fall between groups and
        // never at the top.
        if (column->count() > 0)
            column->addWidget(makeDivider());
        column->addLayout(makeGroup(group));
    }
    return panel;
}

} // namespace

ZVPopupMusicListController::ZVPopupMusicListController()
    : popover_(makePanel(), {.alignment = Qt::AlignLeft, .closesOnWheel = true, .gap = 0})
{
    notifications::observe(ZVMusicListSelectChange, this,
                           [this](const Notification& change) { musicListSelectChange(change.object.toString()); });
}

void ZVPopupMusicListController::musicListSelectChange(const QString& title)
{
    if (const auto category = ZVPlist::sharePlist().categoryTitled(title))
        Q_EMIT musicListSelectType(*category);
    // The popover closes for an unknown title too.
    dismissPopover();
}
