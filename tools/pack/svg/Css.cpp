/*
 * Resolves the CSS of an SVG document into plain attributes and works out variables and calc() in
 * text. A sheet is parsed into rules sorted from weakest to strongest; inlineStyles() collects for
 * each element the declarations that match, in that order, and applyStyle() writes them so that
 * the last one wins. readPalette() uses the same parser for a sheet of variables, takeVariables()
 * lifts variables out of one element's style, and replaceCalls() rewrites function calls in a
 * value. Input that cannot be handled is reported by throwing Mistake.
 */
#include "svg/Css.h"

#include "Support.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <set>

namespace vevizir::pack {
namespace {

using Declarations = std::vector<std::pair<std::string, std::string>>;

struct Rule {
    std::vector<std::string> selector; // compound selectors and ">", outermost first
    int specificity = 0;
    Declarations declarations;
};

Declarations declarationsOf(std::string_view block) {
    Declarations declarations;
    for (const auto& text : split(block, ";")) {
        // Only the first colon separates, so a value may hold further ones.
        const auto colon = text.find(':');
        if (colon == text.npos) throw Mistake(fmt::format("\"{}\" is not a style declaration", text));
        declarations.emplace_back(trimmed(text.substr(0, colon)), trimmed(text.substr(colon + 1)));
    }
    return declarations;
}

std::string withoutComments(std::string sheet) {
    for (auto start = sheet.find("/*"); start != sheet.npos; start = sheet.find("/*", start)) {
        const auto end = sheet.find("*/", start);
        sheet.erase(start, end == sheet.npos ? end : end + 2 - start);
    }
    return sheet;
}

// An id counts 10000, a class 100 and a tag 1, while ">", "*" and ":root" count nothing. "svg >
// g.big#top" gives 1 + 10101 = 10102. The ranks hold as long as a selector has fewer than 100
// classes or tags.
int specificityOf(const std::vector<std::string>& selector) {
    long specificity = 0;
    for (const auto& compound : selector)
        specificity += 10000 * std::ranges::count(compound, '#') + 100 * std::ranges::count(compound, '.') +
                       (std::isalpha(static_cast<unsigned char>(compound[0])) ? 1 : 0);
    return static_cast<int>(specificity);
}

std::vector<Rule> rulesOf(const std::string& sheet) {
    std::vector<Rule> rules;
    for (const auto& text : split(withoutComments(sheet), "}")) {
        const auto brace = text.find('{');
        if (brace == text.npos) throw Mistake(fmt::format("\"{}\" is not a style rule", text));
        // Each selector of a comma list becomes a rule of its own, because each has its own
        // specificity.
        for (const auto& selector : split(text.substr(0, brace), ",")) {
            // ":root" is accepted only when it is the whole selector. The @ in this list also
            // turns away blocks such as @media, whose nested braces the splitting could not
            // follow.
            if (selector != ":root" && selector.find_first_of(":[+~@") != selector.npos)
                throw Mistake(fmt::format("the selector \"{}\" is not made of tags, classes and ids", selector));
            // The added spaces make "g>path" come apart into "g", ">" and "path", as matches()
            // expects.
            auto compounds = split(replaced(selector, ">", " > "));
            rules.push_back({compounds, specificityOf(compounds), declarationsOf(text.substr(brace + 1))});
        }
    }
    // Must be stable: among rules of equal specificity, the one further down the sheet has to stay
    // behind the others to win.
    std::ranges::stable_sort(rules, {}, &Rule::specificity);
    return rules;
}

bool matchesCompound(Element element, const std::string& compound) {
    // The root of a pugixml tree is the document node, so this holds for the outermost element.
    if (compound == ":root") return element.parent() == element.root();
    // "path.big#top" is tested as "path", ".big" and "#top", and every one of them must hold.
    for (const auto& test : split(replaced(replaced(compound, ".", " ."), "#", " #"))) {
        if (test[0] == '.') {
            if (std::ranges::count(split(element.attribute("class").value()), test.substr(1)) == 0) return false;
        } else if (test[0] == '#') {
            if (test.substr(1) != element.attribute("id").value()) return false;
        } else if (test != "*" && !isTag(element, test)) return false;
    }
    return true;
}

// Whether the first `count` pieces of the selector select the element.
bool matches(Element element, const std::vector<std::string>& selector, size_t count) {
    // Ends the recursion above the outermost element, where the parent is the document or nothing.
    // A selector that is empty or begins with ">" matches nothing.
    if (count == 0 || element.type() != pugi::node_element) return false;
    if (!matchesCompound(element, selector[count - 1])) return false;
    if (count == 1) return true;
    // Skips the sign and the piece after it; only the direct parent will do.
    if (selector[count - 2] == ">") return matches(element.parent(), selector, count - 2);
    // Tries every ancestor, not just the nearest that fits. For "a > b c", the closest b may not
    // be a child of a while one further up is.
    for (Element above = element.parent(); above; above = above.parent())
        if (matches(above, selector, count - 1)) return true;
    return false;
}

void applyStyle(Element element, const Declarations& declarations) {
    static const std::set<std::string> readByThePacker = {"clip-path", "fill",        "filter",  "font-family",
                                                          "font-size", "font-weight", "mask",    "letter-spacing",
                                                          "stroke",    "text-anchor", "opacity", "stroke-width"};
    std::string style;
    for (const auto& [name, value] : declarations) {
        // The names in the set become attributes, replacing one that the element already had, as
        // CSS outranks presentation attributes. The others, variables included, go back into
        // `style` in their order.
        if (readByThePacker.contains(name)) setAttribute(element, name.c_str(), value);
        else style += fmt::format("{}:{};", name, value);
    }
    // Drops the old text, so callers must pass on whatever declarations in it are to be kept.
    element.remove_attribute("style");
    if (!style.empty()) setAttribute(element, "style", style);
}

// A recursive-descent reader of the arithmetic in calc().
class Arithmetic {
public:
    // Without "calc" a nested call is just a pair of brackets, and without "px" lengths are bare
    // numbers. Other units are left in the text and make it fail.
    explicit Arithmetic(const std::string& text) : _text(replaced(replaced(text, "calc", ""), "px", "")) {}

