#pragma once

#include "engine/core/Ease.h"
#include "engine/display/TextField.h"

namespace vevizir::outcome {

// Counts a win up from 0 in a text field, and leaves a still picture of the final amount.
class CoinsCount final : public Owner {
public:
    explicit CoinsCount(TextField& field) : _field(field) {}

    void showZero();
    void start(double coinsWon, Millis duration, Ease ease, Callback onComplete = {});

private:
    void show();

    TextField& _field;
    double _currentCoinsWon = 0;
    int _fractionalDigits = 2;
};

} // namespace vevizir::outcome
