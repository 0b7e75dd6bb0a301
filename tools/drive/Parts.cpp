#include "drive/Parts.h"

#include "engine/core/Text.h"
#include "engine/core/TypeName.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

#include <algorithm>

namespace vevizir::drive {
namespace {

// Returns the object's bounds in its own coordinates. A container's are those of its children, which are on the way:
// asking each part for its own would measure every part again for each of its ancestors. `toParentStage` is the stage
// matrix of the object's parent, handed down rather than worked out anew for each object.
Rect collect(DisplayObject& object, const Matrix& toParentStage, Rect clip, int depth,
             std::vector<VisiblePart>& parts) {
    if (!object.shown() || !(object.alpha > 0)) return object.localBounds();
    const Matrix toStage = toParentStage * object.matrix();
    if (object.mask) clip = clip.intersected(toStage.map(*object.mask));

    const std::size_t own = parts.size();
    parts.push_back({&object, {}, depth});
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    Rect bounds;
    if (sprite) {
        for (const auto& child : sprite->children()) {
            const Rect childBounds = collect(*child, toStage, clip, depth + 1, parts);
            if (child->onTimeline()) bounds = bounds.united(child->matrix().map(childBounds));
        }
    }
    if (!sprite || object.fixedBounds) bounds = object.localBounds();
    parts[own].area = toStage.map(bounds).intersected(clip);
    if (parts.size() == own + 1 && parts[own].area.empty()) parts.pop_back();
    return bounds;
}

// By its own name, its class ("PayTable" also for "game.paytable.PayTable"), or the class that shows it.
bool isCalled(const DisplayObject& object, std::string_view name) {
    if (object.name == name) return true;
    const std::string& className = object.className();
    const bool endsInName = className.size() > name.size() && className.ends_with(name) &&
                            className[className.size() - name.size() - 1] == '.';
    return className == name || endsInName || typeName(typeid(object)) == name;
}

// Lists the visible parts within each part so called, and so within less than the whole screen, which the driver would
// otherwise measure at every look. In the order of the whole screen's list.
void listCalled(DisplayObject& object, std::string_view name, std::vector<VisiblePart>& parts) {
    if (!object.shown() || !(object.alpha > 0)) return;
    if (isCalled(object, name)) {
        std::ranges::move(visibleParts(object), std::back_inserter(parts));
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) listCalled(*child, name, parts);
    }
}

} // namespace

std::vector<VisiblePart> visibleParts() {
    std::vector<VisiblePart> parts;
    Stage& stage = Stage::current();
    for (const auto& layer : stage.children()) collect(*layer, stage.stageMatrix(), *stage.mask, 0, parts);
    return parts;
}

std::vector<VisiblePart> visibleParts(DisplayObject& within) {
    Stage& stage = Stage::current();
    if (&within == &stage) return visibleParts();
    if (!within.isWithin(stage)) return {};
    // What the object's ancestors hide, and cut off with their masks.
    Rect clip = *stage.mask;
    int depth = 0;
    for (const DisplayObject* holder = within.parent(); holder && holder != &stage; holder = holder->parent()) {
        if (!holder->shown() || !(holder->alpha > 0)) return {};
        if (holder->mask) clip = clip.intersected(holder->stageMatrix().map(*holder->mask));
        ++depth;
    }
    std::vector<VisiblePart> parts;
    collect(within, within.parent()->stageMatrix(), clip, depth, parts);
    return parts;
}

std::vector<VisiblePart> findParts(std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    std::vector<VisiblePart> within;
    for (const auto& layer : Stage::current().children()) listCalled(*layer, first.substr(0, first.find('[')), within);
    return findParts(path, within);
}

std::vector<VisiblePart> findParts(std::string_view path, const std::vector<VisiblePart>& all) {
    std::vector<VisiblePart> matches{{&Stage::current()}};
    for (const std::string& step : split(path, "/")) {
        const std::size_t bracket = step.find('[');
        const std::vector<VisiblePart> scopes = std::exchange(matches, {});
        const bool anywhere = scopes.size() == 1 && scopes.front().object == &Stage::current();
        std::ranges::copy_if(all, std::back_inserter(matches), [&](const VisiblePart& part) {
            const auto holdsPart = [&](const VisiblePart& scope) {
                return part.object->parent()->isWithin(*scope.object);
            };
            return isCalled(*part.object, std::string_view(step).substr(0, bracket)) &&
                   (anywhere || std::ranges::any_of(scopes, holdsPart));
        });
        if (bracket == step.npos) continue;
        const std::size_t index = toUint32(textToNumber(step.substr(bracket + 1, step.size() - bracket - 2)));
        matches = index < matches.size() ? std::vector{matches[index]} : std::vector<VisiblePart>{};
    }
    return matches;
}

std::optional<std::string> textOf(const DisplayObject& object) {
    if (const auto* field = dynamic_cast<const TextField*>(&object)) return field->text();
    if (const auto* picture = dynamic_cast<const Snapshot*>(&object)) return picture->text();
    return std::nullopt;
}

std::optional<Point> reachablePoint(const VisiblePart& part) {
    // From the middle outward.
    static constexpr double SHARES[] = {0.5, 0.3, 0.7, 0.1, 0.9};
    const auto reaches = [&](Point point) {
        const DisplayObject& target = Stage::current().input.targetAt(point);
        if (target.isWithin(*part.object)) return true;
        // A tap on the lettering of a button is a tap on the button.
        const auto* holder = dynamic_cast<const Sprite*>(&target);
        const bool isContainer = dynamic_cast<const Sprite*>(part.object) != nullptr;
        return holder && part.object->isWithin(*holder) && (!holder->childrenTakeInput || !isContainer);
    };
    for (const double down : SHARES) {
        for (const double across : SHARES) {
            const Point point{part.area.x + part.area.width * across, part.area.y + part.area.height * down};
            if (reaches(point)) return point;
        }
    }
    return std::nullopt;
}

std::optional<Point> reachablePoint(const std::vector<VisiblePart>& parts) {
    for (const VisiblePart& part : parts) {
        if (const std::optional<Point> point = reachablePoint(part)) return point;
    }
    return std::nullopt;
}

std::string describe(const DisplayObject& object) {
    return object.name.empty() ? object.className() : object.name + ":" + object.className();
}

} // namespace vevizir::drive
