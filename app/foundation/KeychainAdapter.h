#pragma once

#include <QVariant>

#include <optional>

/// Keeps a property-list value in the secret store.
class KeychainAdapter {
public:
    static void save(const QString& key, const QVariant& data);
    [[nodiscard]] static std::optional<QVariant> load(const QString& key);
    static void deleteService(const QString& key);
};
