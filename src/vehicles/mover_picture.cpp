/*
 * Finds a run of frames by name and carries a mover's pose to its image, which is made on first
 * showing; frame and rotation are passed on only when they differ.
 */
#include "vehicles/mover_picture.hpp"

#include "render/caches/world_sheets.hpp"

namespace plotmere {

Look vehicleLook(WorldSheets& sheets, std::string_view name, double scale) {
    const std::string first = std::string(name) + "1";
    const engine::Sheet& sheet = sheets.get(WorldSheet::vehicles);
    // Asking for the frame itself has a missing one reported.
    const bool exists = sheets.frame(WorldSheet::vehicles, first) != nullptr;
    // The name "train2" looks for "train21"; if that is missing, the run starts one past the
    // sheet's last frame.
    return {sheet.get(), exists ? *sheet->getFrameIndex(first) : sheet->frameCount() + 1, scale};
}

MoverPicture& MoverPicture::operator=(MoverPicture&& other) noexcept {
    hide();
    look = other.look;
    // The other must let go of the image, or its destructor would remove it.
    shown = std::exchange(other.shown, {});
    frame = other.frame;
    angle = other.angle;
    return *this;
}

bool MoverPicture::show(const engine::Group& layer, const Pose& pose) {
    const bool appears = !shown.isLive();
    if (appears) {
        shown = layer.addImage(look.frame(pose.frame)).setScale(look.scale);
        frame = pose.frame;
        angle = 0;
    }
    shown.setPosition(pose.position);
    if (std::exchange(frame, pose.frame) != pose.frame)
        shown.show(look.frame(frame));
    if (std::exchange(angle, pose.angle) != pose.angle)
        shown.setRotation(angle);
    return appears;
}

} // namespace plotmere
