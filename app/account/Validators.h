#pragma once

#include <QString>

#include <optional>

// The rules for what the listener types into the account forms. With `show`, a refusal is also shown as a heads-up.

/// A rule's answer: true when the text is acceptable.
struct InputCheck {
    bool isAcceptable = true;
    /// Why it is not.
    QString message = {};

    explicit operator bool() const { return isAcceptable; }
};

/// A mainland mobile number.
[[nodiscard]] InputCheck validateCellPhoneWithRegex(const QString& text, bool show = false);
/// An address with an ideograph is always refused by a heads-up, in place of a message.
[[nodiscard]] InputCheck validateEMail(const QString& text, bool show = false);
[[nodiscard]] InputCheck validatePassword(const QString& text, bool show = false);
[[nodiscard]] InputCheck validateNickName(const QString& text, bool show = false);
[[nodiscard]] InputCheck validateUserName(const QString& text, bool show = false);
[[nodiscard]] InputCheck validateCheckCode(const QString& text, bool show = false);
/// A mobile number, an address or a user name.
[[nodiscard]] InputCheck validateZevaLogin(const QString& text, bool show = false);

[[nodiscard]] bool isChineseCharacterAndLettersAndNumbersAndUnderScore(const QString& text);

/// "138****8000"; nothing for a text of 10 characters or fewer.
[[nodiscard]] std::optional<QString> fomateStringWithTelNumberString(const QString& phone);
/// "abc****@host"; nothing for a text of 4 characters or fewer, or without "@".
[[nodiscard]] std::optional<QString> fomateStringWithEmailAdressString(const QString& email);
/// The web-mail site of an address; nothing unless what follows its "@" is a plain host name.
[[nodiscard]] std::optional<QString> parseEmailAdressToUrl(const QString& email);
