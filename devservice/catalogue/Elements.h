#pragma once

#include "devservice/catalogue/Paging.h"

#include <QJsonObject>

namespace devservice {

/// An element of a catalogue page.
struct Element {
    QString name;
    QJsonObject attributes;
    QList<Element> children = {};
};
using Sections = QList<Element>;

/// The XML document of a page.
[[nodiscard]] QByteArray toXml(const Sections& sections);

/// Makes the elements of the catalogue's records, with picture addresses that lead back to this service.
class Elements {
public:
    explicit Elements(QString base) : base_(std::move(base)) {}

    /// A section of the records with these ids, which may be of any kind. It tells how many there are in all.
    [[nodiscard]] Element section(const QString& type, const QString& label, const Ids& ids, Paging paging = {}) const;
    /// A "list" element, which stands for a further page.
    [[nodiscard]] Element link(qint64 id, const QString& title, qsizetype count) const;
    [[nodiscard]] Element daily() const;

private:
    [[nodiscard]] Element item(qint64 id) const;
    [[nodiscard]] Element tile(const QString& name, qint64 id, const QString& title, int digest,
                               QJsonObject more) const;
    [[nodiscard]] Element board(const Board& board) const;

    QString base_;
};

} // namespace devservice
