#pragma once

#include <string>

namespace engine {

/// The resource folder of the running program: "assets" beside its own folder in a build tree, or
/// "share/<application>" there once installed.
std::string findResourceFolder(const std::string& application);

/// The application's folder among the user's data.
std::string userDataFolder(const std::string& application);

} // namespace engine
