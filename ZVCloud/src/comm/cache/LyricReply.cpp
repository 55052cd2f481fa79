#include "comm/cache/LyricReply.h"

#include "comm/cache/NetSrcDownloadManager.h"

#include <QSet>

LyricReply parseLrcxHead(const QByteArray& reply)
{
    static constexpr std::pair<const char*, LyricHead> kHeads[] = {
        {"TP=list\r\nlrcx=1\r\n\r\n", LyricHead::List},
        {"TP=none", LyricHead::None},
        {"TP=content\r\nlrcx=1\r\n\r\n", LyricHead::WordTimed},
        {"TP=content\r\nlrcx=0\r\n\r\n", LyricHead::LineTimed},
    };
    for (const auto& [text, head] : kHeads) {
        if (auto body = NetSrcDownloadManager::getContentFrom(reply, text))
            return {head, std::move(*body)};
    }
    return {};
}

QList<LyricCandidate> splitStringToLyricList(const QString& text)
{
    static constexpr std::pair<QLatin1String, QString LyricCandidate::*> kFields[] = {
        {QLatin1String("SONGNAME="), &LyricCandidate::songname},
        {QLatin1String("ARTIST="), &LyricCandidate::artist},
        {QLatin1String("PATH="), &LyricCandidate::path},
    };
    QList<LyricCandidate> candidates;
    QSet<QString> seen;
    for (const QString& line : text.split("\r\n")) {
        for (const auto& [prefix, field] : kFields) {
            if (!line.startsWith(prefix))
                continue;
            if (candidates.isEmpty() || seen.contains(prefix)) {
                candidates.emplace_back();
                seen.clear();
            }
            seen.insert(prefix);
            candidates.last().*field = line.sliced(prefix.size());
        }
    }
    return candidates;
}
