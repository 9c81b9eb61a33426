#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

/// Opens a page that the settings name, which may be one that the game ships, in the browser. With no
/// address set, or no browser, it tells the player so.
void openOwnPage(const Kit& kit, Scope& owner, engine::Device& device, std::string_view url);
/// The same for an address from outside the game, such as a notice's: web pages only.
void openWebPage(const Kit& kit, Scope& owner, engine::Device& device, std::string_view url);
void apologiseForMissingPage(const Kit& kit, Scope& owner);

} // namespace plotmere::ui
