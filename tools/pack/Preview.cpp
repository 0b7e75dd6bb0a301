/*
 * Draws one frame of a clip, or a flat drawing, onto a new surface. preview works out from the
 * file's path which art folder and package it belongs to, parses the chosen edition and builds the
 * catalogues in which nested clips are looked up. Painter then walks the tree of parts: paint
 * places one part and sets its opacity, paintContent draws what is in it and calls paint for its
 * children. Nothing is played; the frame of each inner timeline is computed from the frames
 * elapsed.
 */
#include "Preview.h"

#include "bake/Lettering.h"
#include "clip/Catalogue.h"
#include "output/Pictures.h"

#include <algorithm>
#include <cmath>

namespace vevizir::pack {
namespace {

// Where a timeline stands once it has played for this many frames.
int frameAfter(const Timeline& timeline, int elapsed) {
    // Frames count from 1. With a stop on frame 2, an elapsed of 3 goes from 1 to 2 and returns
    // there.
    int frame = 1;
    for (; elapsed > 0; --elapsed) {
        for (const auto& action : timeline.actions) {
            if (action.frame != frame) continue;
            if (action.verb == "stop") return frame;
            if (action.verb == "goto") frame = action.target;
        }
        // Wraps after the last frame: of 10 frames, 9 leads to 10 and 10 leads to 1.
        frame = frame % timeline.frames + 1;
    }
    return frame;
}

// Composes parts as the game does. Inner timelines are taken to have played as long as the outermost one.
class Painter {
public:
    // Frame 1 means that no time has passed, hence the subtraction.
    Painter(cairo_t* canvas, const Catalogue& catalogue, int frame)
        : _canvas(canvas), _catalogue(catalogue), _elapsed(frame - 1) {}

    void paintContent(const Part& part, int frame) {
        if (const auto mask = part.mask) {
            // The clip stays in force until paint restores the canvas, so it covers everything
            // drawn below.
            cairo_rectangle(_canvas, mask->x, mask->y, mask->width, mask->height);
            cairo_clip(_canvas);
        }
        // Replays the switches up to this frame, the last one for a name winning. This must come
        // before the children, since paint looks them up.
        if (part.timeline)
            for (const auto& action : part.timeline->actions)
                if (action.frame <= frame && (action.verb == "show" || action.verb == "hide"))
                    _hiddenByAction[action.part] = action.verb == "hide";

        if (part.layer) at(part.place, [&] { paintLayer(*part.layer); });
        if (part.field) paintLettering(_canvas, *part.field);
        if (!part.clip.empty()) paint(_catalogue.clipOf(part).root, frame);
        for (const auto& child : part.children) paint(child, frame);
    }

private:
    void paint(const Part& part, int frame) {
        const auto switched = _hiddenByAction.find(part.name);
        // A switch from the timeline overrules the part's own hidden flag, in both directions.
        if (switched != _hiddenByAction.end() ? switched->second : part.hidden) return;
        if (!isShown(part.shown, frame)) return;

        // The resting values are neutral: 0 is added and 1 is multiplied. An x of 10 with a key of
        // 5 gives 15.
        const auto keyed = [&](const char* property, double atRest) {
            const auto track = part.tracks.find(property);
            return track == part.tracks.end() ? atRest : valueAt(track->second, frame);
        };
        const auto& own = part.placement;
        const Placement placement{own.x + keyed("x", 0), own.y + keyed("y", 0), own.scaleX * keyed("scaleX", 1),
                                  own.scaleY * keyed("scaleY", 1), own.rotation + keyed("rotation", 0)};
        const double alpha = part.alpha * keyed("alpha", 1);
        // A scale of 0 has no inverse matrix; cairo would go into an error state and ignore all
        // later drawing.
        if (alpha <= 0 || placement.scaleX == 0 || placement.scaleY == 0) return;

        cairo_save(_canvas);
        const auto matrix = placement.matrix();
        cairo_transform(_canvas, &matrix);
        if (part.additive) cairo_set_operator(_canvas, CAIRO_OPERATOR_ADD);
        // The group makes the part fade as one picture; otherwise its overlapping children would
        // show through each other.
        if (alpha < 1) cairo_push_group(_canvas);
        // A part with its own timeline runs on its own frame; any other follows its parent's.
        paintContent(part, part.timeline ? frameAfter(*part.timeline, _elapsed) : frame);
        if (alpha < 1) {
            cairo_pop_group_to_source(_canvas);
            cairo_paint_with_alpha(_canvas, alpha);
        }
        cairo_restore(_canvas);
    }

