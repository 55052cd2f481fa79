/*
 * Holds the sidebar's rows as one flat list, headings included, and tells the views about each
 * change. The fixed rows come from a property list in the resources; SidebarLists and
 * PlaylistEditor add, rewrite and remove the rows of the listener's lists. Blocks are not stored
 * separately but found by their place among the rows. Changes must go through the methods here,
 * since the persistent indexes that PlaylistEditor holds depend on their signals.
 */
#include "app/shell/sidebar/SidebarModel.h"

#include "app/foundation/TextCleaner.h"
#include "app/kit/scrolling/ListAccessible.h"
#include "platform/PropertyList.h"

namespace {

constexpr auto kListImage = "index_new_list";

} // namespace

// A key that is absent gives an empty text, 0 or false, so an entry need only name what differs
// from that.
TabBarRowModel TabBarRowModel::tabBarRowModelWithDic(const QVariantMap& dictionary)
{
    return {.title = dictionary["title"].toString(),
            .imageName = dictionary["imageName"].toString(),
            .menuType = MenuType(dictionary["menuType"].toInt()),
            .isBtnAction = dictionary["isBtnAction"].toBool(),
            .isGroup = dictionary["isGroup"].toBool()};
}

TabBarRowModel TabBarRowModel::forList(ListKey list, const QString& title)
{
    return {.title = title,
            .imageName = kListImage,
            .menuType = list.kind == ListKey::Kind::Playlist ? MenuType::UserList : MenuType::Collected,
            .playlistInfo = list};
}

// Leaves playlistInfo empty, which is what marks the row as a list still being named.
TabBarRowModel TabBarRowModel::forNewList()
{
    return {.imageName = kListImage, .menuType = MenuType::UserList};
}

SidebarModel::SidebarModel(QObject* parent) : QAbstractListModel(parent)
{
    // If the list cannot be read, the model starts without rows.
    for (const QVariant& row : zv::plist::read(":/tabBarInfo.plist").value_or(QVariant()).toList())
        arrRowList_.append(TabBarRowModel::tabBarRowModelWithDic(row.toMap()));
}

int SidebarModel::rowOf(ListKey list) const
{
    // The key is wrapped in an optional to compare like with like. Rows without a key, such as
    // headings and new lists, never match it.
    const auto row = std::ranges::find(arrRowList_, std::optional(list), &TabBarRowModel::playlistInfo);
    return row == arrRowList_.end() ? SidebarRow::kNone : static_cast<int>(row - arrRowList_.begin());
}

// Gives the row just below the heading, so a heading at 8 gives 9, even when the block is empty.
// The property list must contain that heading, for without it the result lies beyond the end of
// the rows.
int SidebarModel::getCollectecIndex() const
{
    const auto heading = std::ranges::find_if(
        arrRowList_, [](const TabBarRowModel& row) { return row.isGroup && row.title == u"收藏歌单"; });
    return static_cast<int>(heading - arrRowList_.begin()) + 1;
}

void SidebarModel::insert(int row, const TabBarRowModel& model)
{
    beginInsertRows({}, row, row);
    arrRowList_.insert(row, model);
    endInsertRows();
}

// Writing over the row keeps persistent indexes to it valid, which removing and inserting it again
// would not.
void SidebarModel::replace(int row, const TabBarRowModel& model)
{
    arrRowList_[row] = model;
    Q_EMIT dataChanged(index(row), index(row));
}

void SidebarModel::setTitle(int row, const QString& title)
{
    arrRowList_[row].title = title;
    Q_EMIT dataChanged(index(row), index(row));
}

// end is exclusive, while Qt wants the last row itself: remove(5, 8) announces rows 5 to 7 and
// takes out three. An empty or reversed range does nothing, so callers need not check for one.
void SidebarModel::remove(int first, int end)
{
    if (first >= end)
        return;
    beginRemoveRows({}, first, end - 1);
    arrRowList_.remove(first, end - first);
    endRemoveRows();
}

int SidebarModel::rowCount(const QModelIndex& parent) const
{
    // The rows have no children, and Qt expects a list model to answer 0 for a valid parent.
    return parent.isValid() ? 0 : static_cast<int>(arrRowList_.size());
}

QVariant SidebarModel::data(const QModelIndex& index, int role) const
{
    if (role == zv::kHeadingRole)
        return at(index.row()).isGroup;
    // The title is cleaned for display only; searches and renames work with the title as stored.
    return role == Qt::DisplayRole ? zv::cleanText(at(index.row()).title) : QVariant();
}

Qt::ItemFlags SidebarModel::flags(const QModelIndex&) const
{
    // Neither selectable nor editable, so a view cannot select or edit a row by its standard
    // means.
    return Qt::ItemIsEnabled;
}
