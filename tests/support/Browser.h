#pragma once

#include <QDesktopServices>
#include <QUrl>

#include <QObject>

namespace test {

/// Takes the place of the listener's browser while it lives.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser() { QDesktopServices::setUrlHandler("http", this, "open"); }
    ~Browser() override { QDesktopServices::unsetUrlHandler("http"); }

    /// The addresses that it was asked to open, as they would travel.
    QStringList opened;

private Q_SLOTS:
    void open(const QUrl& address) { opened << address.toEncoded(); }
};

} // namespace test
