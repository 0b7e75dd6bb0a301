/*
 * Draws a stage into memory and checks the resulting pixels, then covers what feeds them: text
 * fields, loose HTML, picture decoding, resampling and the cache of tappable cells. The drawing
 * tests share a stage from the base fixture; they change objects on it and call ink, which paints
 * with a new renderer, or draw, which goes on with one that they keep. The picture tests need no
 * stage and work on bytes, in part written to a temporary folder first.
 */
#include "engine/core/Digest.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Clip.h"
#include "engine/display/Renderer.h"
#include "engine/display/TextField.h"
#include "engine/display/text/RichText.h"
#include "engine/package/Package.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own allocator, which the C library does not see; declared here as gcc ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vevizir {
namespace {

using testing::ElementsAre;

constexpr Colour WHITE = Colour::rgb(0xFFFFFF);

class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        // The package is found from the place of the running program, so the tests do not depend
        // on the working directory.
        const auto program = std::filesystem::read_symlink("/proc/self/exe");
        openInstalledPackage(program.parent_path() / "../share/vevizir/builtin.pkg", *ApplicationDomain::get());
    }

    Pixels draw(Renderer& renderer) {
        // One call may not finish the picture, so it presents until the renderer reports that
        // nothing is left to draw.
        while (renderer.present(stage.drawList())) {}
        return renderer.pixels();
    }

    // The rectangle round everything that is not black.
    Rect ink(int width = Stage::WIDTH, int height = Stage::HEIGHT) {
        // A new renderer for each call, so that nothing drawn earlier can count as ink.
        Renderer renderer(width, height);
        const Pixels pixels = draw(renderer);
        Rect all;
        for (int i = 0; i < width * height; ++i) {
            // A pixel counts once one of its channels reaches 64, so faint smoothed edges do not
            // widen the rectangle.
            if (pixels.data[i] & 0xC0C0C0) all = all.united({1.0 * (i % width), 1.0 * (i / width), 1, 1});
        }
        return all;
    }
};

TEST_F(DrawingTest, ShowsTheWholeStageCentredAgainstTheTopAndClipsToMasks) {
    const auto shape = root.add<Shape>(Rect{-50, -50, 2000, 2000}, WHITE);
    // The stage fills the height of 320 and is then 480 wide, which leaves (1000 - 480) / 2 = 260
    // on each side.
    EXPECT_EQ(ink(1000, 320), (Rect{260, 0, 480, 320}));
    shape->mask = Rect{10, 20, 30, 40};
    shape->setScale(2);
    // The mask is in the shape's own coordinates and grows with its scale: 10, 20, 30, 40 doubled.
    EXPECT_EQ(ink(), (Rect{20, 40, 60, 80}));
}

TEST_F(DrawingTest, DrawsOnlyWhatChangedAndEndsUpWithTheSamePixels) {
    const auto resting = root.add<Clip>("CloseButton");
    const auto moving = root.add<Clip>("SmallCloseButton");
    Renderer renderer(Stage::WIDTH, Stage::HEIGHT);
    draw(renderer);
    wait(1s);
    // A second without any change must leave nothing to present.
    EXPECT_FALSE(renderer.present(stage.drawList()));

    for (int frame = 1; frame <= 6; ++frame) {
        moving->moveTo(frame * 30.3, frame * 7.1);
        moving->rotation = frame * 25;
        moving->setScale(1 + frame * 0.2);
        // Hidden in the third frame only, so the renderer has to clear its place and later paint
        // it again.
        resting->visible = frame != 3;
        EXPECT_TRUE(renderer.present(stage.drawList()));
    }
    Renderer fresh(Stage::WIDTH, Stage::HEIGHT);
    // The renderer that went through all six frames must hold no trace of the earlier ones, so it
    // is compared with one that sees only the last.
    EXPECT_TRUE(draw(renderer).data == draw(fresh).data);
}

