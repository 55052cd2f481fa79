#include "comm/statistics/StatisticsLine.h"

#include "comm/appinfo/CAppInfo.h"
#include "comm/statistics/StatisticsFilter.h"
#include "platform/Clock.h"

using namespace zv::statistics;

namespace {

/// Free text without the characters that give a line its structure.
QString descriptionField(QString description)
{
    for (QChar& c : description) {
        if (c == '\n' || c == '\r')
            c = ' ';
        else if (QStringView(u":<=>|").contains(c))
            c = '$';
    }
    return description.isEmpty() ? "NONE" : description;
}

QString BuildHeader(const StatisticsEvent& event, const QString& serverAddresses)
{
    const CAppInfo& info = CAppInfo::GetInstance();
    QStringList fields{"PROD:" + info.GetProduct(),    "VER:" + info.GetVersionString(),
                       "PLAT:" + info.GetPlatform(),   "FROM:" + info.GetInstallSource(),
                       "SRC:" + info.GetProdTag(),     '{' + info.GetInstallSource() + '}',
                       "U:" + event.recommendId,       "UUID:" + info.GetUserUuid(),
                       "IDFA:" + GetAppIdfa(),         "UI:" + (event.userId == "0" ? QString() : event.userId),
                       "DEV:" + info.GetDeviceModel(), "JAILB:" + QString::number(CAppInfo::IsJailbroken()),
                       "OSV:" + info.GetOsVersion()};

    const bool speedTest = event.act == StatisticsAct::TestSpeed;
    if (speedTest || IsErrorLine(event.act, event.subError)) {
        fields << "CT:" + zv::Clock::now().toString("yyyy-MM-dd HH:mm:ss.zzz") << "CIP:" + info.GetClientIp()
               << "SIP:" + (speedTest ? serverAddresses.section(':', 0, 0) : serverAddresses);
    }
    fields << "PU:" + event.recommendId;
    if (StatisticsFilter::IsDepLogDevice())
        fields << "DEP:1";
    return fields.join('|');
}

QString lineText(const StatisticsEvent& event, const QString& header)
{
    const QString realtime = QString::number(event.realtime);
    switch (GetLineKind(event.act, event.subError)) {
    case LineKind::Error:
        return QString("2<ACT:ERROR_LOG|ERR:%1|SUBERR:%2|REALTIME:%3|%4|SERVER:%5%6|DES:%7>")
            .arg(errorName(event.act, event.subError) + event.nameSuffix, QString::number(event.subError), realtime,
                 header, event.server, event.text, descriptionField(event.description));
    case LineKind::Feature:
        return QString("2<ACT:FEATURE_LOG|FEATURE:%1|REALTIME:%2|%3%4>")
            .arg(actName(event.act) + event.nameSuffix, realtime, header, event.text);
    default:
        return QString("2<ACT:%1|REALTIME:%2|%3%4|DES:%5>")
            .arg(actName(event.act), realtime, header, event.text, descriptionField(event.description));
    }
}

} // namespace

std::optional<QByteArray> FormatLine(const StatisticsEvent& event, const QString& serverAddresses)
{
    const QByteArray line = lineText(event, BuildHeader(event, serverAddresses)).toUtf8();
    // The limit counts the zero byte that ends the line on the wire.
    return line.size() <= kMaxStatisticsLine ? std::optional(line.left(kMaxStatisticsLine - 1)) : std::nullopt;
}
