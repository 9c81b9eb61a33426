#pragma once

#include "scene/hud/hud_control.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace plotmere {

struct TutorialStep {
    /// A translation key: what the guide says, or the hint beside the control.
    std::string_view text;
    /// Set for a step that waits for the player to use this control.
    std::optional<HudControl> control{};
};

inline constexpr std::string_view buildingsHint = "tap here to add buildings to your city";

/// The last is the naming step. The build and transport menus know the action steps by their numbers.
inline constexpr auto tutorialSteps = std::to_array<TutorialStep>({
    {"hello, mayor, and welcome! i'm wren, your city planner. tap anywhere and i'll show you around."},
    {"every great city starts with its people, and people need homes. let's build a house beside a road."},
    {buildingsHint, HudControl::build},
    {"lovely! a family is moving in already. your population is shown at the top of the screen."},
    {"our new neighbours will be looking for work. a business gives them jobs, and earns you money too."},
    {buildingsHint, HudControl::build},
    {"open for business! your income is collected for you, so you can keep your mind on building."},
    {"most buildings need a road, and a growing city needs more of them. let's lay a new stretch."},
    {"tap here to add transportation to your city", HudControl::transport},
    {"well done! if a building ever lacks a road, power, water or trash collection, a sign above it tells "
     "you."},
    {"happy citizens pay more, and nothing cheers them up like a little greenery. let's add a decoration."},
    {buildingsHint, HudControl::build},
    {"beautiful! everything you build earns experience, and every new level brings a reward."},
    {"drag to look around, and pinch or scroll to zoom. if you're ever unsure, ask your city advisor."},
    {"that's all you need, mayor. just one thing is left: what shall we call your city?"},
});

} // namespace plotmere
