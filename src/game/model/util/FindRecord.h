#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace vevizir::inline model {

// The first record whose field equals the value, or null: findRecord(items, &ItemVO::id, 7).
template <typename Record, typename Field, typename Value>
std::shared_ptr<Record> findRecord(const std::vector<std::shared_ptr<Record>>& records, Field Record::*field,
                                   const Value& value) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return (*record).*field == value; });
    return found == records.end() ? nullptr : *found;
}

} // namespace vevizir::inline model
