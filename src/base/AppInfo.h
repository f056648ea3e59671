#pragma once

// Identity of the application. The version is what the update check compares
// and the about dialog shows; its digits without dots form the version number
// stored around upgrades (101 for "1.0.1").
namespace AppInfo {
constexpr const char* kName = "Plumora";
constexpr const char* kVersion = "1.0.1";
}
