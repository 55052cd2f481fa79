#pragma once

#include <QtGlobal>

#include <algorithm>
#include <ranges>

struct BinarySearchResult {
    qsizetype index = 0; ///< of the first equal element, or else where the key would be inserted
    bool found = false;
};

/// Searches an ordered range. `compare(element, key)` is negative, zero or positive.
template <std::ranges::random_access_range Range, typename Key, typename Compare>
[[nodiscard]] BinarySearchResult BinarySearchArray(const Range& range, const Key& key, Compare compare)
{
    const auto first = std::ranges::partition_point(range, [&](const auto& item) { return compare(item, key) < 0; });
    return {first - std::ranges::begin(range), first != std::ranges::end(range) && compare(*first, key) == 0};
}
