/*
 * Counts the members of an object or the entries of a list, and hands the same reference back so
 * that reads can follow on it.
 */
#include "game/service/http/AnswerBounds.h"

#include "engine/core/Failure.h"

namespace vevizir::inline service {

const Json& atMost(const Json& list, std::size_t most, std::string_view what) {
    const std::size_t count = list.isObject() ? list.members().size() : list.present() ? list.size() : 0;
    if (count > most) fail("the answer names {} {}, more than the {} that the game takes", count, what, most);
    return list;
}

} // namespace vevizir::inline service
