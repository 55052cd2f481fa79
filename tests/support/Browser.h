#pragma once

#include <QDesktopServices>
#include <QUrl>

#include <QObject>

namespace test {

/// Takes the place of the listener's browser while it lives.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }

    ~Browser() override
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    /// The addresses that it was asked to open, as they would travel.
    QStringList opened;

private:
    static constexpr const char* kSchemes[] = {"http", "https", "file"};

private Q_SLOTS:
    void open(const QUrl& address) { opened << address.toEncoded(); }
};

} // namespace test
