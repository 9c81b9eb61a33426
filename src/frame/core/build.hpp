#pragma once

#include <string_view>

namespace plotmere::build {

constexpr std::string_view gameName = "Plotmere";
constexpr std::string_view makerName = "VELMORROW";
/// Names the resource folder of an installation and the user's data folder.
constexpr const char* folderName = "plotmere";

constexpr std::string_view buildNumber = "2.03";
/// `buildNumber` as saved records compare it.
constexpr double version = 2.03;
constexpr std::string_view buildCode = "2030";

/// A debug build keeps printing, shortens the splash and lets uncaught errors through.
#ifdef PLOTMERE_DEBUG
constexpr bool debug = true;
#else
constexpr bool debug = false;
#endif
constexpr bool isSim = debug;

/// The frame-rate meter and the profiler; only the simulator shows them.
constexpr bool fps = false;
constexpr bool profile = false;

} // namespace plotmere::build
