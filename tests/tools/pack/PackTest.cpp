/*
 * Draws small art folders, then previews a clip or builds the whole art, and checks pixels, files
 * and complaints. Previews read the art directly, while pictures and the package are looked up in
 * the share folder after a build. Each test writes the art it needs, and drawing a file again
 * under the same name replaces it for the next look.
 */
#include "Preview.h"
#include "output/Build.h"
#include "support/ArtFolder.h"

#include <gmock/gmock.h>

namespace vevizir::pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Alpha, red, green and blue from the highest byte down, as cairo keeps a 32-bit pixel. Cairo
// multiplies colours by their alpha, which changes nothing in opaque ones, so these compare
// directly.
constexpr std::uint32_t RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF, CLEAR = 0;
const std::string SQUARE = R"(<rect width="10" height="10"/>)";

// At a point in stage pixels.
std::uint32_t colourAt(const Surface& surface, int x, int y) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // The surface has two pixels to a stage pixel each way. On a surface 200 pixels wide, the
    // point (25, 5) is at 2 * 5 * 200 + 2 * 25 = 2050. Rows of 32-bit pixels have no padding, so
    // the width serves as the stride.
    return pixels[2 * y * cairo_image_surface_get_width(surface.get()) + 2 * x];
}

class Pack : public testing::Test, public ArtFolder {
protected:
    void build() const { buildArt(art(), share(), Bakery(cache(), 2)); }
    Surface show(const std::string& name, const std::string& frame = "1") const {
        return preview({art() / name, frame});
    }
    Surface picture(const std::string& name) const {
        return {cairo_image_surface_create_from_png((share() / "assets/pictures" / name).c_str()),
                cairo_surface_destroy};
    }
};

TEST_F(Pack, LayersKeepInheritedPaintStylesAndTheirOwnFilesIds) {
    draw("shared/other.svg", R"x(<style>.mark { fill: url(#paint) }</style>
        <linearGradient id="paint"><stop stop-color="#00F"/></linearGradient>
        <rect id="bar" class="mark" width="calc(var(--width) / 2)" height="var(--height)"/>)x");
    // Both files have an id "paint" and a class "mark"; blue in the borrowed bar and green in the
    // clip's own part show that neither takes the other's. The green part also shows a style rule
    // winning over the fill inherited from the group.
    draw("builtin/Clip.svg", R"x(<style>g .mark { fill: url(#paint) }</style>
        <linearGradient id="paint"><stop stop-color="#0F0"/></linearGradient>
        <g fill="#F00"><rect width="10%" height="10"/><rect id="part" class="mark" x="20" width="10" height="10"/></g>
        <use href="/shared/other.svg#bar" x="40" width="40" height="10"/>)x");

    const auto clip = show("builtin/Clip.svg");
    EXPECT_EQ(colourAt(clip, 9, 5), RED);
    EXPECT_EQ(colourAt(clip, 11, 5), CLEAR);
    EXPECT_EQ(colourAt(clip, 25, 5), GREEN);
    // The bar is half of the width given to the use, 40 / 2 = 20, so it covers 40 to 60: blue at
    // 59, clear at 61.
    EXPECT_EQ(colourAt(clip, 59, 5), BLUE);
    EXPECT_EQ(colourAt(clip, 61, 5), CLEAR);
}

