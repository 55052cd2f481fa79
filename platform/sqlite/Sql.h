#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace zv::sqlite {

/// A statement's text and the place that issued it, which error lines name. A parameter type: it owns nothing.
/// There is no conversion from QString, so text from outside cannot slip into a statement; it is bound instead.
struct Sql {
    Sql(const char* statement, std::source_location caller = std::source_location::current())
        : text(statement), origin(caller)
    {}
    Sql(const std::string& statement, std::source_location caller = std::source_location::current())
        : text(statement), origin(caller)
    {}

    std::string_view text;
    std::source_location origin;
};

} // namespace zv::sqlite
