#pragma once

#include <map>
#include <string>

namespace vevizir::pack {

// A zip archive of these files by name. They are stored as they are, since pictures and sounds come compressed, and
// under one fixed date, so the same files always give the same bytes.
std::string zipOf(const std::map<std::string, std::string>& files);

} // namespace vevizir::pack
