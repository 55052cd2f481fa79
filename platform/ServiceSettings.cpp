/*
 * Looks up service addresses and keys in a table merged from two service.ini files, the built-in
 * one first and then the one in the settings folder, whose entries replace equal ones.
 * serviceAddress completes a relative entry with the common base, while serviceKey returns the
 * value as it stands.
 */
#include "platform/ServiceSettings.h"

#include "platform/Files.h"
#include "platform/Shared.h"

#include <QDebug>
#include <QHash>

namespace zv {
namespace {

QByteArray unquoted(const QByteArray& value)
{
    // The length check keeps a lone quote, which is both first and last character, from being cut
    // as a pair.
    return value.size() > 1 && value.startsWith('"') && value.endsWith('"') ? value.sliced(1).chopped(1) : value;
}

/// Not QSettings, which would take the commas and backslashes of a key for syntax.
class ServiceSettings {
public:
    ServiceSettings()
    {
        merge(":/service.ini");
        merge(settingsFolder() + "/service.ini");
    }

    QByteArray value(const QString& section, const QString& name) const
    {
        const auto entry = values_.constFind(section + u'/' + name);
        if (entry != values_.cend())
            return *entry;
        qCritical().noquote() << "service.ini has no" << name << "in its section" << section;
        Q_ASSERT(false);
        return {};
    }

private:
    void merge(const QString& path)
    {
        QByteArray section;
        for (const QByteArray& rawLine : readFile(path).value_or("").split('\n')) {
            const QByteArray line = rawLine.trimmed();
            if (line.startsWith(';') || line.startsWith('#'))
                continue;
            // Only the first equals sign divides a line, so a value may hold more: a = "b=c" gives
            // b=c. A line with nothing before that sign is ignored.
            if (line.startsWith('[') && line.endsWith(']'))
                section = line.sliced(1).chopped(1);
            else if (const qsizetype equals = line.indexOf('='); equals > 0)
                values_.insert(section + '/' + line.first(equals).trimmed(),
                               unquoted(line.sliced(equals + 1).trimmed()));
        }
    }

    QHash<QString, QByteArray> values_;
};

QString withTrailingSlash(const QString& address)
{
    return address.endsWith(u'/') ? address : address + u'/';
}

} // namespace

QString serviceAddress(const QString& role)
{
    const auto& settings = shared<ServiceSettings>();
    const QString own = settings.value("addresses", role);
    // With "base" under all, the entry "songs" becomes base/songs/; an entry with a scheme of its
    // own is used without the base.
    return withTrailingSlash(own.contains("://") ? own : withTrailingSlash(settings.value("addresses", "all")) + own);
}

QByteArray serviceKey(const QString& name)
{
    return shared<ServiceSettings>().value("keys", name);
}

} // namespace zv
