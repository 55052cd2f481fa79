#pragma once

#include <QString>

/// What the registration form hands to the panel that confirms it.
struct Registration {
    /// The phone number or the e-mail address.
    QString account;
    QString nickName;
    QString password;
};
