#pragma once

#include "svg/Xml.h"

#include <functional>
#include <map>

namespace vevizir::pack {

// Values by name, the name with its two dashes.
using Variables = std::map<std::string, std::string>;

// Moves the rules of every <style> onto the elements they select, and their declarations into attributes where SVG has
// one. An element can then be copied anywhere and keep its look, and the classes of two files never meet.
void inlineStyles(Element root);

// The variables that a palette sheet declares.
Variables readPalette(const std::string& sheet);

// Removes the variables from an element's style and returns them.
Variables takeVariables(Element element);

// Replaces each `function(argument)` in the text, outermost first.
std::string replaceCalls(std::string text, std::string_view function,
                         const std::function<std::string(const std::string& argument)>& replacement);

// Replaces each `calc(...)` of plain numbers, + - * / and brackets by its result.
std::string calculated(std::string text);

} // namespace vevizir::pack
