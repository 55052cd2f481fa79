#pragma once

#include "catalogue/items/OnlineMediaItemInfo.h"

#include <QMenu>

#include <functional>

/// The context menu for some songs. Its entries act on the songs that it was made for, wherever their rows have moved
/// meanwhile, and those that cannot act on them are disabled.
class SongMenu : public QMenu {
public:
    /// The menu belongs to the view, over whose window the messages appear.
    SongMenu(OnlineMediaItemList songs, QWidget& view);

    void addPlayEntry(bool enabled, bool pauses, const std::function<void()>& play);
    /// Like, add to a list, download. `newListWindow`, if set, names the window on which a new list is asked for.
    void addKeepingEntries(const std::function<QWidget*()>& newListWindow);
    void addShareEntries();
    void addDeleteEntry(const QString& title, const std::function<void(const OnlineMediaItemList&)>& remove);

private:
    QAction* addCommand(QMenu& menu, const QString& title, const QString& objectName, const QString& drawing,
                        const std::function<void()>& command);
    [[nodiscard]] bool areServiceSongs() const;

    const OnlineMediaItemList songs_;
    QWidget* const view_;
};