TEST_F(DrawingTest, TurnsFlipsFadesAndAddsLight) {
    // Red on the left, blue on the right.
    struct Flag final : Image {
        // The area is centred on the origin, so turning and flipping happen about the middle of
        // the flag.
        Flag() : Image({-20, -10, 40, 20}) {}
        Pixels rasterize(int width, int height) const override {
            return resample({4, 1, {0xFFC80000, 0xFFC80000, 0xFF0000C8, 0xFF0000C8}}, width, height);
        }
    };
    root.add<Shape>(Rect{0, 0, 200, 200}, Colour::rgb(0x646464));
    const auto flag = root.add<Bitmap>(std::make_shared<Flag>());
    flag->moveTo(100, 100);
    Renderer renderer(Stage::WIDTH, Stage::HEIGHT);
    // Draws again on each call, since the flag changes between them, and drops the alpha byte.
    const auto colourAt = [&](int x, int y) { return draw(renderer).data[y * Stage::WIDTH + x] & 0xFFFFFF; };

    flag->rotation = 90;
    // A quarter turn clockwise brings the left end to the top. The flag is then 20 wide, from 90
    // to 110, so x = 85 shows the grey behind it.
    EXPECT_EQ(colourAt(100, 85), 0xC80000U);
    EXPECT_EQ(colourAt(85, 100), 0x646464U);
    flag->rotation = 0;
    flag->scaleX = -2;
    // Twice as wide, it spans 60 to 140, and the minus sign puts the blue end on the left.
    EXPECT_EQ(colourAt(65, 100), 0x0000C8U);
    flag->alpha = 0.5;
    // Half of 200 and half of 100 make 150, or 0x96, and half of 0 and 100 make 50, or 0x32. The
    // mask drops the two lowest bits, where rounding may differ, which leaves 0x94 and 0x30.
    EXPECT_EQ(colourAt(135, 100) & 0xFCFCFC, 0x943030U);
    flag->alpha = 1;
    flag->blend = Blend::add;
    // Red adds up to 300 and stops at 255; green and blue gain nothing from the flag and stay at
    // 0x64.
    EXPECT_EQ(colourAt(135, 100), 0xFF6464U);
}

TEST_F(DrawingTest, TextStaysInsideItsFieldByWrappingShrinkingAndCutting) {
    const auto field = root.add<TextField>(TextStyle{.size = 20, .colour = WHITE}, 200, 2);
    field->setText("Zoë flies to Rio de Janeiro tonight");
    EXPECT_EQ(field->lineCount(), 2);
    for (const int lines : {2, 1}) {
        field->setLines(lines);
        // The second text has no space to wrap at, so it can only shrink or be cut.
        for (const std::string& text : {std::string("$999,999,999.00 and more"), std::string(300, 'W')}) {
            field->setText(text);
            const Rect drawn = ink();
            // The text must still fill most of the 200, so a field that drew next to nothing would
            // not pass.
            EXPECT_GT(drawn.width, 150);
            // A rectangle that equals its overlap with the bounds lies inside them; one pixel is
            // allowed for soft edges.
            EXPECT_EQ(drawn.intersected(field->bounds().grown(1)), drawn) << lines << " " << text;
        }
    }
}

TEST_F(DrawingTest, ASnapshotKeepsTheTextOfItsMoment) {
    const auto field = root.add<TextField>(TextStyle{.colour = WHITE, .shadow = TextShadow{2, 2, 2, WHITE}});
    field->setText("100");
    const Rect before = ink();
    // With the field itself hidden, what ink finds comes from the snapshot alone.
    field->visible = false;
    root.add<Snapshot>(*field);
    field->setText("100,000,000");
    EXPECT_EQ(ink(), before);
}

TEST_F(DrawingTest, AnInputFieldTakesWhatIsTypedWhileItHasTheFocus) {
    const auto field = root.add<TextField>(TextStyle{}, 200);
    field->setEditable(true);
    field->maxCharacters = 4;
    root.listen(*field, InputEvent::CHANGE, [&] { log.push_back(field->text()); });
    tap({150, 10});
    stage.input.type("Zoë");
    // Takes away "ë" as one character, though it is two bytes in UTF-8.
    stage.input.key(KeyCode::backspace);
    // "Zo" with these three would make five characters; the limit of four cuts off the "Q".
    stage.input.type("e Q");
    // A tap elsewhere takes the focus away, so the backspace after it changes nothing and sends no
    // notice.
    tap({500, 500});
    stage.input.key(KeyCode::backspace);
    EXPECT_THAT(log, ElementsAre("Zoë", "Zo", "Zoe "));
}

TEST_F(DrawingTest, HtmlIsReadLoosely) {
    // Unknown tags and stray closing tags vanish, while a "<" that opens no complete tag stays as
    // text. So do references that name no character: 0x110000 lies just past the end of Unicode.
    const std::pair<std::string, std::string> cases[] = {
        {"a<br>b<BR/>c", "a\nb\nc"},          {"Tom & Jerry &amp; &lt;b&gt; &#233;", "Tom & Jerry & <b> é"},
        {"<blink>x</blink></font>y", "xy"},   {"1 < 2 <font", "1 < 2 <font"},
        {"&#x110000;&#;<>", "&#x110000;&#;"},
    };
    TextField field;
    for (const auto& [html, text] : cases) {
        field.setHtmlText(html);
        EXPECT_EQ(field.text(), text);
    }

    const RichText rich = parseHtml("<font color='#F0564A'>a<font size=\"30\">b</font></font>c");
    // The inner run sets a size only and inherits the colour of the font tag around it. The runs
    // beside it must not pick up either setting.
    EXPECT_EQ(rich[1].colour, Colour::rgb(0xF0564A));
    EXPECT_EQ(rich[1].size, 30);
    EXPECT_FALSE(rich[0].size || rich[2].colour);
}

