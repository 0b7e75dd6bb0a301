/*
 * Opens packages into class domains and checks what arrives there, what is refused and how long
 * the result stays in memory. The bytes come either from the real packer, run on sources written
 * by the test, or from a small zip with a hand-written manifest. openPackage is given no cache; it
 * reads through the one the fixture has lent, so the tests can count packages there. Weak pointers
 * to clip definitions show when a package is let go of.
 */
#include "engine/package/Package.h"

#include "engine/audio/Sound.h"
#include "engine/core/Current.h"
#include "engine/core/Failure.h"
#include "engine/display/ClassDomain.h"
#include "engine/display/ClipDefinition.h"
#include "engine/display/text/Font.h"
#include "support/ArtFolder.h"

#include <gmock/gmock.h>
#include <optional>
#include <zip.h>

namespace vevizir {
namespace {

// Google Test builds a new fixture for each test, so every test starts with a domain and a cache
// of its own.
class Package : public testing::Test, public ArtFolder {
protected:
    // What the real packer makes of the sources written so far.
    std::string packed() const {
        const auto command = fmt::format("XDG_CACHE_HOME='{}' '{}' build '{}' '{}'", cache().string(), PACKER,
                                         art().string(), share().string());
        // An expectation that does not stop the test, because the fatal ASSERT forms cannot be
        // used in a function that returns a value.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return result("builtin.pkg");
    }

    // A package with this manifest and a file "junk", compressed as a stranger might.
    std::string forged(const std::string& manifest) const {
        std::filesystem::create_directories(share());
        // Truncating drops the entries of an earlier call, which wrote to the same path. Callers
        // can still use earlier packages because they hold the returned bytes, not the file.
        zip_t* zip = zip_open((share() / "forged").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // The final 0 leaves the buffer with the caller. libzip reads it when the archive is
        // closed, so the manifest has to live until then.
        zip_file_add(zip, "manifest.json", zip_source_buffer(zip, manifest.data(), manifest.size(), 0), 0);
        zip_file_add(zip, "junk", zip_source_buffer(zip, "junk", 4, 0), 0);
        zip_close(zip);
        return result("forged");
    }

    // Reads from now on through a cache that keeps that many packages besides those that a domain holds.
    void keep(std::size_t kept) {
        // The loan goes first, since emplace destroys the cache it was made from. Clips read
        // through the old cache are not carried over to the new one.
        lent.reset();
        packages.emplace(kept);
        lent.emplace(*packages);
    }

    std::optional<PackageCache> packages{std::in_place};
    // Declared after the cache because it is initialised from it; members are destroyed in
    // reverse, so the loan also ends before the cache does.
    std::optional<Lent<PackageCache>> lent{std::in_place, *packages};
    std::shared_ptr<ClassDomain> domain = std::make_shared<ClassDomain>();
};

// Throws if the clip has no parts or its first is not a picture. Returns a reference rather than a
// copy, so that callers can compare addresses to see whether two clips share an image.
const Image& firstImageOf(const ClipDefinition& clip) {
    return *std::get<PictureDefinition>(clip.parts.at(0).content).image;
}

TEST_F(Package, HoldsWhatTheSourcesSay) {
    draw("builtin/Dot.svg", R"(<rect x="2" y="3" width="10" height="20"/>)", R"(data-class="game.Dot")");
    write("builtin/Tap.score", "loudness button\nlength 110 ms\ntempo 600\nvoice bar marimba reverb=0\nbar: g5\n");
    draw("builtin/Clip.svg", R"x(<rect x="2" y="3" width="10" height="20"/>
        <g id="dot" data-clip="Dot" transform="translate(5 6) rotate(90) scale(-2 3)" opacity=".5" data-show="up"
           data-hidden="" data-blend="add" data-mask="0 0 4 5" data-keys="1: y=-4; down backOut: y=0"/>
        <text id="price" x="50" y="40" data-width="60" text-anchor="middle" font-family="League Spartan" font-size="24"
              fill="#F008" stroke="#000" stroke-width="4" data-shadow="1 2 3 #010203">250</text>
        <g data-repeat="paylines" data-grid="0 0 10 10"><g id="line{line}" data-bounds="{x2} {y3} {row1} 1"/></g>)x",
         R"(data-frames="9" data-labels="up:1 down:5" data-actions="9: goto down")");
    openPackage(packed(), *domain);

