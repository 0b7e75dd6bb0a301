#pragma once

#include "engine/core/Timer.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/TextStyle.h"

namespace vevizir::inline engine {

struct FieldDefinition;

// A box of text, plain or HTML, that the player may be allowed to type into. Its origin is its top left corner. Text
// that is too long shrinks to fit, down to 12 px, and is then cut with an ellipsis.
class TextField : public DisplayObject {
public:
    // A width of 0 follows the text. More lines than one wrap; 0 lines wrap and grow with the text.
    explicit TextField(TextStyle style = {}, double width = 0, int lines = 1);
    explicit TextField(const FieldDefinition& definition);
    ~TextField() override;

    // Without tags, when it was written as HTML.
    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    // See text/RichText.h. Escape what comes from outside.
    void setHtmlText(std::string_view html);

    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    void setColour(Colour colour);
    void setFontSize(double size);

    // These size the box, not the letters.
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setLines(int lines);

    // Of the text as it is set in the box.
    double textWidth() const;
    double textHeight() const;
    int lineCount() const;

    bool editable() const { return _editable; }
    void setEditable(bool editable);
    std::size_t maxCharacters = 1000; // that can be typed

    void drawContent(const Canvas& canvas) const override;

protected:
    Rect contentBounds() const override;
    bool covers(Point local) const override;

private:
    friend class Input;
    struct Setting;

    const Setting& setting() const;
    void setContent(std::string_view source, bool html);

    void setFocused(bool focused);
    void insert(std::string_view typed);
    void edit(KeyCode code);

    TextStyle _style;
    double _boxWidth;
    int _lines;
    bool _middle = false;
    std::string _source;
    bool _html = false;
    std::string _text;
    mutable std::unique_ptr<const Setting> _setting; // null after a change

    bool _editable = false;
    bool _caretLit = false;
    Timer _caretBlink{*this};
};

} // namespace vevizir::inline engine