    double result() {
        const double value = sum();
        // Anything left over means that the text was more than one expression.
        if (!trimmed(_text.substr(_position)).empty()) fail();
        return value;
    }

private:
    // Precedence comes from the nesting: sum() calls product(), which calls factor(). The loops
    // work from left to right, so 10 - 4 - 3 is 3.
    double sum() {
        for (double value = product();;) {
            if (take('+')) value += product();
            else if (take('-')) value -= product();
            else return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*')) value *= factor();
            else if (take('/')) value /= factor();
            else return value;
        }
    }

    double factor() {
        // Takes a sign in front of a number or a bracket, as in "2 * -3" or "-(1 + 2)".
        if (take('-')) return -factor();
        double value = 0;
        if (take('(')) {
            value = sum();
            if (!take(')')) fail();
            return value;
        }
        // from_chars does not skip spaces, but the calls of take() above have already done so.
        const auto [end, error] = std::from_chars(_text.data() + _position, _text.data() + _text.size(), value);
        if (error != std::errc()) fail();
        _position = end - _text.data();
        return value;
    }

    // Skips spaces even when the sign is not there. At the end of the text the index reaches the
    // string's closing null character, which is neither a space nor a sign, so this stops there.
    bool take(char sign) {
        while (std::isspace(static_cast<unsigned char>(_text[_position]))) ++_position;
        if (_text[_position] != sign) return false;
        ++_position;
        return true;
    }

    [[noreturn]] void fail() const { throw Mistake(fmt::format("cannot work out calc({})", _text)); }

    std::string _text;
    size_t _position = 0;
};

} // namespace

void inlineStyles(Element root) {
    const auto elements = elementsOf(root);
    std::string sheet;
    for (const Element element : elements)
        if (isTag(element, "style"))
            for (const Element text : element) sheet += text.value();
    // All style elements are parsed as one sheet, so specificity and order count across them.
    const auto rules = rulesOf(sheet);

    // Matching looks at tags, classes and ids, none of which applyStyle() changes, so elements
    // already done do not affect the rest.
    for (const Element element : elements) {
        Declarations declarations;
        for (const auto& rule : rules)
            if (matches(element, rule.selector, rule.selector.size()))
                std::ranges::copy(rule.declarations, std::back_inserter(declarations));
        // The element's own style is added last and so beats every rule.
        if (const auto style = element.attribute("style"))
            std::ranges::copy(at(placeOf(element), [&] { return declarationsOf(style.value()); }),
                              std::back_inserter(declarations));
        applyStyle(element, declarations);
    }
}

// Selectors play no part beyond their specificity: all declarations land in one map, and a name
// given twice keeps the value of the stronger or later rule.
Variables readPalette(const std::string& sheet) {
    Variables variables;
    for (const auto& rule : rulesOf(sheet))
        for (const auto& [name, value] : rule.declarations) {
            // The size check keeps a lone quotation mark from counting as both the opening and the
            // closing one.
            const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
            variables[name] = quoted ? value.substr(1, value.size() - 2) : value;
        }
    return variables;
}

Variables takeVariables(Element element) {
    Variables variables;
    Declarations others;
    for (const auto& [name, value] : declarationsOf(element.attribute("style").value())) {
        if (name.starts_with("--")) variables[name] = value;
        else others.emplace_back(name, value);
    }
    // With no variables the element stays untouched. Otherwise the rest of its style is written
    // anew: "--w:4;fill:red" returns --w and leaves a fill attribute.
    if (!variables.empty()) applyStyle(element, others);
    return variables;
}

std::string replaceCalls(std::string text, std::string_view function,
                         const std::function<std::string(const std::string&)>& replacement) {
    const std::string opening = std::string(function) + "(";
    for (auto start = text.find(opening); start != text.npos; start = text.find(opening, start)) {
        const auto first = start + opening.size();
        auto end = first;
        // Counts brackets to find the one that closes the call, and leaves `end` just behind it.
        // For "calc((1+2)*3)" the replacement receives "(1+2)*3".
        for (int depth = 1; depth > 0; ++end) {
            if (end == text.size()) throw Mistake(fmt::format("\"{}\" is never closed", opening));
            if (text[end] == '(') ++depth;
            if (text[end] == ')') --depth;
        }
        const auto value = replacement(trimmed(text.substr(first, end - 1 - first)));
        text.replace(start, end - start, value);
        // Goes on behind the new text, so a replacement that contains the function's name is not
        // expanded again.
        start += value.size();
    }
    return text;
}

std::string calculated(std::string text) {
    // Six significant digits without trailing zeros: "calc(2px * 3)" becomes "6" and "calc(10 /
    // 3)" becomes "3.33333".
    return replaceCalls(std::move(text), "calc",
                        [](const std::string& sum) { return fmt::format("{:g}", Arithmetic(sum).result()); });
}

} // namespace vevizir::pack
