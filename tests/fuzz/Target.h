#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vevizir::fuzz {

using Chance = std::minstd_rand;

// A reader of outside input, and whatever the game then does with what it has read. One target lives at a time.
class Target {
public:
    virtual ~Target() = default;

    // Sound inputs to start from, made from the build's own packages and the local server's answers.
    virtual std::vector<std::string> seeds() = 0;
    // May throw a Failure. Any other exception, a sanitizer's report, a hang or runaway memory is a fault.
    virtual void run(const std::string& input) = 0;
    // Changes the input and keeps its structure. False leaves it to the fuzzer, which changes bytes.
    virtual bool mutate(std::string& /*input*/, Chance&) { return false; }
};

std::unique_ptr<Target> archiveTarget();  // the bytes of a package
std::unique_ptr<Target> manifestTarget(); // a manifest, inside a sound archive
std::unique_ptr<Target> pictureTarget();  // a PNG or JPEG
std::unique_ptr<Target> soundTarget();    // an Ogg Vorbis sound, decoded for a device
std::unique_ptr<Target> htmlTarget();     // a field's shape in three bytes, then its text
std::unique_ptr<Target> answerTarget();   // an endpoint's path, a line break and its answer
std::unique_ptr<Target> playTarget();     // changes to the answers of a whole journey

inline constexpr std::pair<std::string_view, std::unique_ptr<Target> (*)()> TARGETS[] = {
    {"archive", archiveTarget}, {"manifest", manifestTarget}, {"picture", pictureTarget}, {"sound", soundTarget},
    {"html", htmlTarget},       {"answer", answerTarget},     {"play", playTarget}};

// Fails for a name that is not in the table.
std::unique_ptr<Target> makeTarget(std::string_view name);
// False when the input was refused with a Failure.
bool accepts(Target& target, const std::string& input);

} // namespace vevizir::fuzz
