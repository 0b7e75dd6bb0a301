#pragma once

#include "engine/core/Failure.h"
#include "engine/display/ClassDomain.h"
#include "engine/display/Sprite.h"

namespace vevizir::inline engine {

class TextField;
struct FrameAction;
struct PartDefinition;

// A drawn clip (docs/art.md): named parts and a timeline. A class with behaviour derives from it and names its parts:
//     class MegaWin : public Clip {
//     public:
//         MegaWin() : Clip("MegaWin") {}
//         TextField& coinsWonTxt = field("coinsWonTxt");
//         ShareButton& shareBtn = bind<ShareButton>("shareBtn");
//     };
// Parts live as long as the clip, on whatever frame it is and also when they are taken out of it.
class Clip : public Sprite {
public:
    static constexpr Millis FRAME_TIME{1000.0 / 30};

    // A clip of the built-in package.
    explicit Clip(std::string_view className);
    explicit Clip(ClipClass clipClass);
    ~Clip() override;

    // A part at any depth, or along a path "a/b". These fail when there is none, or it is of another kind.
    Clip& part(std::string_view path) const { return partAs<Clip>(path); }
    TextField& field(std::string_view path) const;
    bool hasPart(std::string_view path) const { return findPart(path).slot != nullptr; }

    // Gives a part its behaviour: puts a `Behaviour` in its place, made from the part's own drawing when `Behaviour`
    // takes a ClipClass. Do this before anything else refers to the part; asking again gives the same object.
    template <class Behaviour, class... Arguments>
    Behaviour& bind(std::string_view path, Arguments&&... arguments) {
        Clip& plain = part(path);
        if (auto* bound = dynamic_cast<Behaviour*>(&plain)) return *bound;
        std::shared_ptr<Behaviour> made;
        if constexpr (std::is_constructible_v<Behaviour, ClipClass, Arguments...>) {
            made = std::make_shared<Behaviour>(plain._class, std::forward<Arguments>(arguments)...);
        } else {
            made = std::make_shared<Behaviour>(std::forward<Arguments>(arguments)...);
        }
        replacePart(path, made);
        return *made;
    }

    // Frames count from 1. Going to one runs its actions; an unknown label fails.
    void playFrom(std::string_view label) { playFrom(frameOf(label)); }
    void stopAt(std::string_view label) { stopAt(frameOf(label)); }
    void playFrom(int frame) { jump(frame, true); }
    void stopAt(int frame) { jump(frame, false); }
    void play();
    void stop();

    bool playing() const { return _playing; }
    int currentFrame() const { return _frame; }
    int totalFrames() const;
    // The last label at or before the current frame; empty when there is none.
    std::string_view currentLabel() const;
    bool hasLabel(std::string_view label) const;

    const ClipClass& clipClass() const { return _class; }
    const std::string& className() const override;

private:
    // A part, with what the timeline last did to it.
    struct Slot {
        const PartDefinition* definition;
        std::shared_ptr<DisplayObject> object;
        Clip* clip; // the object, when it is one
        std::vector<double> keyed;
    };
    struct Found {
        Clip* holder = nullptr;
        Slot* slot = nullptr;
    };

    template <class Part>
    Part& partAs(std::string_view path) const {
        const Found found = findPart(path);
        auto* object = found.slot ? dynamic_cast<Part*>(found.slot->object.get()) : nullptr;
        if (!object) fail("the clip {} has no part {} of that kind", className(), path);
        return *object;
    }
    Found findPart(std::string_view path) const;
    Found findNamed(std::string_view partName, bool intoNested) const;
    void replacePart(std::string_view path, const std::shared_ptr<Clip>& replacement);
    void addPart(const PartDefinition& definition);

    int frameOf(std::string_view label) const;
    void jump(int frame, bool playing);
    void advance();
    void enterFrame(int frame, int jumpsLeft);
    void pose(double frame);

    ClipClass _class;
    std::vector<Slot> _slots;
    int _frame = 1;
    bool _playing = false;
    Millis _frameStart{};
};

} // namespace vevizir::inline engine
