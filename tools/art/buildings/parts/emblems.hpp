#pragma once

#include "art/model/model.hpp"

// Outsize goods that stand on a roof and say what is sold below. Each is about 5 metres tall.
namespace art {

enum class Emblem {
    Cup,
    Burger,
    Pizza,
    Cone,
    Doughnut,
    Loaf,
    Cake,
    Lollipop,
    Cocktail,
    Bone,
    Hammer,
    Scissors,
    Lipstick,
    Boot,
    Dress,
    Screen,
    Dumbbell,
    Teddy,
    Guitar,
    Gem,
    Pin,
    Fish,
    Bottle,
    Die
};

void emblem(Model& m, Vec3 foot, Emblem kind, double scale = 1);

} // namespace art
