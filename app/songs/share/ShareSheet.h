#pragma once

#include "platform/desktop/SharingService.h"

#include <QDialog>

class QPlainTextEdit;

namespace zv {
class CoverImageView;
}

/// Shows a post before it goes to a microblog; the listener may change its text. It deletes itself when closed.
class ShareSheet : public QDialog {
    Q_OBJECT

public:
    ShareSheet(const zv::SharingService& service, const zv::ShareItems& items, QWidget* parent);

    void setPicture(const QImage& picture);
    [[nodiscard]] zv::ShareItems shareItems() const;

    void accept() override;

private:
    const zv::SharingService service_;
    QImage picture_;
    QPlainTextEdit* const txtMessage_;
    zv::CoverImageView* const imageView_;
};
