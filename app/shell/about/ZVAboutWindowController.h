#pragma once

#include <QDialog>

/// The name, version and copyright, with links to the service's other clients and its user agreement.
class ZVAboutWindowController : public QDialog {
    Q_OBJECT

public:
    ZVAboutWindowController();

    /// Opens the page of the client at that place of the row; any other tag opens nothing.
    void clickDownload(int tag);
};
