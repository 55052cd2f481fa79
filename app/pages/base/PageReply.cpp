/*
 * Turns a finished request into a view state: an error gives NetworkError, bytes that were
 * accepted give Content, and the rest give Empty.
 */
#include "app/pages/base/PageReply.h"

#include "catalogue/parser/OnlineDataParser.h"
#include "comm/request/OnCompleteParam.h"

#include <QFile>

namespace zv {

ViewState readReply(const OnCompleteParam& answer, const std::function<bool(const QByteArray&)>& take)
{
    if (answer.error)
        return ViewState::NetworkError;
    if (!answer.data.isEmpty() && take(answer.data))
        return ViewState::Content;
    // Reached for an empty body as well as for bytes that were refused; after an error the cached
    // file is left alone.
    discardCachedReply(answer);
    return ViewState::Empty;
}

ViewState readSections(const OnCompleteParam& answer, const std::function<bool(SectionItemList)>& take)
{
    return readReply(answer, [&](const QByteArray& bytes) {
        auto sections = OnlineDataParser::parseVaredMusicLib(bytes);
        // The checks run from left to right, so the list is moved out only once it is known to
        // exist and to hold something.
        return sections && !sections->isEmpty() && take(std::move(*sections));
    });
}

void discardCachedReply(const OnCompleteParam& answer)
{
    if (!answer.completePath.isEmpty())
        QFile::remove(answer.completePath);
}

} // namespace zv
