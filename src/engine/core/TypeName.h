#pragma once

#include <string>
#include <typeinfo>

namespace vevizir::inline engine {

// A class's name without its namespaces, for messages and for the driver.
std::string typeName(const std::type_info& type);

} // namespace vevizir::inline engine
