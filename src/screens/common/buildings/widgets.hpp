#pragma once

#include "frame/ui/kit.hpp"
#include "frame/ui/panels.hpp"
#include "screens/common/buildings/facts.hpp"

#include <span>

// The pieces that the building screens are put together from.
namespace plotmere {

class BuildingCounts;
class BuildingPictures;
struct BuildingImageOptions;

namespace cards {

constexpr Colour red{1, 0.36, 0.33};
constexpr Colour green{0.45, 0.85, 0.45};
constexpr Colour highlight{1, 0.85, 0.42};
constexpr Colour muted{0.66, 0.74, 0.8};
constexpr engine::Gradient cardFill{Colour{0.21, 0.27, 0.32}, Colour{0.12, 0.155, 0.19}};

struct LabelStyle {
    double size = 16;
    Colour colour = theme::UIColour1;
    /// Which point of the text lies at its position.
    Align align = Align::left;
    /// A longer text is set smaller.
    double room = 600;
};
/// One line of translated text.
Text addLabel(const ui::Kit& kit, const Group& parent, Point position, std::string_view text,
              const LabelStyle& style = {});
/// Translated text that wraps, and is set smaller if it still does not fit.
Text addParagraph(const ui::Kit& kit, const Group& parent, Bounds box, std::string_view text, double size,
                  Align align = Align::centre);

/// A slate card with a shadow.
Shape addCard(const Group& parent, Bounds box);
/// The tip of a speech bubble, hanging this far from a card's lower edge.
void addPointer(const Group& parent, Point onEdge);
constexpr double pointerLength = 18;
/// A dark, translucent, rounded field.
Shape addWell(const Group& parent, Bounds box);
Shape addHitArea(const Group& parent, Bounds box);
/// An atlas frame in a group that is large enough for a finger.
Group addMark(const ui::Kit& kit, const Group& parent, std::string_view frame, Point centre,
              double size = 30);
void addBadge(const ui::Kit& kit, const Group& parent, Point centre, int count);
/// A tick box with its translated text. The caller adds the touch listener.
Group addSwitchRow(const ui::Kit& kit, const Group& parent, Point left, double width, std::string_view text,
                   bool isOn);
constexpr double switchRowHeight = 34;
/// An arrow at the middle of the screen's left or right edge; `parent` has its origin at the screen's corner.
Group addEdgeChevron(const ui::Kit& kit, const Group& parent, ui::Chevron side);

/// Two columns. The lines move closer together when there are too many for the box.
void addFacts(const ui::Kit& kit, const Group& parent, Bounds box, std::span<const Fact> facts);
/// Icons with their figures, leftwards from a point. Zeros are left out, except perhaps that of happiness.
void addResourceEffects(const ui::Kit& kit, const Group& parent, Point right, const ResourceEffects& effects,
                        bool alwaysHappiness);
/// "you have 3 of these", in red when so many harm the city's rank.
Text addCopiesCount(const ui::Kit& kit, const Group& parent, Point position, const BuildingSpec& row,
                    const BuildingCounts& buildingsPlaced, LabelStyle style);
/// The warehouse with the number of stored copies. The caller adds the touch listener.
Group addWarehouseLink(const ui::Kit& kit, const Group& parent, Point centre, int stored);
void addGreenEnergyMark(const ui::Kit& kit, const Group& parent, Bounds pictureBox);

/// A building's picture at `scale` times its size in the city, the lowest corner of its footprint at `foot`.
Group addPortraitAt(const BuildingPictures& pictures, const Group& parent, Point foot,
                    const BuildingSpec& row, double scale, BuildingImageOptions options);
/// Centres a building's picture in a box, no larger than `scale` times its size in the city.
Group addPortrait(const BuildingPictures& pictures, const Group& parent, Bounds box, const BuildingSpec& row,
                  double scale, BuildingImageOptions options);

/// Calls back when a touch both begins and ends on the object.
void onPressed(const Node& node, std::function<void()> callback);
/// Calls back as soon as a touch begins on the object.
void onTouchDown(const Node& node, std::function<void()> callback);
/// Fades in, stays for a second and goes.
void flash(const Node& notice);
/// Calls back at once for a building bought with money, and for any other when the player has said yes.
void confirmRemoval(const ui::Kit& kit, Scope& owner, const BuildingSpec& row, std::function<void()> remove);

} // namespace cards
} // namespace plotmere
