#pragma once

#include "platform/Files.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zv {

/// Downloaded pictures as they arrived, one file for each address. Only a folder's name, so copies of it may be used
/// from any thread.
class ImageDiskCache {
public:
    ImageDiskCache();

    [[nodiscard]] QString folder() const { return folder_; }
    [[nodiscard]] QString pathOf(const QString& address) const;
    /// The picture's bytes, with what tells its file from one that a later download puts in its place.
    [[nodiscard]] std::optional<IdentifiedFile> read(const QString& address) const;
    void write(const QString& address, const QByteArray& bytes) const;
    /// Removes the file that was read, unless another has taken its place since.
    void remove(const QString& address, const FileIdentity& read) const;
    /// Keeps the file that was read, unless another has taken its place since, where it is no longer read: for one
    /// that may be whole but costs too much to decode at each start. A whole copy written later takes its place, and
    /// trimming deletes it in its turn.
    void setAside(const QString& address, const FileIdentity& read) const;

    /// Deletes the oldest pictures until the rest take no more than this.
    void trim(qint64 limitInBytes) const;

private:
    [[nodiscard]] QString asidePathOf(const QString& address) const;

    QString folder_;
};

} // namespace zv
