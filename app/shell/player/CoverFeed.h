#pragma once

#include "platform/Latest.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

/// Keeps a view supplied with the playing song's picture, or the placeholder, as a square. Pictures are read off the
/// main thread and only while the view is visible; a view that is shown again catches up.
class CoverFeed : public QObject {
public:
    using Receiver = std::function<void(const QImage& cover)>;

    /// The feed becomes a child of the view. `side` is in logical pixels.
    static void attach(QWidget& view, int side, Receiver receiver) { new CoverFeed(view, side, std::move(receiver)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CoverFeed(QWidget& view, int side, Receiver receiver);
    void updateAlbumImage();

    QWidget& view_;
    const int side_;
    const Receiver receiver_;
    QString wanted_;
    std::optional<QString> requested_;
    zv::Latest load_;
};