    const auto& clip = *domain->clip("Clip").definition;
    // Fatal, because the parts are indexed without a bounds check below.
    ASSERT_EQ(clip.parts.size(), 4u);
    EXPECT_EQ(clip.timeline->labels.at(1).name, "down");
    // The action names the label "down", which stands at frame 5, and arrives as that frame
    // number.
    EXPECT_EQ(clip.timeline->actions.at(0).jumpTo, 5);
    EXPECT_EQ(firstImageOf(clip).area(), (Rect{2, 3, 10, 20}));
    // Both sources draw the same rectangle, and the package holds one image for the two.
    EXPECT_EQ(&firstImageOf(clip), &firstImageOf(*domain->clip("game.Dot").definition));

    const auto& dot = clip.parts[1];
    EXPECT_EQ(std::get<NestedClipDefinition>(dot.content).className, "game.Dot");
    EXPECT_EQ(std::get<NestedClipDefinition>(dot.content).mask, (Rect{0, 0, 4, 5}));
    // The same matrix could also be read as a rotation by -90 with scales 2 and -3, so this pins
    // the signs as they were written. The tolerance absorbs rounding from the trigonometry.
    EXPECT_THAT((std::vector{dot.position.x, dot.position.y, dot.rotation, dot.scaleX, dot.scaleY, dot.alpha}),
                testing::Pointwise(testing::DoubleNear(1e-9), {5.0, 6.0, 90.0, -2.0, 3.0, 0.5}));
    EXPECT_TRUE(dot.hidden && dot.blend == Blend::add);
    // "up" starts at 1 and "down" at 5, so a part shown on "up" is last seen on frame 4.
    EXPECT_EQ(dot.shownOn.at(0).last, 4);
    EXPECT_EQ(dot.tracks.at(0).property, Track::Property::y);
    EXPECT_EQ(dot.tracks.at(0).keyframes.at(1).ease, Ease::backOut);

    const auto& price = clip.parts[2];
    // The anchor is the middle of a field 60 wide, so the left edge is 50 - 60 / 2 = 20. SVG
    // places text by its baseline, and the top comes out 24 above it: 40 - 24 = 16.
    EXPECT_EQ(price.position.x, 20);
    EXPECT_EQ(price.position.y, 16);
    EXPECT_EQ(std::get<FieldDefinition>(price.content).text, "250");
    // Each digit of the short colour #F008 is doubled, which makes the alpha 0x88. The source
    // states no weight, yet the style is bold.
    EXPECT_EQ(std::get<FieldDefinition>(price.content).style, (TextStyle{.family = "League Spartan",
                                                                         .bold = true,
                                                                         .size = 24,
                                                                         .align = TextAlign::centre,
                                                                         .colour = {255, 0, 0, 0x88},
                                                                         .outlineWidth = 4,
                                                                         .shadow = TextShadow{1, 2, 3, {1, 2, 3}}}));

    const auto& secondLine = std::get<ClipDefinition>(clip.parts[3].content).parts.at(1);
    EXPECT_EQ(secondLine.name, "line2");
    EXPECT_EQ(std::get<ClipDefinition>(secondLine.content).bounds, (Rect{10, 20, 3, 1}));

