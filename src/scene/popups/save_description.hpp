#pragma once

#include <string>
#include <string_view>

// How a save from another device is described to the player.
namespace plotmere {

/// "Amazon Fire", "Android 12", "iPad", "iPhone" or "Unknown".
std::string describeDeviceFamily(std::string_view device);

/// "Tue Mar 16 14:05:09 2027" as "16 mar 2027, 14:05", with the language's month. Any other text stays.
std::string formatSaveDate(std::string_view date, std::string_view languageCode);

} // namespace plotmere