TEST_F(Pack, AWholeFileIsScaledAndCutToItsViewBoxAndAWideBlurIsNotCutOff) {
    draw("builtin/wide.svg", R"(<rect width="300" height="100" fill="#F00"/>)");
    draw("builtin/Clip.svg", R"(<use href="wide.svg" width="20"/>)");
    // Only a width is given, and the height follows it, so the point (19, 19) is still inside.
    EXPECT_EQ(colourAt(show("builtin/Clip.svg"), 19, 19), RED);
    // Without the cut at the view box, the rectangle, 300 wide, would colour this point too.
    EXPECT_EQ(colourAt(show("builtin/Clip.svg"), 21, 10), CLEAR);

    draw("builtin/Clip.svg",
         R"x(<filter id="f" x="0" y="0" width="5" height="1"><feGaussianBlur stdDeviation="25 0"/></filter>
        <rect width="20" height="100" filter="url(#f)"/>)x");
    // The filter's region is 5 times the rectangle's width, 100, and the point lies 35 past the
    // rectangle's edge, or 1.4 deviations of the blur, where some colour must remain.
    EXPECT_NE(colourAt(show("builtin/Clip.svg"), 55, 50), CLEAR);
}

TEST_F(Pack, PreviewShowsLabelsKeyframesAndNestedClips) {
    draw("builtin/Dot.svg", SQUARE, R"(fill="#00F")");
    draw("builtin/Clip.svg", R"(<rect data-show="up" width="10" height="10" fill="#F00"/>
        <g data-clip="Dot" transform="translate(0 50) " data-keys="1: x=0; 11: x=80"/>)",
         R"(data-frames="11" data-labels="up:1 down:6")");

    // The label "up" holds from frame 1 until "down" starts at 6, so frame 5 is the last that
    // shows the red square.
    EXPECT_EQ(colourAt(show("builtin/Clip.svg", "5"), 5, 5), RED);
    const auto down = show("builtin/Clip.svg", "down");
    EXPECT_EQ(colourAt(down, 5, 5), CLEAR);
    // Frame 6 is halfway between the keys at 1 and 11, so x = 80 * 5 / 10 = 40. The dot then
    // covers 40 to 50 across and 50 to 60 down.
    EXPECT_EQ(colourAt(down, 45, 55), BLUE);
}

TEST_F(Pack, PicturesAreBakedForEachDestinationAndVariant) {
    draw("destination/template/mark.svg", R"x(<rect width="100" height="100" fill="var(--base)"/>)x");
    write("destination/a/palette.css", ":root { --base: #F00; }");
    write("destination/b/palette.css", ":root { --base: #F00; }");
    draw("destination/b/mark.svg", R"(<rect width="100" height="100" fill="#0F0"/>)");
    draw("destination/b/extra.svg", SQUARE);
    draw("picture/{destination}_{variant}.svg", R"(<use href="mark.svg" x="{variant}"/>)", R"(data-variants="0 50")");
    draw("picture/extra_{destination}.svg", R"(<use href="extra.svg"/>)");
    draw("picture/_reused.svg", SQUARE);
    build();

    // Two variants for each of a and b, and extra_b. The template counts as no destination, a has
    // no extra.svg to draw on, and the file whose name starts with an underscore gives no picture
    // of its own.
    EXPECT_EQ(filesUnder(share() / "assets/pictures", ".png").size(), 5u);
    EXPECT_EQ(colourAt(picture("a_0.png"), 5, 5), RED);
    EXPECT_EQ(colourAt(picture("b_50.png"), 5, 5), CLEAR);
    // The mark is moved right by the variant, 50, and is green because b's own mark.svg takes the
    // place of the template's.
    EXPECT_EQ(colourAt(picture("b_50.png"), 99, 99), GREEN);
    // The length is given because the text holds zero bytes, at the first of which it would
    // otherwise end. In a PNG this chunk gives the pixels per metre: 0x1D87 is 7559, about 192 to
    // the inch.
    EXPECT_THAT(result("assets/pictures/extra_b.png"), HasSubstr(std::string("pHYs\0\0\x1D\x87", 8)));
}

TEST_F(Pack, RebuildsAreReproducibleAndFollowAChangeInAUsedFile) {
    draw("shared/mark.svg", SQUARE);
    draw("builtin/Clip.svg", R"(<use href="/shared/mark.svg"/>)");
    build();
    const auto first = result("builtin.pkg");
    const auto longAgo = fs::last_write_time(share() / "builtin.pkg") - std::chrono::hours(1);
    // Set back by an hour, so that a package written again would show by its time, however fast
    // the builds are.
    fs::last_write_time(share() / "builtin.pkg", longAgo);

    // Without the cache everything is baked anew; the package keeps its time only if the result is
    // the same and the file is left alone.
    fs::remove_all(cache());
    build();
    EXPECT_EQ(fs::last_write_time(share() / "builtin.pkg"), longAgo);

    draw("shared/mark.svg", SQUARE, R"(fill="#F00")");
    build();
    // EXPECT_NE would print both packages, which are binary, when it fails.
    EXPECT_TRUE(result("builtin.pkg") != first);
}

TEST_F(Pack, AMistakeNamesItsFileAndElement) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<text id="bad" font-family="Arial">a</text>)", "unknown font"},
        {R"(<g id="bad" data-show="nowhere"/>)", "unknown label"},
        {R"(<g id="bad" data-frames="2" data-actions="1: show ghost"/>)", "unknown part"},
        {R"(<g id="bad" data-keys="1 wobble: x=1"/>)", "unknown ease"},
        {R"(<g id="bad" data-keys="9: x=1"/>)", "outside the timeline"},
        {R"x(<g id="bad" fill="var(--none)"/>)x", "unknown variable"},
        {R"(<g id="bad" data-clip="Ghost"/>)", "unknown clip"},
        {R"(<g id="bad" data-clip="Clip"/>)", "holds itself"},
        {R"(<g id="bad" data-hiden=""/>)", "unknown attribute"},
        {R"(<use id="bad" href="ghost.svg"/>)", "unknown reference"},
        {R"(<use id="bad" href="#bad"/>)", "back to itself"},
        {R"x(<filter id="f"><feDropShadow id="bad"/></filter><g filter="url(#f)"/>)x", "feDropShadow"},
        {R"x(<g id="bad" filter="blur(1)"><g id="inner"/></g>)x", "holds parts"},
        {R"(<rect id="bad" width="9" height="9" fill="none"/>)", "bakes to nothing"},
    };
    // Each case overwrites the same clip, so a build meets one mistake at a time. The content
    // starts on the second line of the drawn file, hence the 2 in the expected place.
    for (const auto& [content, complaint] : cases) {
        draw("builtin/Clip.svg", content);
        EXPECT_THAT([&] { build(); }, ThrowsMessage<Mistake>(AllOf(HasSubstr("art/builtin/Clip.svg:2"),
                                                                   HasSubstr("id=\"bad\""), HasSubstr(complaint))));
    }

    // The clip is put right first, so that the clash of classes is the one mistake left: Twin.svg
    // claims the class that Clip.svg has from its file name.
    draw("builtin/Clip.svg", SQUARE);
    draw("builtin/Twin.svg", SQUARE, R"(data-class="Clip")");
    EXPECT_THAT([&] { build(); }, ThrowsMessage<Mistake>(AllOf(HasSubstr("duplicate class"), HasSubstr("Twin.svg"))));
}

} // namespace
} // namespace vevizir::pack
