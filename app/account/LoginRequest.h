#pragma once

#include "app/account/LoginMethod.h"
#include "comm/request/ReplyLimits.h"
#include "comm/request/ZVRequest.h"

#include <QJsonObject>
#include <QMap>

/// What became of an account request.
struct LoginReply {
    /// False when the transfer failed or brought nothing.
    bool arrived = false;
    /// Nothing when what arrived is unreadable.
    std::optional<QJsonObject> object;
};

/// One request to the account service: an enciphered GET, except for the free registration, which is plain.
class LoginRequest : public ZVRequest {
public:
    using Parameters = QMap<QString, QString>;

    /// Values are sent as they stand, short of what would add a key or end the query.
    static void send(LoginMethod method, Parameters parameters, zv::Callback<LoginReply> done);

    LoginRequest(LoginMethod method, Parameters parameters, Completion completion);

    [[nodiscard]] static QString getMethodString(LoginMethod method);
    /// How a password travels: in Base64, escaped.
    [[nodiscard]] static QString passwordForm(const QString& password);

    std::optional<QString> buildURL() const override;
    qint64 largestReply() const override { return zv::limits::kAccountReply; }

private:
    [[nodiscard]] Parameters withCommonParameters() const;

    LoginMethod loginType_;
    Parameters param_;
};
