#pragma once

#include "comm/cipher/CipherMode.h"
#include "comm/transfer/IDownloadObserver.h"

/// How ZVNetRequestHelper dresses and sends an address. The default sends it unchanged, by GET.
struct ZVNetRequestControlParas {
    /// This and the signature take effect only together with CipherMode::EncipherReply.
    bool appendCommonParas = false;
    bool lirvoSignature = false;
    CipherModes cipherMode = {};
    /// Unless it is 8 bytes long, the default call key is used.
    QByteArray callKey = {};
    /// Unless it is 8 bytes long, a fresh one is made.
    QByteArray replyKey = {};
    /// The value of "f=" in an enciphered address; "ip" when empty.
    QString from = {};
    HttpMethodType method = HttpMethodType::Get;
    /// A POST without a body fails.
    QByteArray body = {};
    /// A longer reply fails like a corrupt one.
    qint64 largestReply = zv::http::kLargestBodyByDefault;
};
