#pragma once

#include "comm/cipher/QueryCipher.h"
#include "tests/support/LocalServer.h"

namespace test {

/// A handler that deciphers "q=" with the key and answers {"query": ...}, enciphered with the query's "sx".
inline LocalServer::Handler echoingEncipheredQuery(const QByteArray& key)
{
    return [key](const httplib::Request& request, httplib::Response& response) {
        const QByteArray cipherText = QByteArray::fromStdString(request.target.substr(request.target.find("&q=") + 3));
        const QByteArray query = *DesDecryptFromBase64(key, QByteArray::fromPercentEncoding(cipherText));
        const QByteArray json = R"({"query":")" + query + R"("})";
        response.body = DesEncryptToBase64(query.right(kCipherKeyLength), json).value_or("").toStdString();
    };
}

} // namespace test
