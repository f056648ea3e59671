#pragma once

// Identity of the application. The version is set once, in the top-level
// CMakeLists.txt; the update check compares it part by part (see Version).
namespace AppInfo {
constexpr const char* kName = "Plumora";
constexpr const char* kVersion = PLUMORA_VERSION;
}  // namespace AppInfo
