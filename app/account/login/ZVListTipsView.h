#pragma once

#include "app/kit/overlays/Popover.h"
#include "app/kit/text/CompletionList.h"
#include "platform/Shared.h"

class QListWidget;

/// The list that drops down under a text field and completes an e-mail address with the common mail domains.
/// There is one; a choice goes to the field that showed it last.
class ZVListTipsView : public QObject, public zv::CompletionList {
    Q_OBJECT

public:
    static ZVListTipsView& shareView() { return zv::shared<ZVListTipsView>(); }
    static void offerTo(ZVTextControl& field);

    ZVListTipsView();
    ~ZVListTipsView() override;

    /// The addresses that a typed text can become.
    [[nodiscard]] static QStringList completionsOf(const QString& typedText);

    void setTips(const QString& typedText) override;
    void showPopover(ZVTextControl& control, const QRect& btnFrame) override;
    void dismissPopover() override { popover_.dismiss(); }
    [[nodiscard]] bool isVisable() const override { return popover_.isShown(); }
    void upArrowHitEvent() override;
    void downArrowHitEvent() override;
    [[nodiscard]] std::optional<QString> selectTips() const override;
    /// Hands the selected row to the field.
    void enterHitEvent();

private:
    QListWidget* tableView_;
    zv::Popover popover_;
    QPointer<ZVTextControl> delegate_;
};
