#pragma once

#include <functional>
#include <vector>

namespace art {

/// Calls `work` with 0 to count - 1 on the program's threads. Calls may nest.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// What `make` gives for each item, in the items' order.
template <class Item, class Make>
auto mapInParallel(const std::vector<Item>& items, Make make) {
    std::vector<std::invoke_result_t<Make, const Item&>> results(items.size());
    inParallel(items.size(), [&](std::size_t i) { results[i] = make(items[i]); });
    return results;
}

} // namespace art
