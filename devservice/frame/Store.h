#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <map>
#include <mutex>

namespace devservice {

/// What the service remembers across restarts: named JSON documents, one file each in the data folder.
/// Safe on any thread. A change is on disk before update() returns, so the service may be killed at any moment.
class Store {
public:
    explicit Store(QString folder);

    /// Empty for a document that was never written.
    [[nodiscard]] QJsonObject read(const QString& name);
    /// Lets `change` edit the document while nobody else can, and saves it if it changed; throws std::runtime_error
    /// when it cannot, which the caller sees as status 500. `change` may read or update other documents.
    void update(const QString& name, const std::function<void(QJsonObject&)>& change);

private:
    [[nodiscard]] QString pathOf(const QString& name) const { return folder_ + '/' + name + ".json"; }

    const QString folder_;
    std::recursive_mutex mutex_;
    std::map<QString, QJsonObject> documents_;
};

} // namespace devservice
