#pragma once

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"
#include "game/model/util/NotANumber.h"

namespace vevizir::inline kit {

// A balance, with its cents, that is set at once or counts up. Any part that holds a text field can be one.
class BalanceCounter : public Clip {
public:
    BalanceCounter(ClipClass clipClass, std::string_view fieldName);

    // What is on display: no number until the first amount.
    double amount() const { return _amount; }

    // Each ends a running count.
    void setAmount(double amount);
    void countUpTo(double amount);

protected:
    // Chooses the size for the text now shown. Never called during a count.
    virtual void adjustText() {}

    TextField& _amountTxt;

private:
    void showAmount();

    double _amount = NOT_A_NUMBER;
};

} // namespace vevizir::inline kit
