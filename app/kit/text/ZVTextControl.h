#pragma once

#include "app/kit/text/CompletionList.h"
#include "app/kit/text/InputBox.h"

/// A one-line input with a clear button and, when asked, e-mail completions once the text holds "@".
class ZVTextControl : public zv::InputBox {
    Q_OBJECT

public:
    explicit ZVTextControl(QWidget* parent = nullptr);

    /// Completions need both the flag and a list, which must outlive the control's use of it.
    void setIsTips(bool isTips) { isTips_ = isTips; }
    void setListTipsView(zv::CompletionList* list) { listTipsView_ = list; }

    /// Puts a completion into the field and closes the list.
    void mailListSelectType(const QString& completion);
    void clearTextField();

protected:
    void controlTextDidChange() override;
    void focusLost() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QRect listAnchor() const;
    bool doCommand(int key);
    void closeList();

    bool isTips_ = false;
    zv::CompletionList* listTipsView_ = nullptr;
};
