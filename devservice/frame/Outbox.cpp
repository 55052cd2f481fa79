/*
 * Messages are journaled before they are printed, so whoever sees the line finds the entry.
 */
#include "devservice/frame/Outbox.h"

#include <cstdio>

namespace devservice {

void announce(const QString& line)
{
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    // Without the flush, a piped line could linger in the buffer.
    std::fflush(stdout);
}

void Outbox::send(const QString& kind, const QString& to, const QString& text, const QString& code)
{
    journal_.add({{"kind", kind}, {"to", to}, {"text", text}, {"code", code}});
    announce(QString("%1 to %2: %3").arg(kind, to, text));
}

} // namespace devservice
