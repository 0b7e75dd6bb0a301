#pragma once

#include "engine/framework/Mediator.h"
#include "game/kit/PanelNoTitleBar.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/VTButton.h"
#include "game/lobby/badge/BadgesDisplay.h"
#include "game/lobby/profile/FrequentFlyerStatusDisplay.h"
#include "game/model/shopping/PostcardVO.h"

namespace vevizir::lobby {

// The page on which the profile opens. Opened on the badges, it offers no other.
enum class ProfilePage { status, badges };

// The tab row and the two pages. The disabled tab marks the page on show.
class ProfileView final : public PopUpContent {
public:
    explicit ProfileView(ProfilePage initialView);

    void showFrequentFlyerStatus() { showPage(ProfilePage::status); }
    void showBadges() { showPage(ProfilePage::badges); }

    void setBadgeInventory(const BadgeList& catalogue, const OwnedBadgeList& owned, std::string_view countsText) {
        badgesDisplay.setInventory(catalogue, owned, countsText);
    }
    // Souvenirs and postcards have no pages: having some only shows their place in the tab row.
    void setGiftInventory(const GiftList& gifts);
    void setReceivedPostcards(const std::vector<std::shared_ptr<ReceivedPostcardVO>>& postcards);

    Clip& background = *add<Clip>("MyProfileSectionBackground");
    VTButton& frequentFlyerStatusButton = background.bind<HoverButton>("frequentFlyerStatusButton");
    VTButton& badgesButton = background.bind<HoverButton>("badgesButton");
    VTButton& closeButton = background.bind<HoverButton>("closeButton");
    FrequentFlyerStatusDisplay& frequentFlyerStatusDisplay =
        *background.part("statusPageMc").add<FrequentFlyerStatusDisplay>();
    BadgesDisplay& badgesDisplay = *background.part("badgesPageMc").add<BadgesDisplay>();

private:
    void wireTab(VTButton& tab, ProfilePage page);
    void showPage(ProfilePage page);
};

using IProfileModule = ProfileView;

// The player's passport: frequent-flyer status and badges.
class ProfilePopUp final : public PanelNoTitleBar {
public:
    explicit ProfilePopUp(ProfilePage initialView = ProfilePage::status);

    ProfileView& profileView;

private:
    void onAddedToStage() override;
};

// The status page follows the player while the pop-up is open; the badges stay as they were at the opening.
class ProfilePopUpMediator final : public Mediator<ProfilePopUp> {
    Inject<UserModel> user{*this};
    Inject<GameModel> game{*this};
    Inject<BadgeModel> badgeModel{*this};

    void onRegister() override;
    void showStatus();
};

class ShowBadgesPopUpCommand final : public PopUpCommand {
    void execute(const Event&) override { show(std::make_shared<ProfilePopUp>(ProfilePage::badges)); }
};

using ShowFrequentFlyerDetailsPopUpCommand = ShowPopUp<ProfilePopUp>;

// Changes the model only: the server is told nothing.
class MarkBadgesAsViewedCommand final : public Command {
    Inject<UserModel> user{*this};
    void execute(const Event&) override;
};

} // namespace vevizir::lobby
