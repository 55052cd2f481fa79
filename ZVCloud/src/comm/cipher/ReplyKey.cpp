#include "comm/cipher/ReplyKey.h"

#include <QRandomGenerator>

QByteArray MakeSessionIdString()
{
    constexpr quint32 kSmallestOfEightDigits = 0x10000000;
    return QByteArray::number(QRandomGenerator::system()->bounded(kSmallestOfEightDigits, UINT32_MAX), 16);
}
