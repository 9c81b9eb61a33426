#pragma once

#include "engine/graphics/group.hpp"
#include "vehicles/heading.hpp"

#include <utility>

namespace plotmere {

class WorldSheets;

/// A run of frames on a sheet that outlives it, usually one for each heading.
struct Look {
    const engine::ImageSheet* sheet = nullptr;
    int firstFrame = 1;
    double scale = 1;

    const engine::Picture& frame(int place) const { return sheet->frame(firstFrame + place - 1); }
};

/// The run of the vehicles' sheet whose frames are named by `name` and their heading.
Look vehicleLook(WorldSheets& sheets, std::string_view name, double scale);

struct Pose {
    engine::Point position;
    int frame = 1;
    double angle = 0;
};

/// A mover's image, which exists only while it is seen: thousands of movers out of view cost the scene
/// nothing.
class MoverPicture {
public:
    MoverPicture() = default;
    explicit MoverPicture(Look look) : look(look) {}
    MoverPicture(MoverPicture&& other) noexcept
        : look(other.look), shown(std::exchange(other.shown, {})), frame(other.frame), angle(other.angle) {}
    MoverPicture& operator=(MoverPicture&& other) noexcept;
    ~MoverPicture() { hide(); }

    /// An image that is not shown yet appears in `layer`. Answers whether it did.
    bool show(const engine::Group& layer, const Pose& pose);
    void hide() {
        if (isShown())
            std::exchange(shown, {}).remove();
    }

    bool isShown() const { return shown != engine::Image{}; }
    const engine::Image& image() const { return shown; }

private:
    Look look;
    engine::Image shown;
    int frame = 0;
    double angle = 0;
};

} // namespace plotmere
