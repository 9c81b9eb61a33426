#pragma once

#include "scene/overlay/overlay_result.hpp"
#include "state/server_records.hpp"

namespace plotmere {

class Catalogue;
class Language;

/// The help that heads the list, whatever the server has to say. The first leads to the support page, the
/// others to the settings.
std::vector<SystemNotification> builtInNotices(const Language& language);

/// What collecting a notice's gift asks of the city scene; nothing for a notice without one. A building that
/// the catalogue lacks is no gift.
std::optional<OverlayResult> giftOf(const SystemNotification& notice, const Catalogue& catalogue);

/// The atlas frame of a notice that is a link.
std::string_view linkIconOf(const SystemNotification& notice);

} // namespace plotmere
