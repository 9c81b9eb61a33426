/*
 * Supplies the fixed help notices, finds the gift that a notice carries and picks the icon for one
 * that is a link. Built-in notices and the server's share one type, so the same functions serve
 * both.
 */
#include "screens/notifications/notice.hpp"

#include "frame/core/catalogue.hpp"
#include "frame/core/language.hpp"

namespace plotmere {

// The order counts: these carry no url, and the notifications screen decides by their place in the
// list where a tap leads.
std::vector<SystemNotification> builtInNotices(const Language& language) {
    return {
        {.id = 1,
         .header = language.translate("Need help?"),
         .text = language.translate("Need help with your game? Tap here to contact our support team."),
         .imageurl = "buttoncontactsupport"},
        {.id = 2,
         .header = language.translate("Keep your progress safe"),
         .text =
             language.translate("Connect an email to protect your city. If you lose or reset your device, "
                                "your progress is safe. Tap here to secure."),
         .imageurl = "buttonsecure"},
        {.id = 3,
         .header = language.translate("Switching devices?"),
         .text = language.translate("Secure with email on this device, install the game on your new one, "
                                    "connect the same account, and sync your city."),
         .imageurl = "buttontransfer"},
    };
}

// At most one gift comes out, and the first match wins: a notice with 500 money and 5 gold yields
// the money alone.
std::optional<OverlayResult> giftOf(const SystemNotification& notice, const Catalogue& catalogue) {
    if (notice.money > 0)
        return result::Credit{Currency::money, notice.money, notice.id};
    if (notice.gold > 0)
        return result::Credit{Currency::gold, notice.gold, notice.id};
    if (notice.diamonds > 0)
        return result::Credit{Currency::diamonds, notice.diamonds, notice.id};
    if (catalogue.getBuilding(notice.building))
        return result::BuildingFromNotification{notice.building, notice.id};
    return {};
}

std::string_view linkIconOf(const SystemNotification& notice) {
    static constexpr std::pair<std::string_view, std::string_view> framesByWord[] = {
        {"facebook", "buttonviewfacebook"},   {"twitter", "buttonviewtwitter"},
        {"instagram", "buttonviewinstagram"}, {"feedback", "buttonviewfeedback"},
        {"question", "buttonhelp"},           {"discord", "buttonviewdiscord"},
    };
    // The word may stand anywhere in the name, in lower case, and the first table entry that
    // matches decides.
    for (const auto& [word, frame] : framesByWord)
        if (notice.imageurl.find(word) != std::string::npos)
            return frame;
    // This view points into the notice's own string, so the notice must outlive it. The built-in
    // notices end here, as their names hold none of the words.
    return notice.imageurl;
}

} // namespace plotmere
