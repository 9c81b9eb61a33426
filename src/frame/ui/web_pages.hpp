#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere::ui {

/// Opens a page in the browser. With no address set, or no browser, it tells the player so.
void openWebPage(const Kit& kit, Scope& owner, engine::Device& device, std::string_view url);
void apologiseForMissingPage(const Kit& kit, Scope& owner);

} // namespace plotmere::ui
