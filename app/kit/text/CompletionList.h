#pragma once

#include <QRect>
#include <QString>

#include <optional>

class ZVTextControl;

namespace zv {

/// What a text control needs of the e-mail completion list. The list hands a row that was clicked to the
/// `mailListSelectType` of the control it was last shown for. A Popover keeps the keyboard in the field.
class CompletionList {
public:
    virtual ~CompletionList() = default;

    virtual void setTips(const QString& typedText) = 0;
    /// `btnFrame` is in the control's own coordinates; the list opens below it, as wide.
    virtual void showPopover(ZVTextControl& control, const QRect& btnFrame) = 0;
    virtual void dismissPopover() = 0;
    [[nodiscard]] virtual bool isVisable() const = 0;
    virtual void upArrowHitEvent() = 0;
    virtual void downArrowHitEvent() = 0;
    /// The chosen row, if there is one.
    [[nodiscard]] virtual std::optional<QString> selectTips() const = 0;
};

} // namespace zv
