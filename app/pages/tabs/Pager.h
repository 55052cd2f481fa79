#pragma once

#include "app/kit/navigation/ZVPageFlipView.h"
#include "app/pages/tiles/PageModels.h"
#include "app/pages/tiles/TileGrid.h"

/// The pager under a tab's list.
class Pager : public ZVPageFlipView {
    Q_OBJECT

public:
    explicit Pager(QWidget* parent);

    /// Shows the list's pages, or hides when it has fewer than two.
    void follow(const ZVSelectedObject& content);
    /// The same, and gives the footer of the list's tiles.
    [[nodiscard]] zv::Band footerFor(const ZVSelectedObject& content);
};
