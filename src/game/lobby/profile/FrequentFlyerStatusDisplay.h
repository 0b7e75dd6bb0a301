#pragma once

#include "game/kit/DayTimeCounter.h"
#include "game/kit/FrequentFlyerCard.h"
#include "game/kit/Membership.h"

namespace vevizir::lobby {

// What each status above the base one takes and gives, with a marker on the player's own.
class FFPTable final : public Clip {
public:
    FFPTable();

    // A programme whose index has no row is left out.
    void setPrograms(const FrequentFlyerProgramList& programs, std::string_view playerStatus);

private:
    void fillRow(unsigned row, const FrequentFlyerProgramVO& program, bool marked);
};

// The flight path across the status page.
class FFPProgressBar final : public Clip {
public:
    using Clip::Clip;

    void setProgress(int value, int minimum, int maximum);
};

// The profile's status page.
class FrequentFlyerStatusDisplay final : public Clip {
public:
    FrequentFlyerStatusDisplay() : Clip("FrequentFlyerStatus") {}

    // May be called again and again. Figures that need the player's programme are blank when there is none.
    void setData(const Membership& membership, const FrequentFlyerProgramList& programs);

    FrequentFlyerCard& frequentFlyerCard = bind<FrequentFlyerCard>("frequentFlyerCard");
    DayTimeCounter& dayTimeCounter = bind<DayTimeCounter>("dayTimeCounter");
    FFPProgressBar& ffpProgressBar = bind<FFPProgressBar>("ffpProgressBar");
    FFPTable& ffpTable = bind<FFPTable>("ffpTable");
    TextField& milesToUpgradeTxt = field("milesToUpgradeTxt");
    TextField& milesToAvoidDowngradeTxt = field("milesToAvoidDowngradeTxt");
    TextField& reviewTxt = field("reviewTxt");
    Clip& travelerStatusMc = part("travelerStatusMc");
};

} // namespace vevizir::lobby
