#pragma once

#include "Support.h"
#include "svg/Xml.h"

namespace vevizir::pack {

// Repeats the content of every group with data-repeat="paylines" once for each pattern in the file that the server pays
// by, filling in the placeholders that docs/art.md lists.
void repeatPayLines(Element root, const fs::path& patternFile);

} // namespace vevizir::pack
