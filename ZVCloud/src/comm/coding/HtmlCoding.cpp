#include "comm/coding/HtmlCoding.h"

namespace {

// "&" comes first when escaping and last when unescaping, so that nothing is converted twice.
constexpr TextReplacement kEscapes[] = {{u"&", u"&amp;"}, {u"<", u"&lt;"}, {u">", u"&gt;"}};

constexpr TextReplacement kUnescapes[] = {
    {u"<br>", u"\n"},    {u"<p>", u"\n"}, {u"</p>", u""},  {u"<ol>", u""},   {u"</ol>", u""},    {u"<li>", u""},
    {u"</li>", u"\n"},   {u"<em>", u""},  {u"</em>", u""}, {u"<div>", u""},  {u"</div>", u"\n"}, {u"<b>", u""},
    {u"</b>", u""},      {u"<i>", u""},   {u"</i>", u""},  {u"<span>", u""}, {u"</span>", u""},  {u"<strong>", u""},
    {u"</strong>", u""}, {u"&lt;", u"<"}, {u"&gt;", u">"}, {u"&amp;", u"&"},
};

} // namespace

QString ReplaceByTable(QString text, ReplacementTable table)
{
    for (const auto& [from, to] : table)
        text.replace(from.data(), from.size(), to.data(), to.size());
    return text;
}

ReplacementTable htmlEscapes()
{
    return kEscapes;
}

ReplacementTable htmlUnescapes()
{
    return kUnescapes;
}

QString htmlEscapedString(const QString& text)
{
    return ReplaceByTable(text, kEscapes);
}

QString htmlUnescapedString(const QString& text)
{
    return ReplaceByTable(text, kUnescapes);
}
