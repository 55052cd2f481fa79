#pragma once

#include "comm/cipher/CipherMode.h"
#include "platform/http/Message.h"

#include <any>

/// Describes one request of ZVHQNHttpManager; `{.url = address}` is a plain one.
struct ZVHQNRequestInputParam {
    enum class ResponseFormat { Data = 0, Json = 1, Text = 2 };

    QString url;
    /// The query of a GET; the form fields of a POST or a multipart upload.
    QMap<QString, QString> params = {};
    CipherModes crypto_default_mode = {};
    bool url_append_common_params = false;
    bool url_append_key_sign_lirvo = false;
    ResponseFormat response_format = ResponseFormat::Data;
    /// Handed back unchanged in the response.
    std::any customData = {};
    /// Sent with downloads and file uploads.
    zv::http::Headers allHTTPHeaderFields = {};
    /// The catalogue key when not set; the default call key when set to other than 8 bytes.
    std::optional<QByteArray> crypto_call_encode_key = {};
    /// convertURL() makes one when it is needed and this is not 8 bytes long.
    QByteArray crypto_ret_decode_key = {};
    /// The value of "f=" in an enciphered address; "ip" when empty.
    QString crypto_from_value = {};
    /// The longest silence.
    std::chrono::milliseconds timeoutInterval = std::chrono::seconds(30);

    /// Rewrites `url` with the clock, common parameters, signature, reply key and cipher that are asked for.
    /// When it cannot be enciphered it becomes empty, so that nothing goes out in the clear.
    void convertURL();
};
