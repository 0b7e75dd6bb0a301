/*
 * Holds the text twice, as the source it was given and as plain characters, and lays it out only
 * when a size, a drawing or a hit test asks for it. Changes to content, style or box drop that
 * cached setting, and the next reader rebuilds it. Typing goes through the same path as setting
 * text, with a CHANGE event on top.
 */
#include "engine/display/TextField.h"

#include "engine/core/Text.h"
#include "engine/display/ClipDefinition.h"
#include "engine/display/DrawList.h"
#include "engine/display/text/TextLayout.h"

#include <algorithm>

namespace vevizir::inline engine {

struct TextField::Setting {
    TextLayout layout;
    std::shared_ptr<const Image> image;
};

TextField::TextField(TextStyle style, double width, int lines)
    : _style(std::move(style)), _boxWidth(width), _lines(lines) {}

TextField::TextField(const FieldDefinition& definition)
    : TextField(definition.style, definition.width, definition.lines) {
    _middle = definition.middle;
    setText(definition.text);
    setEditable(definition.input);
}

// Defined here because Setting must be a complete type where its unique_ptr is destroyed.
TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    setContent(text, false);
}

void TextField::setHtmlText(std::string_view html) {
    setContent(html, true);
}

void TextField::setStyle(const TextStyle& style) {
    // An equal style keeps the cached layout and image.
    if (std::exchange(_style, TextStyle(style)) != _style) _setting.reset();
}

void TextField::setColour(Colour colour) {
    TextStyle style = _style;
    style.colour = colour;
    // A gradient left in place would still colour the foot of the letters.
    style.gradient.reset();
    setStyle(style);
}

void TextField::setFontSize(double size) {
    TextStyle style = _style;
    // Also turns NaN into 1, since the comparison fails.
    style.size = size >= 1 ? size : 1;
    setStyle(style);
}

void TextField::setWidth(double width) {
    _boxWidth = width > 0 ? width : 0;
    _setting.reset();
}

void TextField::setHeight(double height) {
    // At size 20 and line height 1.2, a box 48 taller than one line gets 1 + 48 / 24 = 3 lines.
    // The minimum of 1 matters because 0 lines would mean growing with the text.
    setLines(std::max(1, 1 + toInt32((height - heightOfLines(_style, 1)) / (_style.size * _style.lineHeight))));
}

void TextField::setLines(int lines) {
    _lines = lines;
    _setting.reset();
}

double TextField::textWidth() const {
    return setting().layout.extent.width;
}

double TextField::textHeight() const {
    return setting().layout.extent.height;
}

int TextField::lineCount() const {
    return setting().layout.lineCount;
}

void TextField::setEditable(bool editable) {
    // A field that cannot be edited stops taking input. The setting is dropped because the
    // layout's box depends on this flag.
    takesInput = _editable = editable;
    _setting.reset();
}

void TextField::drawContent(const Canvas& canvas) const {
    if (!_text.empty() && setting().image) canvas.draw(setting().image);
    if (_caretLit) {
        const Point pen = setting().layout.end;
        // Stands just behind the last letter. At size 20 it starts 17 above the pen and is 21
        // tall, so it reaches 4 below.
        canvas.fill({pen.x + 1, pen.y - 0.85 * _style.size, 1.5, 1.05 * _style.size}, _style.colour);
    }
}

Rect TextField::contentBounds() const {
    return {0, 0, _boxWidth > 0 ? _boxWidth : textWidth(), _lines > 0 ? heightOfLines(_style, _lines) : textHeight()};
}

bool TextField::covers(Point local) const {
    // An input field can be hit anywhere in its box, other text only where the letters are.
    return (takesInput ? contentBounds() : setting().layout.extent).contains(local);
}

const TextField::Setting& TextField::setting() const {
    if (!_setting) {
        const TextBox box{_boxWidth, _lines, _middle, !_editable};
        TextLayout layout = layOut(_html ? parseHtml(_source) : plainText(_source), _style, box);
        // Has to be made before the layout is moved into the setting on the next line.
        auto image = makeTextImage(layout, _style);
        _setting = std::make_unique<const Setting>(Setting{std::move(layout), std::move(image)});
    }
    return *_setting;
}

void TextField::setContent(std::string_view source, bool html) {
    if (source == _source && html == _html) return;
    _source = source;
    _html = html;
    _setting.reset();

    std::u32string characters;
    if (html) {
        for (const RichCharacter& character : parseHtml(_source)) characters += character.code;
    }
    // For HTML, the characters that remain once the tags are parsed away.
    _text = html ? encodeUtf8(characters) : _source;
}

void TextField::setFocused(bool focused) {
    _caretLit = focused;
    if (focused) _caretBlink.repeat(500ms, [this] { _caretLit = !_caretLit; });
    else _caretBlink.stop();
    raise(focused ? InputEvent::FOCUS_IN : InputEvent::FOCUS_OUT);
}

void TextField::insert(std::string_view typed) {
    // Typing appends at the end and is cut at the limit: with 5 allowed, "abcd" and "xy" give
    // "abcdx". When nothing fits, the text stays and no CHANGE is raised.
    const std::string longer = firstCharacters(_text + std::string(typed), maxCharacters);
    if (!_editable || longer.size() <= _text.size()) return;
    setText(longer);
    raise(InputEvent::CHANGE);
}

void TextField::edit(KeyCode code) {
    if (code == KeyCode::enter && _lines != 1) insert("\n");
    if (code == KeyCode::backspace && _editable && !_text.empty()) {
        // Removes a whole character, which may be several bytes of UTF-8. The test for empty text
        // keeps the count from going below zero.
        setText(firstCharacters(_text, characterCount(_text) - 1));
        raise(InputEvent::CHANGE);
    }
}

} // namespace vevizir::inline engine
