#include "comm/session/ZVHQNRequestInputParam.h"

#include "comm/cipher/AddressCipher.h"
#include "comm/cipher/RequestCipher.h"
#include "comm/netrequest/ZVNetRequestHelper.h"
#include "comm/time/TimeText.h"

void ZVHQNRequestInputParam::convertURL()
{
    if (url_append_key_sign_lirvo || url_append_common_params) {
        url = zv::withClientClock(url, static_cast<qint64>(GetMonotonicNanos()));
        url = url_append_key_sign_lirvo ? ZVNetRequestHelper::Lirvo_appendCommonParas(url_append_common_params, url)
                                        : ZVNetRequestHelper::appendCommonParasToUrl(url);
    }
    if (crypto_default_mode & CipherMode::EncipherReply) {
        crypto_ret_decode_key = zv::usableReplyKey(crypto_ret_decode_key);
        url += (url.contains('?') ? "&sx=" : "?&sx=") + QString::fromUtf8(crypto_ret_decode_key);
    }
    if (crypto_default_mode & CipherMode::EncipherQuery) {
        const bool escape = crypto_default_mode.testFlag(CipherMode::EscapeCipherText);
        url = zv::withEncipheredQuery(url, crypto_call_encode_key.value_or(catalogueKey()), crypto_from_value, escape)
                  .value_or(QString());
    }
}
