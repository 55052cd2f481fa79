#pragma once

#include "app/pages/base/DetailTarget.h"
#include "app/shell/window/PageHistory.h"
#include "catalogue/items/OnlineMediaItemInfo.h"

#include <QObject>

class ContentPane;
class ZVSelectTableView;

/// Decides which page the content pane shows, records it in the history, and keeps the sidebar's mark in step.
class PageRouter : public QObject {
    Q_OBJECT

public:
    PageRouter(ContentPane& mainBox, ZVSelectTableView& sidebar);

    /// Opens the page of a catalogue item or section; a song is played instead.
    void showSongListDetail(const DetailTarget& target);
    void showSearchViewByKey(const QString& keyword);

    void previousView();
    void nextView();

    /// Puts the sidebar's mark on the row of the page on show, wherever that row now is.
    void markCurrentRow();
    /// The page on show has become one of the listener's lists, whose row is marked from now on.
    void bindCurrentPageTo(ListKey list);
    /// A playlist is gone, and back must not lead to it.
    void forgetPagesOf(ListKey list);
    /// Shows the home page and forgets every page that may have been the signed-out user's.
    void forgetUserPages();

    [[nodiscard]] const PageHistory& history() const { return history_; }

Q_SIGNALS:
    void pageShown();
    void historyChanged();

private:
    void tableViewSelectionDidChange(int row);
    void showItem(const OnlineItemPtr& item);
    void showSection(const SectionItemInfo& section);
    void playSong(const OnlineMediaItemPtr& song);
    void push(ZVSelectModel entry);
    void showCurrentEntry();

    ContentPane& mainBox_;
    ZVSelectTableView& sidebar_;
    PageHistory history_;
};
