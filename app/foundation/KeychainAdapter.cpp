/*
 * Stores each value as serialized property-list text in the secret store under a prefixed name, so
 * saving, loading and deleting must all build that name through the same helper.
 */
#include "app/foundation/KeychainAdapter.h"

#include "platform/PropertyList.h"
#include "platform/Secrets.h"

namespace {

/// The name of a key's item, apart from the other secrets.
QString getKeyChainQuery(const QString& key)
{
    return "keychain/" + key;
}

} // namespace

void KeychainAdapter::save(const QString& key, const QVariant& data)
{
    zv::Secrets::instance().write(getKeyChainQuery(key), QString::fromUtf8(zv::plist::serialize(data)));
}

std::optional<QVariant> KeychainAdapter::load(const QString& key)
{
    // A missing item gives nothing; a stored one gives whatever parsing its text yields.
    const auto archive = zv::Secrets::instance().read(getKeyChainQuery(key));
    return archive ? zv::plist::parse(archive->toUtf8()) : std::nullopt;
}

void KeychainAdapter::deleteService(const QString& key)
{
    zv::Secrets::instance().remove(getKeyChainQuery(key));
}
