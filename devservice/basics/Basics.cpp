/*
 * Answers what a client sends or asks about itself: registration, configuration, feedback and
 * statistics. addBasics ties each handler to its path, and for mobi.s also to the value of type.
 * The handlers keep nothing between requests; statistics lines go to the service's journal and
 * feedback is announced.
 */
#include "devservice/basics/Basics.h"

#include "comm/coding/Gb18030.h"
#include "comm/coding/XorScrambler.h"
#include "devservice/frame/Wire.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace devservice {
namespace {

constexpr char kConfiguration[] = "{'appstore':{'appStoreReview':false},'name':'Zeva音乐开发服务'}";
constexpr quint32 kSmallestInstallationId = 1'000'000'000;

/// The query is "length&Base64", and the same installation always gets the same id.
Reply registerInstallation(const Request& request)
{
    const QList<QByteArray> parts = QByteArray::fromPercentEncoding(request.rawQuery).split('&');
    // The length counts the characters of the Base64 text, not the decoded bytes. A refusal is
    // answered as ID=0, which no real id can equal.
    if (parts.size() != 2 || parts[0].toLongLong() != parts[1].size())
        return Reply::text("ID=0");
    const Query query(XorScramble(QByteArray::fromBase64(parts[1]), wire::registrationKey()));
    if (query.text("mac").isEmpty())
        return Reply::text("ID=0");

    const QByteArray digest = QCryptographicHash::hash(query.text("mac").toUtf8(), QCryptographicHash::Md5);
    // Reading the first four digest bytes as big-endian gives the same id on any machine. The
    // result lies between 1,000,000,000 and 1,999,999,999: bytes ff ff ff ff are 4294967295, which
    // leaves 294967295 and gives 1294967295.
    const quint32 number = qFromBigEndian<quint32>(digest.constData()) % kSmallestInstallationId;
    return Reply::text("ID=" + QString::number(kSmallestInstallationId + number));
}

/// The body is Base64 texts back to back, each with its own padding and each ending in a zero byte.
Reply takeStatistics(Journal& statistics, const Request& request)
{
    constexpr qsizetype kGroup = 4;
    QByteArray decoded;
    // Padding may stand in the middle of the body, so each group of four is decoded by itself:
    // "YQA=YWIA" gives the lines "a" and "ab". Everything is decoded before the first line is
    // added, so a refused body leaves no lines behind.
    for (qsizetype i = 0; i < request.body.size(); i += kGroup) {
        const auto group =
            QByteArray::fromBase64Encoding(request.body.mid(i, kGroup), QByteArray::AbortOnBase64DecodingErrors);
        if (!group)
            return Reply::error(http::kBadRequest, "not Base64");
        decoded += *group;
    }
    for (const QByteArray& line : decoded.split('\0')) {
        // The zero byte that ends the last text leaves an empty piece after the split.
        if (!line.isEmpty())
            statistics.add({{"line", QString::fromUtf8(line)}});
    }
    return Reply::text("ok");
}

Reply takeFeedback(const Request& request)
{
    // The leading space is part of the match, and everything after the equals sign to the end of
    // the body is taken as the feedback.
    constexpr QByteArrayView kField = " feedback=";
    const qsizetype field = request.body.indexOf(kField);
    if (field < 0)
        return Reply::error(http::kBadRequest, "no feedback in the body");
    announce("feedback: " + QString::fromUtf8(request.body.mid(field + kField.size())));
    return Reply::text("ok");
}

} // namespace

void addBasics(Service& service)
{
    Router& router = service.router;
    router.add("regsvr.auth", registerInstallation);
    router.add("mobi.s", "type", "getconfig", [](const Request&) {
        return Reply::bytes(QX_AllowLossyConversion_GB18030EncodeData(kConfiguration).toBase64(), "text/plain");
    });
    router.add("mobi.s", "type", "feedback", takeFeedback);
    // The handler holds a reference, so the service must outlive any call the router makes to it.
    router.add("music.yl", [&service](const Request& request) { return takeStatistics(service.statistics, request); });
}

} // namespace devservice
