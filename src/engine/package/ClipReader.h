#pragma once

#include "engine/display/ClipDefinition.h"

#include <map>

namespace vevizir::inline engine {

class Archive;
class Json;

// Turns the clips of a package's manifest into definitions, trusting none of its numbers.
class ClipReader {
public:
    explicit ClipReader(Archive& archive) : _archive(archive) {}

    ClipDefinition read(const Json& clip);

private:
    ClipDefinition readGroup(const Json& group, int frames);
    PartDefinition readPart(const Json& part, int frames);
    PictureDefinition readPicture(const Json& part);

    Archive& _archive;
    std::multimap<std::string, std::shared_ptr<const Image>> _imagesByFile;
    int _parts = 0;
};

} // namespace vevizir::inline engine
