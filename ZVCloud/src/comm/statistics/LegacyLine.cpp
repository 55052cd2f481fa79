#include "comm/statistics/LegacyLine.h"

#include "comm/appinfo/AppQuery.h"
#include "comm/files/DebugLog.h"
#include "comm/text/StringHelpers.h"

#include <QMap>

namespace {

constexpr qsizetype kLineSize = 1024;
constexpr qsizetype kFieldsSize = 256;

QString installationValue(const QString& name)
{
    static const QMap<QString, QString (*)()> kGetters{{"prod", GetAppProdTag},    {"source", GetAppInstallSource},
                                                       {"mac", GetAppMacAddress},  {"model", GetAppDeviceModel},
                                                       {"os", GetAppOsVersion},    {"network", GetAppNetworkType},
                                                       {"prefix", GetLegacyPrefix}};
    const auto getter = kGetters.value(name);
    return getter ? getter() : '{' + name + '}';
}

QString actionLine(const QString& action, const QString& network, const QString& text)
{
    return "|ACT:" + action + '|' + text + (network.isEmpty() ? QString() : "|NE:" + network);
}

template <typename Choice>
QString oneOf(Choice choice, const QStringList& words)
{
    return words.value(static_cast<int>(choice));
}

} // namespace

QString FormatLegacyText(qsizetype size, const QString& format, QStringList values)
{
    QString text;
    qsizetype done = 0;
    // A field never starts with a brace, so the last "{" before a "}" opens it: "{{source}}" keeps its outer pair.
    for (qsizetype close = format.indexOf('}'); close >= 0; close = format.indexOf('}', close + 1)) {
        const qsizetype open = format.lastIndexOf('{', close);
        if (open < done)
            continue;
        const QString name = format.sliced(open + 1, close - open - 1);
        text += format.sliced(done, open - done);
        text += name.isEmpty() && !values.isEmpty() ? values.takeFirst() : installationValue(name);
        done = close + 1;
    }
    return subStringtoMaxByteIndex(text + format.sliced(done), size - 1);
}

QString GetLegacyPrefix()
{
    return FormatLegacyText(kFieldsSize, "V:{prod}|SRC:{source}|U:{mac}|DEV:{model}|OSVER:{os}");
}

QString FormatNetworkResult(int result, const QString& serverAddress, const QString& clientAddress)
{
    return FormatLegacyText(kFieldsSize, "NE:{network}|RET:{}|SIP:{}|CIP:{}",
                            {QString::number(result), serverAddress, clientAddress});
}

void LogLegacyAction(const QString& action, const QString& network, const QString& text)
{
    WriteLegacyLine(subStringtoMaxByteIndex(actionLine(action, network, text), kLineSize - 1));
}

void LogLegacyActionRet(const QString& action, const QString& network, const QString& text, int result)
{
    WriteLegacyLine(
        subStringtoMaxByteIndex(actionLine(action, network, text) + "|RET:" + QString::number(result), kLineSize - 1));
}

void WriteLegacyLine(const QString& line)
{
    WriteDebugLog(line);
}

namespace zv::legacy {

QString word(const QString& text)
{
    return text;
}

QString word(qint64 number)
{
    return QString::number(number);
}

QString word(LegacyView view)
{
    return oneOf(view, {"SETTING_VIEW", "PLAYER_VIEW"});
}

QString word(LegacySkinKind kind)
{
    return oneOf(kind, {"BUILTIN", "DOWNLOAD"});
}

QString word(LegacyTimerOperation operation)
{
    return oneOf(operation, {"START", "CANCEL"});
}

QString word(LegacyPlayerView view)
{
    return oneOf(view, {"PHOTO", "LIST", "LYRIC"});
}

QString word(LegacyListKind kind)
{
    return oneOf(kind, {"本地列表", "云同步列表"});
}

QString word(LegacySongSource source)
{
    return oneOf(source, {"IPOD", "LOCAL", "ONLINE"});
}

QString word(LegacySearchTarget target)
{
    return oneOf(target, {"LYRIC", "PHOTO", "BOTH"});
}

} // namespace zv::legacy
