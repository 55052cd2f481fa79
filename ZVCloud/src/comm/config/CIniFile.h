#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

/// INI text as the service writes it, and a list of sections that can be built up and saved.
class CIniFile {
public:
    using Entries = QMap<QString, QString>;
    using Sections = QMap<QString, Entries>;

    /// Reads a file; nothing when it cannot be opened.
    ///
    /// Any line with a "[" is a header, an empty line ends a section, there are no comments, a carriage return stays
    /// in the value, and the usual spellings of yes and no become "true" and "false".
    [[nodiscard]] static std::optional<Sections> ReadToDictionary(const QString& path);

    /// Neither of these replaces a value that is already there.
    void SetValue(const QString& value, const QString& key, const QString& section);
    void SetSection(const QString& section, const Entries& entries);

    [[nodiscard]] QString GetValue(const QString& section, const QString& key) const;
    /// These give nothing for an empty value. A number may be hexadecimal, after "0x".
    [[nodiscard]] std::optional<int> GetInt(const QString& key, const QString& section) const;
    [[nodiscard]] std::optional<QString> GetString(const QString& key, const QString& section) const;
    [[nodiscard]] std::optional<bool> GetBool(const QString& key, const QString& section) const;

    /// Writes the named sections in the order they were added.
    [[nodiscard]] bool SaveFile(const QString& path) const;

private:
    QList<QString> order_;
    Sections sections_;
};
