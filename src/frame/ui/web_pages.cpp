/*
 * Hands an address to the device and, when the device reports that it could not open it, shows one
 * shared apology in a message box tied to the owner.
 */
#include "frame/ui/web_pages.hpp"

#include "frame/ui/dialogs.hpp"

namespace plotmere::ui {

void openOwnPage(const Kit& kit, Scope& owner, engine::Device& device, std::string_view url) {
    if (!device.openOwnUrl(url))
        apologiseForMissingPage(kit, owner);
}

void openWebPage(const Kit& kit, Scope& owner, engine::Device& device, std::string_view url) {
    if (!device.openUrl(url))
        apologiseForMissingPage(kit, owner);
}

void apologiseForMissingPage(const Kit& kit, Scope& owner) {
    msgbox(kit, owner, "sorry", "this page is not available in this copy of the game.");
}

} // namespace plotmere::ui
