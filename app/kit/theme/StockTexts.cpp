/*
 * Looks an English source text up in a small fixed table, and only for the listed contexts. Any
 * other input gives a null string, which tells Qt that this translator has no match.
 */
#include "app/kit/theme/StockTexts.h"

#include <algorithm>
#include <string_view>

namespace zv {
namespace {

constexpr std::string_view kContexts[] = {"QLineEdit", "QWidgetTextControl", "QPlatformTheme"};

constexpr std::pair<std::string_view, const char*> kTexts[] = {
    {"&Undo", "撤销"},  {"&Redo", "重做"},  {"Cu&t", "剪切"},       {"&Copy", "复制"},
    {"&Paste", "粘贴"}, {"Delete", "删除"}, {"Select All", "全选"}, {"Copy &Link Location", "复制链接"},
    {"OK", "确定"},     {"Cancel", "取消"}, {"Close", "关闭"},
};

} // namespace

QString StockTexts::translate(const char* context, const char* source, const char*, int) const
{
    // The null tests come first, since building a string_view from a null pointer is undefined.
    if (!context || !source || std::ranges::find(kContexts, context) == std::end(kContexts))
        return {};
    for (const auto& [english, chinese] : kTexts) {
        if (english == source)
            return chinese;
    }
    return {};
}

} // namespace zv
