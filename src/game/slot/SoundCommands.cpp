/*
 * Fills and clears the slot's fields of the SoundModel by walking two tables, in which each row
 * pairs a class name with the field for its sound. The destination's sounds come from the domain
 * that travels with the event, the shared ones from the application's own domain. Clearing walks
 * the same tables, so a new sound needs a field and one row.
 */
#include "game/slot/SoundCommands.h"

#include "game/event/Keys.h"
#include "game/slot/PackageClass.h"

namespace vevizir::slot {
namespace {

struct SoundEntry {
    std::string_view className;
    // A pointer to a member: for the row of "sound.SlotWin", model.*sound is model.slotWin.
    std::shared_ptr<Sound> SoundModel::*sound;
};

constexpr SoundEntry DESTINATION_SOUNDS[] = {
    {"sound.SlotBackgroundLoop", &SoundModel::slotBackgroundLoop},
    {"sound.SlotBigWin", &SoundModel::slotBigWin},
    {"sound.SlotBonusWin", &SoundModel::slotBonusWin},
    {"sound.SlotFreeSpinLoop", &SoundModel::slotFreeSpinLoop},
    {"sound.SlotFreeSpinResults", &SoundModel::slotFreeSpinResults},
    {"sound.SlotReel1Stop", &SoundModel::slotReel1Stop},
    {"sound.SlotReel2Stop", &SoundModel::slotReel2Stop},
    {"sound.SlotReel3Stop", &SoundModel::slotReel3Stop},
    {"sound.SlotReel4Stop", &SoundModel::slotReel4Stop},
    {"sound.SlotReel5Stop", &SoundModel::slotReel5Stop},
    {"sound.SlotScatterWin", &SoundModel::slotScatterWin},
    {"sound.SlotSpin", &SoundModel::slotSpin},
    {"sound.SlotWelcome", &SoundModel::slotWelcome},
    {"sound.SlotWin", &SoundModel::slotWin},
    {"sound.SlotWildWin", &SoundModel::slotWildWin},
};

// These names are looked up as they stand, without the prefix that packageClassName() puts before
// a destination's.
constexpr SoundEntry GENERIC_SOUNDS[] = {
    {"SlotDecreaseBetClick", &SoundModel::slotGenericDecreaseBetClick},
    {"SlotIncreaseBetClick", &SoundModel::slotGenericIncreaseBetClick},
    {"SlotShowPayTableClick", &SoundModel::slotGenericShowPayTableClick},
    {"SlotMaxBetClick", &SoundModel::slotGenericMaxBetClick},
    {"SlotSpinClick", &SoundModel::slotGenericSpinClick},
    {"SlotLevelUp", &SoundModel::slotGenericLevelUp},
    {"SlotDestinationUnlocked", &SoundModel::slotGenericDestinationUnlocked},
    {"SlotBonusGameWin", &SoundModel::slotGenericBonusGameWin},
    {"SlotBonusGameGameOver", &SoundModel::slotGenericBonusGameGameOver},
};

} // namespace

void CreateSlotSoundsCommand::execute(const Event& event) {
    // The sounds are gathered in a copy, so a lookup that throws leaves the shared model as it
    // was. The copy also carries the sounds outside the table, which the final assignment would
    // otherwise wipe out.
    SoundModel filled = *sounds;
    for (const auto& [className, sound] : DESTINATION_SOUNDS) {
        filled.*sound = event[key::domain]->sound(packageClassName(className));
    }
    *sounds = std::move(filled);
}

void CreateGenericSlotSoundsCommand::execute(const Event&) {
    for (const auto& [className, sound] : GENERIC_SOUNDS) (*sounds).*sound = ApplicationDomain::get()->sound(className);
}

void StopAllSlotSoundsCommand::execute(const Event&) {
    service->stopSlotBackgroundLoop();
    service->stopSlotFreeSpinLoop();
}

void DestroySlotSoundsCommand::execute(const Event& event) {
    // The loops are stopped first, while their sounds are still in the model. The class name
    // before the call picks the base version; a bare execute(event) would call itself without end.
    StopAllSlotSoundsCommand::execute(event);
    for (const SoundEntry& entry : GENERIC_SOUNDS) (*sounds).*entry.sound = nullptr;
    for (const SoundEntry& entry : DESTINATION_SOUNDS) (*sounds).*entry.sound = nullptr;
}

} // namespace vevizir::slot
