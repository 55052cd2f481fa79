#pragma once

#include <QImage>
#include <QString>

namespace zv {

/// What is posted.
struct ShareItems {
    QString text;
    QImage picture;
};

/// A microblog that takes posts through its share page, whose address is a role of the service table.
struct SharingService {
    const char* title;
    const char* addressRole;

    /// Opens the share page with the text in the browser. An address cannot carry the picture, so that is left on the
    /// clipboard. False when there is no browser to open.
    [[nodiscard]] bool post(const ShareItems& items) const;
};

inline constexpr SharingService kSinaWeibo{"新浪微博", "sinaShare"};
inline constexpr SharingService kTencentWeibo{"腾讯微博", "tencentShare"};

} // namespace zv
