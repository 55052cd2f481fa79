#pragma once

#include "app/pages/base/DetailTarget.h"
#include "app/pages/base/ViewState.h"

#include <QWidget>

namespace zv {
class Notice;
class StateOverlay;
class TileGrid;
} // namespace zv

/// The base of every page of the main window: its view state, when it loads, and the way to other pages.
///
/// A page loads when it is first shown. After a network error it loads again when it is next shown, when the network
/// comes back, or when the listener asks. Pages never replace the content pane; they send `detailRequested`.
class ZVViewController : public QWidget {
    Q_OBJECT

public:
    /// `displayType` names the page in the usage event that is sent each time it appears; empty for no event.
    explicit ZVViewController(QString displayType = {}, QWidget* parent = nullptr);

    /// May be called from any thread.
    void setViewState(ViewState state);
    [[nodiscard]] ViewState viewState() const { return viewState_; }
    [[nodiscard]] bool isNetworkError() const { return viewState_ == ViewState::NetworkError; }
    [[nodiscard]] bool isShowInWindow() const { return isShowInWindow_; }

    /// Loads the page; unless `force`, only after a network error.
    void sendNetworkRequest(bool force);

    /// Null for a page without a grid.
    [[nodiscard]] zv::TileGrid* collectionView() const { return collectionView_; }
    void reloadUIData();

    /// A radio station starts to play; anything else is for the main window to open.
    void showDetail(const DetailTarget& target);
    void showMoreDataWithSelction(const SectionItemInfo& section) { showDetail(section); }

Q_SIGNALS:
    void detailRequested(const DetailTarget& target);

protected:
    /// Asks for the page's data, showing `ViewState::Loading` until an answer sets another state.
    virtual void load() {}

    /// Gives the notice of an empty result a button that leads to `reloadEmpty`.
    void offerReloadWhenEmpty();
    virtual void reloadEmpty() { load(); }

    /// When the page is put into the content pane and taken out, but not when the window is minimised.
    virtual void viewWillAppear() {}
    virtual void viewWillDisappear() {}

    /// Makes the grid and puts it at the end of the page's vertical layout, which is made too if there is none yet.
    /// Its clicks and "more" buttons lead to `showDetail`.
    zv::TileGrid& createTileGrid();

    /// Keeps the overlays off the top of the page, where a tab strip or a header stays usable.
    void setOverlayTop(int top);
    [[nodiscard]] zv::Notice& emptyNotice() const;
    void setLoadingText(const QString& text);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeOverlay();

    const QString displayType_;
    zv::StateOverlay* const errorMessageView_;
    zv::TileGrid* collectionView_ = nullptr;
    ViewState viewState_ = ViewState::Content;
    int overlayTop_ = 0;
    bool isShowInWindow_ = false;
    bool hasLoaded_ = false;
};
