/*
 * Reads the clips and scores, bakes their pictures and sounds as jobs of the bakery, and zips the
 * results with a manifest. There are two rounds, since the bakes need the complete clips and
 * scores that the first round gathers. Jobs of a round share the manifest, the archive and the
 * list of scores, and take one mutex to record their results. Fonts are listed in the manifest
 * only if addFonts() runs before pack().
 */
#include "output/Packer.h"

#include "output/Zip.h"

#include <fmt/format.h>

namespace vevizir::pack {

Packer::Packer(const Library& library, const Catalogue& catalogue, const Bakery& bakery)
    : _library(library), _catalogue(catalogue), _bakery(bakery) {}

void Packer::addFonts() {
    for (const auto& font : FONTS)
        _manifest.fonts.emplace(store("fonts", readFile(font.file), fs::path(font.file).extension().string()), font);
}

std::string Packer::pack() {
    readClasses();

    std::map<std::string, std::vector<const Part*>> partsByPicture;
    for (const auto& [name, clip] : _manifest.clips)
        forEachPart(clip->root, [&](const Part& part) {
            // Layers with equal keys share an entry, so a picture that several parts use is baked
            // once.
            if (part.layer) partsByPicture[Bakery::keyOf(*part.layer)].push_back(&part);
        });

    std::vector<std::function<void()>> bakes;
    // The jobs hold references into _scores and partsByPicture, so neither may change until they
    // have run.
    for (const auto& score : _scores) bakes.emplace_back([this, &score] { addSound(score); });
    for (const auto& entry : partsByPicture) bakes.emplace_back([this, &entry] { addPicture(entry.second); });
    _bakery.runAll(bakes);

    // Has to follow the bakes, which record the file names that the manifest lists.
    _archive["manifest.json"] = _manifest.json(_catalogue);
    return zipOf(_archive);
}

void Packer::readClasses() {
    std::vector<std::function<void()>> reads;
    for (const auto& file : _catalogue.files())
        reads.emplace_back([this, file] {
            const Clip& clip = _catalogue.clip(file);
            _catalogue.check(clip);
            const std::scoped_lock lock(_mutex);
            claimClassName(clip.className, file);
            _manifest.clips[clip.className] = &clip;
        });
    for (const auto& file : _library.classFiles(".score"))
        reads.emplace_back([this, file] {
            auto score = readScore(file, std::bind_front(&Library::find, &_library));
            const std::scoped_lock lock(_mutex);
            claimClassName(score.className, file);
            _scores.push_back(std::move(score));
        });
    _bakery.runAll(reads);
}

// The caller must hold _mutex. Clips and scores share one set of names, so a score can't take the
// class name of a clip either.
void Packer::claimClassName(const std::string& className, const fs::path& file) {
    const auto [holder, isNew] = _filesByClass.emplace(className, file);
    if (!isNew)
        throw Mistake(_library.nameOf(file),
                      fmt::format("duplicate class \"{}\", also in {}", className, _library.nameOf(holder->second)));
}

void Packer::addPicture(const std::vector<const Part*>& equalParts) {
    const Part& first = *equalParts.front();
    auto baked = at(first.place, [&] { return _bakery.layer(*first.layer); });
    if (baked.bytes.empty()) {
        // One blank bake speaks for all the equal parts, so each of them must allow it. The
        // picture then gets neither a file nor a manifest entry.
        for (const Part* part : equalParts)
            if (!part->layer->mayBeBlank) throw Mistake(part->place, "the drawing bakes to nothing");
        return;
    }
    const auto* extension = baked.bytes.starts_with("\x89PNG") ? ".png" : ".jpg";
    // store() locks _mutex itself, and one thread can't lock a std::mutex twice, so the lock below
    // has to come after this call.
    const auto file = store("pictures", std::move(baked.bytes), extension);
    const std::scoped_lock lock(_mutex);
    for (const Part* part : equalParts) _manifest.pictures[&*part->layer] = {file, baked.area};
}

void Packer::addSound(const Score& score) {
    auto baked = _bakery.sound(score);
    const auto file = store("sounds", std::move(baked.ogg), ".ogg");
    const std::scoped_lock lock(_mutex);
    _manifest.sounds[score.className] = {file, baked.lengthMs};
}

// Files are named after their content, so equal ones are stored once.
std::string Packer::store(std::string_view folder, std::string bytes, std::string_view extension) {
    constexpr size_t NAME_LENGTH = 16;
    auto name = fmt::format("{}/{}{}", folder, hashOf(bytes).substr(0, NAME_LENGTH), extension);
    const std::scoped_lock lock(_mutex);
    _archive[name] = std::move(bytes);
    return name;
}

} // namespace vevizir::pack