TEST(Image, RefusesWhatIsNoPictureOrClaimsTooMuch) {
    // The lengths are written out because the bytes contain zeros, at which a plain literal would
    // end.
    const std::string header("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
    const std::string rest("\x08\x06\0\0\0....\0\0\0\0IDAT", 17);
    // Claims 65,536 by 65,536 pixels, which at four bytes each would need 16 GiB. The next one
    // claims a single pixel, but its picture data never comes.
    const std::string huge = header + std::string("\0\1\0\0\0\1\0\0", 8) + rest;
    const std::string hollow = header + std::string("\0\0\0\1\0\0\0\1", 8) + rest;
    for (const std::string& bytes :
         {std::string(), std::string("GIF89a"), std::string("\xFF\xD8\xFF"), header, huge, hollow}) {
        EXPECT_THROW(Image::fromFile(bytes), Failure);
    }
}

TEST(Image, APictureCutShortOrDamagedIsRefusedAfterItsSoundCopy) {
    const TemporaryFolder folder;
    const std::string file = (folder.path() / "sound.png").string();
    savePng({64, 64, std::vector<std::uint32_t>(64 * 64, 0xFF2060A0)}, file);
    std::ifstream stream(file, std::ios::binary);
    const std::string sound((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    std::string damaged = sound;
    // Changes one byte and keeps the length, so only a look at the content can tell the copies
    // apart.
    damaged[damaged.size() / 2] ^= 0x5A;

    // The sound picture is read twice first, so that whatever is remembered of it cannot let the
    // bad copies through.
    for (int time = 0; time < 2; ++time) EXPECT_NO_THROW(Image::fromFile(sound));
    // A PNG closes with a chunk of 12 bytes, so 16 also take the end of the chunk before it.
    EXPECT_THROW(Image::fromFile(sound.substr(0, sound.size() - 16)), Failure);
    EXPECT_THROW(Image::fromFile(damaged), Failure);
}

TEST(Image, APictureFromAFileLetsTapsThroughItsClearPartEachTimeThatItIsMade) {
    const TemporaryFolder folder;
    const std::string file = (folder.path() / "half.png").string();
    std::vector<std::uint32_t> half(64 * 64, 0xFF2060A0);
    // Clears columns 32 to 63 of every row, so the left half stays opaque.
    for (int row = 0; row < 64; ++row) std::fill_n(half.begin() + row * 64 + 32, 32, 0);
    savePng({64, 64, half}, file);
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());

    // The second is made from what the first one's decoding found.
    for (int time = 0; time < 2; ++time) {
        const auto image = Image::fromFile(bytes);
        EXPECT_TRUE(image->covers({8, 8}) && image->covers({30, 60}));
        // The last point lies outside the picture altogether.
        EXPECT_FALSE(image->covers({34, 8}) || image->covers({60, 60}) || image->covers({70, 8}));
    }
}

// Bytes that the program has asked of the heap and not given back.
std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

TEST(PictureCache, ManyTinyPicturesHoldNoMoreOfTheHeapThanItsBound) {
    constexpr std::size_t BOUND = 2 << 20;
    const std::string large = digestOf("a picture of the most cells");
    PictureCache cache;
    const std::size_t before = heapInUse();
    // Each picture has a single cell, so what the cache spends on an entry besides its cells must
    // count towards the bound too. If all 100,000 stayed, about 26 bytes would be left for each.
    for (int picture = 0; picture < 100'000; ++picture) cache.add(digestOf(std::to_string(picture)), {true});
    EXPECT_LT(heapInUse() - before, BOUND + BOUND / 4);

    // The bound still holds a picture of the most cells.
    cache.add(large, PictureCache::HitCells(512 * 512, true));
    EXPECT_EQ(cache.find(large)->size(), 512u * 512);
}

TEST(Image, ResamplingTakesNoColourFromClearPixels) {
    // The clear pixel carries a hidden green. The result is pure red at half alpha; a plain
    // average of the channels would mix that green in.
    EXPECT_THAT(resample({2, 1, {0xFFFF0000, 0x0000FF00}}, 1, 1).data, ElementsAre(0x80FF0000));
}

} // namespace
} // namespace vevizir