    void paintLayer(const Layer& layer) {
        const auto raster = rasterise(layer);
        if (!raster && layer.mayBeBlank) return;
        if (!raster) throw Mistake("the drawing bakes to nothing");
        // The raster has density pixels to a unit. Its left and top count those pixels, so the
        // scale has to come first.
        cairo_scale(_canvas, 1 / layer.density, 1 / layer.density);
        cairo_set_source_surface(_canvas, raster->surface.get(), raster->left, raster->top);
        cairo_paint(_canvas);
    }

    cairo_t* _canvas;
    const Catalogue& _catalogue;
    int _elapsed;
    std::map<std::string, bool> _hiddenByAction;
};

// The folder "art" that the file lies in, or else the one in the working directory.
fs::path artFolderOf(const fs::path& file) {
    // Climbs from the file itself, so the nearest such folder wins; it stops at the root, which
    // has no relative part.
    for (auto folder = file; folder.has_relative_path(); folder = folder.parent_path())
        if (folder.filename() == "art") return folder;
    return fs::current_path() / "art";
}

// The folder of the package that the file belongs to; a sketch outside art/ counts as built in.
fs::path homeOf(const fs::path& file, const fs::path& art) {
    // art/destination/x/y.svg gives art/destination/x, and art/lobby/icons/a.svg gives art/lobby.
    for (auto folder = file.parent_path(); isInside(folder, art); folder = folder.parent_path())
        if (folder.parent_path() == art || folder.parent_path() == art / "destination") return folder;
    return art / "builtin";
}

} // namespace

Surface preview(const PreviewRequest& request) {
    // Made absolute and normal because isInside compares paths as text.
    const auto file = fs::weakly_canonical(fs::absolute(request.file));
    const auto art = artFolderOf(file);
    const auto home = request.over.empty() ? homeOf(file, art) : fs::canonical(request.over);
    const Library library(art, isInside(home, art / "destination") ? Library::foldersOf(home) : std::vector{home});

    const auto editions = editionsOf(library, file, home.filename().string());
    const auto chosen = std::ranges::find(editions, request.variant, &Edition::variant);
    // An empty variant may go unmatched and then means the first edition; a named one must exist.
    if (chosen == editions.end() && !request.variant.empty()) throw Mistake("unknown variant " + request.variant);
    const auto source = library.parse(file, (chosen == editions.end() ? editions.front() : *chosen).text);

    const bool hasParts = isClassFile(file) && !isInside(file, art / "picture");
    const Clip clip = hasParts ? readClip(library, *source) : readFlat(library, *source);
    // Serves as the fallback for clips that the package itself lacks. It is declared before
    // catalogue, which is given its address.
    const Library builtinLibrary(art, {art / "builtin"});
    const Catalogue builtin(builtinLibrary, nullptr);
    const Catalogue catalogue(library, &builtin);
    catalogue.check(clip);

    // Rounded up so that no edge is cut off: 10.2 units at 2 pixels each need 21 pixels.
    auto surface = newSurface(static_cast<int>(std::ceil(clip.viewBox.width * DENSITY)),
                              static_cast<int>(std::ceil(clip.viewBox.height * DENSITY)));
    const auto canvas = canvasOn(surface);
    cairo_scale(canvas.get(), DENSITY, DENSITY);
    // After the scale, so the shift counts in the clip's units and brings the view box's corner to
    // pixel 0.
    cairo_translate(canvas.get(), -clip.viewBox.x, -clip.viewBox.y);
    const int frame = clip.root.timeline->frameOf(request.frame);
    // Starts with the content, so the root's own placement and visibility are not applied.
    Painter(canvas.get(), catalogue, frame).paintContent(clip.root, frame);
    return surface;
}

} // namespace vevizir::pack
