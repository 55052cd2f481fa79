#pragma once

#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <iterator>
#include <optional>

namespace zv {

/// The element at `index`, or null when the list has none there (any more).
template <typename List>
[[nodiscard]] auto elementAt(List& list, qsizetype index) -> decltype(&list[0])
{
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// The elements at all those indices, or nothing when one is out of range.
template <typename List>
[[nodiscard]] std::optional<List> elementsAt(const List& list, const QList<qsizetype>& indices)
{
    List elements;
    for (const qsizetype index : indices) {
        const auto* element = elementAt(list, index);
        if (!element)
            return std::nullopt;
        elements.push_back(*element);
    }
    return elements;
}

} // namespace zv

/// `count` distinct elements in random order; the list itself when it has exactly that many; nothing when it has too
/// few.
template <typename List>
[[nodiscard]] std::optional<List> randomSelectionWithCount(List list, qsizetype count)
{
    if (count == std::ssize(list))
        return list;
    std::shuffle(list.begin(), list.end(), *QRandomGenerator::global());
    List chosen;
    for (const auto& element : list) {
        if (std::ssize(chosen) < count && std::ranges::find(chosen, element) == chosen.end())
            chosen.push_back(element);
    }
    return std::ssize(chosen) == count ? std::optional(chosen) : std::nullopt;
}
