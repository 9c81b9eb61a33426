#pragma once

#include "frame/ui/kit.hpp"

namespace plotmere {

class DataServer;

/// Asks for an address twice, has a code mailed to it, and calls back only when that code was typed.
void showEmailEntry(const ui::Kit& kit, Scope& owner, DataServer& dataServer,
                    std::function<void(const std::string& address)> onVerified);

/// For an address in lower case.
bool isEmailAddress(std::string_view text);
/// Six different digits.
std::string makeVerificationCode();

} // namespace plotmere
