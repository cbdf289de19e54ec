// Loading a print dialog plug-in bundle: its Info.plist names the library
// (CFBundleExecutable, in Contents/Linux/) and the principal class
// (NSPrincipalClass); the library's entry symbol for that class makes the
// entry object, which is then given its bundle (initWithBundle).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Host/PDEInterface.h"

namespace platform {

class Bundle;

struct LoadedPlugIn {
  Bundle* bundle = nullptr;  // kept by the process-wide bundle registry
  void* library = nullptr;   // dlopen handle; never closed (see PlugInLoader.cpp)
  std::string principalClass;
  std::unique_ptr<PDEPlugIn> entry;
};

// Loads the bundle folder. Nothing, with the reason in *error, when the
// bundle or its Info.plist entries are missing or unfit, the library does
// not load, has no entry symbol for the class, or the entry object refuses
// its bundle.
[[nodiscard]] std::optional<LoadedPlugIn> LoadPlugInBundle(const std::filesystem::path& folder, std::string* error);

// Whether text can name a principal class: a C identifier.
bool IsClassName(std::string_view text);

}  // namespace platform
