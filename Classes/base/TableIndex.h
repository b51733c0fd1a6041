// Tables indexed by a number the server sent: the number is checked before it is used.
#pragma once

#include <iterator>
#include <type_traits>

// The entry of `table` at `index`, or null when the index is outside the table.
template <class Table>
auto entryAt(Table& table, long long index) -> decltype(&*std::begin(table)) {
    if (index < 0 || index >= static_cast<long long>(std::size(table))) return nullptr;
    return &*(std::begin(table) + index);
}

// The value at `index`, or `fallback` when the index is outside the table.
template <class Table, class T>
auto valueAt(const Table& table, long long index, T fallback) {
    const auto* entry = entryAt(table, index);
    using Value = std::remove_cvref_t<decltype(*entry)>;
    return entry ? *entry : static_cast<Value>(fallback);
}
