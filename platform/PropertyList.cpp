/*
 * Converts between XML property lists and QVariant trees by recursion. Reading goes from parse to
 * readValue, which picks a type by tag name and leaves containers to readDictionary or readArray;
 * these call it back one level deeper, and a failure in any element empties the whole result.
 * Writing goes from serialize to appendValue, which adds one element under the given parent and
 * calls itself for what a container holds.
 */
#include "platform/PropertyList.h"

#include "platform/Files.h"

#include <QDateTime>
#include <QLocale>
#include <pugixml.hpp>

#include <sstream>

namespace zv::plist {
namespace {

/// Far beyond any real list; it keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 128;

std::optional<QVariant> readValue(pugi::xml_node node, int depth);

// Leaves out comments and other nodes that are not elements, which would upset the pairing of keys
// and values in a dictionary.
auto elementsOf(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> elements;
    std::ranges::copy_if(parent.children(), std::back_inserter(elements),
                         [](pugi::xml_node child) { return child.type() == pugi::node_element; });
    return elements;
}

std::optional<QVariant> readDictionary(pugi::xml_node node, int depth)
{
    const auto elements = elementsOf(node);
    // Keys and values alternate, so an even count also guarantees that elements[i + 1] exists.
    // Four elements give the pairs 0 and 1, then 2 and 3.
    if (elements.size() % 2 != 0)
        return std::nullopt;
    QVariantMap map;
    for (size_t i = 0; i < elements.size(); i += 2) {
        const auto value = readValue(elements[i + 1], depth + 1);
        if (std::string_view(elements[i].name()) != "key" || !value)
            return std::nullopt;
        // A repeated key replaces the earlier value.
        map.insert(QString::fromUtf8(elements[i].text().get()), *value);
    }
    return map;
}

std::optional<QVariant> readArray(pugi::xml_node node, int depth)
{
    QVariantList list;
    for (const pugi::xml_node element : elementsOf(node)) {
        const auto value = readValue(element, depth + 1);
        if (!value)
            return std::nullopt;
        list.append(*value);
    }
    return list;
}

std::optional<QVariant> readValue(pugi::xml_node node, int depth)
{
    // The root has depth 0, so a value inside 128 containers is still read and one inside 129 is
    // refused, before any further recursion.
    if (depth > kMaxDepth)
        return std::nullopt;
    const std::string_view tag = node.name();
    const QByteArray text = node.text().get();
    if (tag == "dict")
        return readDictionary(node, depth);
    if (tag == "array")
        return readArray(node, depth);
    // Not trimmed, unlike the numbers and dates below, because blanks are part of a string.
    if (tag == "string")
        return QString::fromUtf8(text);
    if (tag == "integer")
        return text.trimmed().toLongLong();
    if (tag == "real")
        return text.trimmed().toDouble();
    if (tag == "true" || tag == "false")
        return QVariant(tag == "true");
    if (tag == "date")
        return QDateTime::fromString(QString::fromLatin1(text.trimmed()), Qt::ISODate);
    // Decoding skips characters outside the Base64 alphabet, so line breaks and indentation do no
    // harm.
    if (tag == "data")
        return QByteArray::fromBase64(text);
    return std::nullopt;
}

void appendText(pugi::xml_node parent, const char* tag, const QString& text)
{
    parent.append_child(tag).text() = text.toUtf8().constData();
}

void appendValue(pugi::xml_node parent, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        const pugi::xml_node dictionary = parent.append_child("dict");
        const QVariantMap map = value.toMap();
        for (const auto [key, element] : map.asKeyValueRange()) {
            appendText(dictionary, "key", key);
            appendValue(dictionary, element);
        }
        break;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const pugi::xml_node array = parent.append_child("array");
        // toList() turns a string list into variants too, so both types are written alike and read
        // back as a QVariantList.
        for (const QVariant& element : value.toList())
            appendValue(array, element);
        break;
    }
    case QMetaType::Bool:
        parent.append_child(value.toBool() ? "true" : "false");
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        appendText(parent, "integer", QString::number(value.toLongLong()));
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        // Writes the fewest digits that still read back as the same double: 0.1 stays 0.1 and does
        // not grow to 17 digits.
        appendText(parent, "real", QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest));
        break;
    case QMetaType::QDateTime:
        // UTC puts a Z at the end, so the moment does not depend on the reader's time zone:
        // 14:00:00 at UTC+2 becomes 12:00:00Z.
        appendText(parent, "date", value.toDateTime().toUTC().toString(Qt::ISODate));
        break;
    case QMetaType::QByteArray:
        appendText(parent, "data", value.toByteArray().toBase64());
        break;
    // Other types are written as text, so they read back as strings and not as what they were.
    default:
        appendText(parent, "string", value.toString());
    }
}

} // namespace

std::optional<QVariant> parse(const QByteArray& xml)
{
    pugi::xml_document document;
    // Strings come back as written, blank ones and carriage returns included.
    const unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    if (!document.load_buffer(xml.constData(), xml.size(), options))
        return std::nullopt;
    const auto roots = elementsOf(document.child("plist"));
    return roots.size() == 1 ? readValue(roots.front(), 0) : std::nullopt;
}

QByteArray serialize(const QVariant& root)
{
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    appendValue(list, root);
    std::ostringstream text;
    document.save(text);
    return QByteArray::fromStdString(text.str());
}

std::optional<QVariant> read(const QString& path)
{
    const auto xml = readFile(path);
    return xml ? parse(*xml) : std::nullopt;
}

bool write(const QString& path, const QVariant& root)
{
    return writeFileAtomically(path, serialize(root));
}

} // namespace zv::plist
