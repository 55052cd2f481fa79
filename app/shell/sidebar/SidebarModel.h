#pragma once

#include "app/shell/sidebar/ListKey.h"

#include <QAbstractListModel>

#include <optional>

/// One row of the sidebar.
struct TabBarRowModel {
    enum class MenuType { None = 0, UserList = 1, Collected = 2 };

    [[nodiscard]] static TabBarRowModel tabBarRowModelWithDic(const QVariantMap& dictionary);
    [[nodiscard]] static TabBarRowModel forList(ListKey list, const QString& title);
    /// The row of a playlist whose name is still to be typed.
    [[nodiscard]] static TabBarRowModel forNewList();

    QString title;
    QString imageName;
    MenuType menuType = MenuType::None;
    bool isBtnAction = false; ///< a heading that carries the add button
    bool isGroup = false;     ///< a heading
    std::optional<ListKey> playlistInfo;
};

/// The rows of resources/tabBarInfo.plist, by number.
namespace SidebarRow {
inline constexpr int kNone = -1;
inline constexpr int kRecommend = 1;
inline constexpr int kRankList = 2;
inline constexpr int kArtists = 3;
inline constexpr int kSongLists = 4;
inline constexpr int kRadio = 5;
inline constexpr int kITunes = 7;
inline constexpr int kDownloads = 8;
inline constexpr int kRecent = 9;
inline constexpr int kLiked = 11;
inline constexpr int kFirstList = 12;
} // namespace SidebarRow

/// The sidebar's rows: twelve fixed ones, the listener's playlists, the heading "收藏歌单", and the collected lists.
class SidebarModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit SidebarModel(QObject* parent = nullptr);

    [[nodiscard]] const TabBarRowModel& at(int row) const { return arrRowList_.at(row); }
    [[nodiscard]] int rowOf(ListKey list) const;

    /// The row after the heading "收藏歌单", where the collected lists begin.
    [[nodiscard]] int getCollectecIndex() const;
    /// The heading itself, before which the playlists end.
    [[nodiscard]] int endOfUserLists() const { return getCollectecIndex() - 1; }

    void insert(int row, const TabBarRowModel& model);
    void replace(int row, const TabBarRowModel& model);
    void setTitle(int row, const QString& title);
    /// Removes the rows from `first` up to, but without, `end`.
    void remove(int first, int end);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<TabBarRowModel> arrRowList_;
};
