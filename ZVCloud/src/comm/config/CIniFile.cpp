#include "comm/config/CIniFile.h"

#include "comm/text/StringHelpers.h"
#include "platform/Files.h"

namespace {

QString ExtractSectionName(const QString& line)
{
    const qsizetype open = line.indexOf('[');
    const qsizetype close = line.indexOf(']');
    return close > open ? line.sliced(open + 1, close - open - 1) : line;
}

QString normalised(const QString& value)
{
    if (value == "TRUE" || value == "YES" || value == "yes")
        return "true";
    if (value == "FALSE" || value == "NO" || value == "no")
        return "false";
    return value;
}

} // namespace

std::optional<CIniFile::Sections> CIniFile::ReadToDictionary(const QString& path)
{
    const auto content = zv::readFile(path);
    if (!content)
        return std::nullopt;

    Sections sections;
    QString section; // empty between sections, where keys are dropped
    for (const QByteArray& bytes : content->split('\n')) {
        const QString line = QString::fromUtf8(bytes);
        if (line.isEmpty() || line.contains('[')) {
            section = ExtractSectionName(line);
            if (!section.isEmpty())
                sections.insert(section, {});
            continue;
        }
        const QString key = lrtrim(getKey(line).value_or(QString()));
        const QString value = lrtrim(getStringValue(line).value_or(QString()));
        if (!section.isEmpty() && !key.isEmpty() && !value.isEmpty() && bytes.isValidUtf8())
            sections[section].insert(key, normalised(value));
    }
    return sections;
}

void CIniFile::SetValue(const QString& value, const QString& key, const QString& section)
{
    SetSection(section, {{key, value}});
}

void CIniFile::SetSection(const QString& section, const Entries& entries)
{
    if (!sections_.contains(section))
        order_.append(section);
    Entries merged = entries;
    merged.insert(sections_.value(section));
    sections_.insert(section, merged);
}

QString CIniFile::GetValue(const QString& section, const QString& key) const
{
    return sections_.value(section).value(key);
}

std::optional<int> CIniFile::GetInt(const QString& key, const QString& section) const
{
    const auto value = GetString(key, section);
    if (!value)
        return std::nullopt;
    return value->startsWith("0x") ? static_cast<int>(value->toUInt(nullptr, 16)) : zv::leadingInt(*value);
}

std::optional<QString> CIniFile::GetString(const QString& key, const QString& section) const
{
    const QString value = GetValue(section, key);
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

std::optional<bool> CIniFile::GetBool(const QString& key, const QString& section) const
{
    const auto value = GetString(key, section);
    return value ? std::optional(*value == "1" || normalised(*value) == "true") : std::nullopt;
}

bool CIniFile::SaveFile(const QString& path) const
{
    QString text;
    for (const QString& name : order_) {
        if (name.isEmpty())
            continue;
        text += '[' + name + "]\n";
        for (const auto [key, value] : sections_.find(name)->asKeyValueRange())
            text += key + '=' + value + '\n';
    }
    return zv::writeFileAtomically(path, text.toUtf8());
}
