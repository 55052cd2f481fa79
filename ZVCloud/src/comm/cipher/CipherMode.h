#pragma once

#include <QFlags>

/// What is enciphered in a request and its reply.
enum class CipherMode {
    /// The query goes as "f=...&q=" and its cipher text.
    EncipherQuery = 1,
    /// That cipher text is percent-escaped.
    EscapeCipherText = 2,
    /// A reply key goes with the query, and the reply is deciphered with it.
    EncipherReply = 4,
};
Q_DECLARE_FLAGS(CipherModes, CipherMode)
Q_DECLARE_OPERATORS_FOR_FLAGS(CipherModes)
