#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <unordered_map>

namespace vevizir::inline engine {
namespace {

std::string readableName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : type.name();
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

} // namespace

const std::string& typeName(const std::type_info& type) {
    // Demangling is slow, and the driver asks for the class of every visible object whenever it looks for a part. Kept
    // by the address of the type's record, which is cheaper to find than its name: a type with a record in two
    // libraries is demangled once for each, to the same name.
    thread_local std::unordered_map<const std::type_info*, std::string> known;
    const auto [place, added] = known.try_emplace(&type);
    if (added) place->second = readableName(type);
    return place->second;
}

} // namespace vevizir::inline engine
