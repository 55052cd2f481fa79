/*
 * Keeps each document in memory after its first use and writes every change through to its file,
 * all under one lock.
 */
#include "devservice/frame/Store.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <stdexcept>

namespace devservice {

Store::Store(QString folder) : folder_(std::move(folder)) {}

QJsonObject Store::read(const QString& name)
{
    // The lock must be recursive: update() calls read() while holding it, and `change` may come
    // back for other documents.
    const std::scoped_lock lock(mutex_);
    const auto [entry, isNew] = documents_.try_emplace(name);
    if (QFile file(pathOf(name)); isNew && file.open(QIODevice::ReadOnly))
        entry->second = QJsonDocument::fromJson(file.readAll()).object();
    return entry->second;
}

void Store::update(const QString& name, const std::function<void(QJsonObject&)>& change)
{
    const std::scoped_lock lock(mutex_);
    QJsonObject document = read(name);
    change(document);
    if (document == documents_[name])
        return;

    // QSaveFile replaces the old file only in commit(), so a failed save leaves both disk and
    // memory as they were.
    QSaveFile file(pathOf(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(document).toJson()) < 0 || !file.commit())
        throw std::runtime_error(("cannot save " + file.fileName() + ": " + file.errorString()).toStdString());
    documents_[name] = document;
}

} // namespace devservice
