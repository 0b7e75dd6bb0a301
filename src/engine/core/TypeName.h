#pragma once

#include <string>
#include <typeinfo>

namespace vevizir::inline engine {

// A class's name without its namespaces, for messages and for the driver. Kept for the thread's life.
const std::string& typeName(const std::type_info& type);

} // namespace vevizir::inline engine
