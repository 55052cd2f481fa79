#pragma once

#include "comm/request/ZVRequest.h"

/// Posts a listener's feedback.
class ZVFeedbackRequest : public ZVRequest {
public:
    /// `body` is sent as it stands; `contactNum` loses the white space around it.
    ZVFeedbackRequest(Completion completion, QByteArray body, const QString& contactNum = {});

    std::optional<QString> buildURL() const override;
    QByteArray buildPostData() const override { return body_; }

private:
    QByteArray body_;
    QString contactNum_;
};