    EXPECT_EQ(domain->sound("Tap")->length(), 110ms);
    EXPECT_NE(domain->font("Lato", true), domain->font("Lato", false));
}

TEST_F(Package, DamagedBytesAreRefused) {
    draw("builtin/Dot.svg", R"(<rect width="10" height="20"/>)");
    const auto whole = packed();
    auto flipped = whole;
    // Changes one bit in the third data byte of a PNG chunk, past the four letters of its type.
    // The length stays the same, so only the content can give the damage away.
    flipped[flipped.find("IDAT") + 6] ^= 1;

    for (const auto& bytes : {std::string(), std::string("<html>"), whole.substr(0, whole.size() / 2), flipped})
        EXPECT_THROW(openPackage(bytes, *domain), Failure);
    EXPECT_FALSE(domain->hasClass("Dot"));
}

TEST_F(Package, AHostileManifestIsRefusedWhole) {
    // The clips argument must not be empty, as it follows a comma. "Good" is valid in itself, so
    // finding it in the domain afterwards would mean that a refused package had been added in
    // part.
    const auto manifest = [](const std::string& clips, const std::string& rest = "") {
        return R"({"format": 1, "clips": {"Good": {}, )" + clips + "}" + rest + "}";
    };
    const auto withPart = [&](const std::string& part) { return manifest(R"("Bad": {"parts": [)" + part + "]}"); };
    std::string doubling = R"("0": {})";
    // Each level holds the one below twice, so 40 short entries would unfold to 2^39 copies of
    // clip "0", over 500 billion, without any clip containing itself.
    for (int level = 1; level < 40; ++level)
        doubling += fmt::format(R"(, "{0}": {{"parts": [{{"clip": "{1}"}}, {{"clip": "{1}"}}]}})", level, level - 1);

    for (const auto& text : {
             std::string(R"({"format": 2})"),
             withPart("{}") + std::string(9 << 20, ' '),
             withPart(R"({"x": 1e300})"),
             withPart(R"({"scaleX": "NaN"})"),
             withPart(R"({"timeline": {"frames": 0}})"),
             withPart(R"({"timeline": {"frames": 2, "actions": [{"frame": 1, "do": "goto", "to": 3}]}})"),
             withPart(R"({"tracks": {"x": []}})"),
             withPart(R"({"field": {"size": 9000, "lineHeight": 1, "width": 9, "lines": 1}})"),
             withPart(R"({"field": {"size": 14, "lineHeight": 0, "width": 186, "lines": 3}})"),
             withPart(R"({"field": {"size": 14, "lineHeight": 1e-300, "width": 186, "lines": 3}})"),
             withPart(R"({"picture": "absent", "area": [0, 0, 1, 1]})"),
             withPart(R"({"picture": "junk", "area": [0, 0, 1, 1]})"),
             withPart(R"({"clip": "Bad"})"),
             withPart(R"({"clip": "Ghost"})"),
             manifest(doubling),
             manifest(R"("A": {})", R"(, "sounds": {"S": {"file": "junk", "length": -1}})"),
             manifest(R"("A": {})", R"(, "fonts": [{"family": "F", "file": "junk"}])"),
         }) {
        // The text is cut for the message, since one of the cases is over 9 MiB long.
        EXPECT_THROW(openPackage(forged(text), *domain), Failure) << text.substr(0, 200);
        EXPECT_FALSE(domain->hasClass("Good"));
    }

    // The counterpart to the refusals: the same helpers with a sound part are accepted, so the
    // cases above do not fail merely through their scaffolding. It also shows the domain still
    // usable after them.
    openPackage(forged(withPart(R"({"clip": "Good"})")), *domain);
    EXPECT_TRUE(domain->hasClass("Good"));
}

TEST_F(Package, AReadPackageIsCheckedAgainInEachDomainAndReadAnewWhenItsFileChanges) {
    const std::string nesting = forged(R"({"format": 1, "clips": {"Holder": {"parts": [{"clip": "Ghost"}]}}})");
    // The manifest does not define "Ghost"; the domain has to supply it before the package is
    // opened.
    domain->addClip("Ghost", ClipDefinition{});
    openPackage(nesting, *domain);
    EXPECT_TRUE(domain->hasClass("Holder"));
    const auto stranger = std::make_shared<ClassDomain>();
    // The same bytes were accepted a moment ago, but that result must not stand in for a check
    // against this domain's own clips.
    EXPECT_THROW(openPackage(nesting, *stranger), Failure) << "a domain without the clip that it holds";
    EXPECT_FALSE(stranger->hasClass("Holder"));

    const std::filesystem::path file = share() / "forged";
    forged(R"({"format": 1, "clips": {"First": {}}})");
    openInstalledPackage(file, *domain);
    forged(R"({"format": 1, "clips": {"TheSecond": {}}})");
    const auto later = std::make_shared<ClassDomain>();
    openInstalledPackage(file, *later);
    EXPECT_TRUE(later->hasClass("TheSecond"));
    EXPECT_FALSE(later->hasClass("First"));

    // Rewritten with as many bytes and given the same time of change, as a rewrite within the clock's resolution is.
    const auto written = std::filesystem::last_write_time(file);
    const auto size = std::filesystem::file_size(file);
    forged(R"({"format": 1, "clips": {"TheFourth": {}}})");
    // "TheFourth" has as many letters as "TheSecond", but equal text need not compress to equal
    // sizes, so the premise is checked before the test relies on it.
    ASSERT_EQ(std::filesystem::file_size(file), size);
    std::filesystem::last_write_time(file, written);
    const auto last = std::make_shared<ClassDomain>();
    openInstalledPackage(file, *last);
    EXPECT_TRUE(last->hasClass("TheFourth"));
}

TEST_F(Package, IsReleasedOnceNoDomainHoldsItUnlessTheCacheKeepsIt) {
    const std::string first = forged(R"({"format": 1, "clips": {"First": {}}})");
    const std::string second = forged(R"({"format": 1, "clips": {"Second": {}}})");
    const auto later = std::make_shared<ClassDomain>();
    openPackage(first, *domain);
    openPackage(first, *later);
    // A weak pointer observes the clip without keeping it alive, which a shared one would do.
    const std::weak_ptr<const ClipDefinition> clip = domain->clip("First").definition;
    EXPECT_EQ(later->clip("First").definition, clip.lock()) << "read once";
    domain->unload();
    EXPECT_FALSE(clip.expired()) << "while the later domain holds it";
    later->unload();
    EXPECT_TRUE(clip.expired());
    EXPECT_EQ(packages->inMemory(), 0u);

    // A cache that keeps the package used last, as a player's game does.
    keep(1);
    openPackage(first, *domain);
    const std::weak_ptr<const ClipDefinition> keptClip = domain->clip("First").definition;
    domain->unload();
    EXPECT_FALSE(keptClip.expired());
    openPackage(first, *domain);
    EXPECT_EQ(domain->clip("First").definition, keptClip.lock());
    // The first package is still held by its domain here, so both are in memory although the cache
    // keeps just one.
    openPackage(second, *later);
    domain->unload();
    EXPECT_FALSE(keptClip.expired()) << "let go of after the other was read";
    // Now neither is held and there is room for one. Letting go counts as a use, so the second
    // package is the more recent and the first is dropped.
    later->unload();
    EXPECT_TRUE(keptClip.expired()) << "used before the other was let go of";
    EXPECT_EQ(packages->inMemory(), 1u);
}

TEST_F(Package, TheLeastRecentlyUsedGoesFirstAndMakesRoomBeforeARead) {
    keep(2);
    const std::string first = forged(R"({"format": 1, "clips": {"First": {}}})");
    const std::string second = forged(R"({"format": 1, "clips": {"Second": {}}})");
    const std::string third = forged(R"({"format": 1, "clips": {"Third": {}}})");
    // The archive itself is intact; it is refused because no domain here has a clip "Ghost".
    const std::string damaged = forged(R"({"format": 1, "clips": {"Holder": {"parts": [{"clip": "Ghost"}]}}})");
    openPackage(first, *domain);
    const std::weak_ptr<const ClipDefinition> firstClip = domain->clip("First").definition;
    domain->unload();
    openPackage(second, *domain);
    const std::weak_ptr<const ClipDefinition> secondClip = domain->clip("Second").definition;
    domain->unload();
    // Using the first package again makes the second the least recently used, although it was read
    // later.
    openPackage(first, *domain);
    domain->unload();

    // Two packages are kept already, so the second is dropped before this read. The refused one is
    // not kept either, which leaves the first alone.
    EXPECT_THROW(openPackage(damaged, *domain), Failure);
    EXPECT_EQ(packages->inMemory(), 1u) << "room is made before a read, so that no more are in memory than are kept";
    openPackage(third, *domain);
    EXPECT_FALSE(firstClip.expired());
    EXPECT_TRUE(secondClip.expired());
    EXPECT_EQ(packages->inMemory(), 2u);
}

TEST_F(Package, TheFontsOfAPackageInTwoDomainsMeasureAlikeAndEachFaceAsItself) {
    draw("builtin/Dot.svg", R"(<rect width="10" height="20"/>)");
    const std::string bytes = packed();
    openPackage(bytes, *domain);
    const auto later = std::make_shared<ClassDomain>();
    openPackage(bytes, *later);

    // Measured by the first domain's regular face, then by the later domain's fonts.
    const double regular = domain->font("Lato", false)->advance(U'W');
    const double kerned = domain->font("Lato", false)->kerning(U'A', U'V');
    EXPECT_GT(later->font("Lato", true)->advance(U'W'), regular);
    EXPECT_EQ(later->font("Lato", false)->advance(U'W'), regular);
    EXPECT_EQ(later->font("Lato", false)->kerning(U'A', U'V'), kerned);
    // A kerned pair closes up by a little of a character, not by the whole of the second.
    EXPECT_LT(kerned, 0);
    // The limit is a quarter of the V's advance: were that 12, the kerning would have to lie
    // between -3 and 0.
    EXPECT_GT(kerned, -later->font("Lato", false)->advance(U'V') / 4);
}

} // namespace
} // namespace vevizir
