#pragma once

#include "fuzz/Target.h"

#include <nlohmann/json.hpp>

// Changes to a JSON document that leave it JSON.
namespace vevizir::fuzz {

using Document = nlohmann::ordered_json;

// Discarded when the text is no JSON, or nests deeper than the game reads.
Document documentOf(std::string_view text);
std::string textOf(const Document& document);

// The place of one of the document's values, found by walking down at random.
Document::json_pointer anyPlaceIn(const Document& document, Chance& chance);
// What might stand in that place instead: an extreme, another kind of value, or a part of the same document.
Document anyValueFor(const Document& document, const Document::json_pointer& place, Chance& chance);

// Replaces, removes or copies one value. False when the text is no JSON.
bool changeJson(std::string& text, Chance& chance);

} // namespace vevizir::fuzz
