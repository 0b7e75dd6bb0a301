#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/DrawList.h"

namespace vevizir::inline engine {

// Shows an image.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<const Image> image);

    void drawContent(const Canvas& canvas) const override { canvas.draw(_image); }

protected:
    Rect contentBounds() const override { return _image->area(); }
    bool covers(Point local) const override { return _image->covers(local); }

private:
    std::shared_ptr<const Image> _image;
};

// A filled rectangle.
class Shape : public DisplayObject {
public:
    Shape(const Rect& area, Colour colour) : area(area), colour(colour) {}

    void drawContent(const Canvas& canvas) const override;

    Rect area;
    Colour colour;

protected:
    Rect contentBounds() const override { return area; }
};

// A still picture of another object, hidden or not, in that object's own coordinates. It stays sharp at any scale.
class Snapshot : public DisplayObject {
public:
    explicit Snapshot(const DisplayObject& source);

    // The words in the picture, when it is that of a text field.
    const std::string& text() const { return _text; }

    void drawContent(const Canvas& canvas) const override;

protected:
    Rect contentBounds() const override { return _bounds; }
    bool covers(Point local) const override;

private:
    DrawList _items;
    Rect _bounds;
    std::string _text;
};

} // namespace vevizir::inline engine
