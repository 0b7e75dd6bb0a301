#pragma once

#include "game/event/Events.h"
#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"

// The four pop-ups that say a balance is empty or too low, and offer to buy more.

namespace vevizir::inline engine {
class Clip;
}

namespace vevizir::inline model {
class DestinationModel;
class UserModel;
} // namespace vevizir::inline model

namespace vevizir::popup {

// What tells one shortage from another.
struct Shortage {
    enum class Currency { coins, tokens };
    enum class Balance { empty, tooLow };

    Currency currency;
    Balance balance;
    std::string_view display;
    EventType hideType;
    std::string_view placementType; // of the offer bar that may follow a refusal
};

inline constexpr Shortage OUT_OF_COINS{Shortage::Currency::coins, Shortage::Balance::empty, "RunOutOfCoinsPopUpDisplay",
                                       ClientEvent::HIDE_OUT_OF_COINS_POP_UP, "out_of_coins"};
inline constexpr Shortage OUT_OF_TOKENS{Shortage::Currency::tokens, Shortage::Balance::empty,
                                        "RunOutOfTokensPopUpDisplay", ClientEvent::HIDE_OUT_OF_TOKENS_POP_UP,
                                        "out_of_tokens"};
inline constexpr Shortage NOT_ENOUGH_COINS{Shortage::Currency::coins, Shortage::Balance::tooLow,
                                           "NotEnoughCoinsPopUpDisplay", ClientEvent::HIDE_INSUFFICIENT_COINS_POP_UP,
                                           "not_enough_coins"};
inline constexpr Shortage NOT_ENOUGH_TOKENS{Shortage::Currency::tokens, Shortage::Balance::tooLow,
                                            "NotEnoughTokensPopUpDisplay", ClientEvent::HIDE_INSUFFICIENT_TOKENS_POP_UP,
                                            "not_enough_tokens"};

// A buy button, which opens the matching shop, and a no-thanks button.
class ShortagePopUpView : public PopUpView {
public:
    const Shortage& shortage;
    const std::shared_ptr<Clip> display;
    // The tokens fell short of a souvenir, not of a booster. Set before the pop-up is shown.
    bool isCollectionPurchase = false;

protected:
    explicit ShortagePopUpView(const Shortage& shortage);

private:
    void onCreationComplete() override;
    void close(bool declined);
};

class RunOutOfCoinsPopUpView final : public ShortagePopUpView {
public:
    RunOutOfCoinsPopUpView() : ShortagePopUpView(OUT_OF_COINS) {}
};

class RunOutOfTokensPopUpView final : public ShortagePopUpView {
public:
    RunOutOfTokensPopUpView() : ShortagePopUpView(OUT_OF_TOKENS) {}
};

class InsufficientCoinsPopUpView final : public ShortagePopUpView {
public:
    InsufficientCoinsPopUpView() : ShortagePopUpView(NOT_ENOUGH_COINS) {}
};

class InsufficientTokensPopUpView final : public ShortagePopUpView {
public:
    InsufficientTokensPopUpView() : ShortagePopUpView(NOT_ENOUGH_TOKENS) {}
};

// Decides whether a refusal is followed by the offer bar.
class ShortagePopUpMediator final : public PopUpMediator<ShortagePopUpView> {
    Inject<UserModel> user{*this};
    Inject<DestinationModel> destinations{*this};

    void onRegister() override;
    void onHide(const Event& hideEvent);
    bool isOfferDue() const;
};

using RunOutOfCoinsPopUpMediator = ShortagePopUpMediator;
using RunOutOfTokensPopUpMediator = ShortagePopUpMediator;
using InsufficientCoinsPopUpMediator = ShortagePopUpMediator;
using InsufficientTokensPopUpMediator = ShortagePopUpMediator;

template <class View>
class ShowTokenShortage final : public PopUpCommand {
    void execute(const Event& event) override {
        const auto view = std::make_shared<View>();
        view->isCollectionPurchase = event.get(key::collectionPurchase);
        show(view);
    }
};

using ShowOutOfCoinsPopUpCommand = ShowPopUp<RunOutOfCoinsPopUpView>;
using ShowOutOfTokensPopUpCommand = ShowTokenShortage<RunOutOfTokensPopUpView>;
using ShowInsufficientCoinsPopUpCommand = ShowPopUp<InsufficientCoinsPopUpView>;
using ShowInsufficientTokensPopUpCommand = ShowTokenShortage<InsufficientTokensPopUpView>;

} // namespace vevizir::popup
