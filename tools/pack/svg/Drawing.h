#pragma once

#include "svg/Library.h"

#include <set>

namespace vevizir::pack {

// A source made to stand alone: its variables are filled in, and everything it refers to, in its own file or another,
// has become a definition named after its content, so ids never collide.
class Drawing {
public:
    Drawing(const Library& library, const Source& source);

    // Holds only what is drawn; definitions are kept apart.
    Element root() const { return _document.document_element(); }

    // The <defs> that a piece of this drawing needs and no more, so that an edit elsewhere does not bake it again.
    std::string definitionsFor(const std::string& markup) const;

private:
    // Where an element was written, and the variables set on it and around it.
    struct Scope {
        const Source* source;
        Variables variables;
    };

    void resolve(Element element, Scope scope);
    void resolveUse(Element use, Scope scope);
    std::string withVariables(const std::string& text, const Scope& scope, int depth = 0) const;
    std::string resolvedValue(const std::string& text, const Scope& scope);
    std::pair<const Source*, Element> follow(const std::string& reference, const Source& from) const;
    std::string define(Element target, const Scope& scope);
    void collectDefinitions(const std::string& markup, std::set<std::string>& ids) const;

    const Library& _library;
    pugi::xml_document _document;
    std::map<std::string, std::string> _definitions;
    std::map<std::pair<Element, Variables>, std::string> _definedIds;
    std::set<Element> _beingDefined;
};

} // namespace vevizir::pack
