#pragma once

#include "app/kit/overlays/ClickWatcher.h"

#include <QLineEdit>

/// The field in which a sidebar row is named in place. Return, Tab or a click elsewhere ends the edit; Escape does not.
class TitleEditor : public QLineEdit {
    Q_OBJECT

public:
    explicit TitleEditor(QWidget* parent);
    ~TitleEditor() override;

    void begin(const QString& title);
    /// Ends the edit, if there is one, with `finished`.
    void finish();
    /// The same without a word, for a row that has gone.
    void abandon();

Q_SIGNALS:
    void finished(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    zv::ClickWatcher clicks_;
    bool isEditing_ = false;
};
