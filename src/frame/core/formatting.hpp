#pragma once

#include "engine/core/colour.hpp"

#include <string>

namespace engine {
struct DeviceInfo;
}

namespace plotmere {

class Language;

enum class Digits {
    /// From 10,000 up as 12.35k, 1.5m and so on; zero shows nothing.
    shortened,
    exact,
};

/// A number rounded down, with the language's thousands separator.
std::string commaValue(const Language& language, double value, Digits digits = Digits::shortened);

/// "1 day,  2 hrs,  3 mins".
std::string getTimePlayed(const Language& language, double seconds);
/// A waiting time: "immediate", "under 1 min", "1 hr 30 mins", "2 days ".
std::string convertMinutes(const Language& language, double seconds);
/// "1st", "22nd"; from 100 on the bare number.
std::string rankValue(const Language& language, int rank);

/// The fill of chart bars: from the colour darkened by 0.2, lightening by 0.2 times the factor's size.
engine::Gradient getGradientFill(engine::Colour colour, engine::Towards direction = engine::Towards::right,
                                 double factor = 1);

/// Names the device to the data server, where it is compared with the one that saved last.
std::string getDeviceModel(const engine::DeviceInfo& device);

} // namespace plotmere
