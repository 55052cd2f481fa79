#pragma once

#include <QJsonObject>
#include <QObject>

/// One JSON reply of the business service, kept in the data folder for two hours. For the main thread.
class CachedConfiguration : public QObject {
public:
    /// The last reply, however old; empty when there has been none.
    [[nodiscard]] QJsonObject content() const;

protected:
    /// `name` is that of the file, and `operation` the last part of the address.
    CachedConfiguration(const QString& name, QString operation);

    /// A failed request leaves the last reply in place.
    void fetchUnlessValid();

private:
    [[nodiscard]] QVariantMap stored() const;

    const QString path_;
    const QString operation_;
    bool isFetching_ = false;
};
