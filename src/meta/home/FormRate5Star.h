#pragma once

#include "meta/home/AfterGameRequest.h"

namespace hf {

// Asks for a rating.
class FormRate5Star : public AfterGameRequest {
public:
    // Its children are the five lit stars.
    Ref<Object> YellowStarParent;

    void Close() override;
    // Five stars lead to the store page and end the asking; fewer get a word of thanks.
    void AgreeRate5Star(int countStar);

private:
    Routine RateAddCoins(bool isFull);

    RoutineHandle rating;
};

}  // namespace hf
