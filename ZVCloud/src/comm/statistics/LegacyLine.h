#pragma once

#include <QStringList>

// The words that the older statistics lines use for a choice.
enum class LegacyView { Setting, Player };
enum class LegacySkinKind { BuiltIn, Download };
enum class LegacyTimerOperation { Start, Cancel };
enum class LegacyPlayerView { Photo, List, Lyric };
enum class LegacyListKind { Local, Cloud };
enum class LegacySongSource { Library, Local, Online };
enum class LegacySearchTarget { Lyric, Photo, Both };

/// "V:|SRC:|U:|DEV:|OSVER:" of this installation.
[[nodiscard]] QString GetLegacyPrefix();
[[nodiscard]] QString FormatNetworkResult(int result, const QString& serverAddress, const QString& clientAddress);

/// These append one line to the debug text log. An empty `network` leaves that field out.
void LogLegacyAction(const QString& action, const QString& network, const QString& text);
void LogLegacyActionRet(const QString& action, const QString& network, const QString& text, int result);
void WriteLegacyLine(const QString& line);

/// Fills a format and cuts it to `size` - 1 bytes. "{}" takes the next value; "{prod}", "{source}", "{mac}",
/// "{model}", "{os}", "{network}" and "{prefix}" stand for this installation's.
[[nodiscard]] QString FormatLegacyText(qsizetype size, const QString& format, QStringList values = {});

namespace zv::legacy {

QString word(const QString& text);
QString word(qint64 number);
QString word(LegacyView view);
QString word(LegacySkinKind kind);
QString word(LegacyTimerOperation operation);
QString word(LegacyPlayerView view);
QString word(LegacyListKind kind);
QString word(LegacySongSource source);
QString word(LegacySearchTarget target);

/// Called with its values and, if wanted, a network text.
template <typename... Values>
struct Action {
    const char* action;
    qsizetype size;
    const char* format;
    bool withCurrentNetwork = false;

    void operator()(const Values&... values, const QString& network = {}) const
    {
        LogLegacyAction(action, withCurrentNetwork ? FormatLegacyText(size, "{network}") : network,
                        FormatLegacyText(size, format, {word(values)...}));
    }
};

/// Called with its values, a result code and, if wanted, a network text.
template <typename... Values>
struct Result {
    const char* action;
    qsizetype size;
    const char* format;

    void operator()(const Values&... values, int result, const QString& network = {}) const
    {
        LogLegacyActionRet(action, network, FormatLegacyText(size, format, {word(values)...}), result);
    }
};

/// Called with its values; the format is the whole line.
template <typename... Values>
struct WholeLine {
    qsizetype size;
    const char* format;

    void operator()(const Values&... values) const
    {
        WriteLegacyLine(FormatLegacyText(size, format, {word(values)...}));
    }
};

} // namespace zv::legacy
