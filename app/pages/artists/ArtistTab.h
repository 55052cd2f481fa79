#pragma once

#include "app/pages/tiles/PageModels.h"

#include <QWidget>

class OnlineArtistItemInfo;
class ZVTabView;

/// One tab of an artist's page. Each scrolls a header of its own, with the artist and the strip of all three tabs.
class ArtistTab : public QWidget {
    Q_OBJECT

public:
    /// In the order of the strip.
    enum Index { Songs, Albums, Introduction };

    [[nodiscard]] static QStringList titles() { return {"单曲", "专辑", "简介"}; }

    [[nodiscard]] int headerHeight() const { return header_->maximumHeight(); }
    /// Marks a tab of the strip, without a signal.
    void selectTabItemOfIndex(int index);
    virtual void setItems(const ZVSelectedObject&) {}

Q_SIGNALS:
    void tabSelectionChange(int index);
    void pageNumberChange(int page);

protected:
    explicit ArtistTab(const OnlineArtistItemInfo& artist);

    /// For the subclass to put at the top of its scrolling view.
    [[nodiscard]] QWidget* header() const { return header_; }
    /// Lets that view fill the tab.
    void setContentView(QWidget* view);

private:
    QWidget* const header_;
    ZVTabView* const tabView_;
};
