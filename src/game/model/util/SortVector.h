#pragma once

#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace vevizir::inline model {

// Sorts a copy of a list of records, or of pointers to records, on one field:
//
//     SortVector::Sort(players, &PlayerVO::xp, SortVector::NUMERIC | SortVector::DESCENDING)
class SortVector {
public:
    // Without NUMERIC even numbers are compared as texts, which puts 10 before 9.
    enum Option : unsigned { NUMERIC = 1, DESCENDING = 2, CASE_INSENSITIVE = 4 };

    // Records with equal keys keep their order.
    template <typename Record, typename Field>
    static std::vector<Record> Sort(std::vector<Record> records, Field field, unsigned options = 0) {
        std::stable_sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
            const auto& first = std::invoke(field, options & DESCENDING ? b : a);
            const auto& second = std::invoke(field, options & DESCENDING ? a : b);
            if (options & NUMERIC) return precedes(asNumber(first), asNumber(second));
            if (options & CASE_INSENSITIVE) return toLower(asText(first)) < toLower(asText(second));
            return asText(first) < asText(second);
        });
        return records;
    }

private:
    // NaN counts as the greatest number, since sorting needs every key to have a place.
    static bool precedes(double a, double b) { return std::isnan(b) ? !std::isnan(a) : a < b; }

    static double asNumber(double value) { return value; }
    static double asNumber(const std::string& value) { return textToNumber(value); }
    static std::string asText(double value) { return numberToText(value); }
    static const std::string& asText(const std::string& value) { return value; }
};

} // namespace vevizir::inline model
