#pragma once

#include <QDialog>

/// The preferences window. Every choice is stored at once; there is nothing to apply or cancel.
class ZVPreferencesWindowController : public QDialog {
    Q_OBJECT

public:
    ZVPreferencesWindowController();

Q_SIGNALS:
    void needLogIn();
    void needSignOut();

private:
    QWidget* makeAccountSection();
    QWidget* makeGeneralSection();
    void clearMemory();
};
