#pragma once

#include "app/pages/search/ZVSearchFieldCell.h"

class ZVSearchTipsViewController;

namespace zv {

class Popover;

/// The search field of the header with its suggestions below it. The keyboard stays in the field: the arrows move in
/// the suggestions, and Return searches for the selected one or else for the text.
class SearchField : public ZVSearchFieldCell {
    Q_OBJECT

public:
    explicit SearchField(QWidget* parent = nullptr);

Q_SIGNALS:
    /// The keyword is in the field, and the suggestions are closed.
    void searchRequested(const QString& keyword);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showPopoverSearchTips(bool hide);
    void search(const QString& keyword);

    ZVSearchTipsViewController* const tips_;
    Popover* const popoverSearchTips_;
};

} // namespace zv
