// Bundle folder -> library -> entry object.
#include "Host/PlugInLoader.h"

#include <dlfcn.h>

#include <cctype>

#include "Bundle/Bundle.h"

namespace platform {
namespace {

// Always false; it fills *error only when the caller passed one, and the callers here give up
// right after.
bool Fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

// Null when the Info.plist lacks the key; a present value goes through asString(), whose null the
// callers also treat as missing.
const std::string* InfoString(const Bundle& bundle, std::string_view key) {
  const PlistValue* value = bundle.objectForInfoDictionaryKey(key);
  return value ? value->asString() : nullptr;
}

}  // namespace

bool IsClassName(std::string_view text) {
  // Casting to unsigned char keeps the ctype calls defined for bytes above 127. "Panel_2" passes;
  // "2Panel", "my-panel" and the empty string fail.
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return false;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

std::optional<LoadedPlugIn> LoadPlugInBundle(const std::filesystem::path& folder, std::string* error) {
  std::string reason;
  Bundle* bundle = Bundle::load(folder, &reason);
  if (!bundle) {
    Fail(error, reason);
    return std::nullopt;
  }
  const std::string where = " in " + folder.string();
  const std::string* executable = InfoString(*bundle, "CFBundleExecutable");
  if (!executable || !IsSafePathPart(*executable)) {
    Fail(error, "no usable CFBundleExecutable" + where);
    return std::nullopt;
  }
  const std::string* principal = InfoString(*bundle, "NSPrincipalClass");
  if (!principal || !IsClassName(*principal)) {
    Fail(error, "no usable NSPrincipalClass" + where);
    return std::nullopt;
  }

  // The library stays loaded for the life of the process, as plug-ins are
  // in a print dialog: objects it made (view actions, modal hooks, strings
  // in shared registries) may outlive the host object that loaded it.
  const std::filesystem::path library = bundle->bundlePath() / "Contents" / "Linux" / *executable;
  // RTLD_NOW resolves every symbol at once, so an unresolved one fails here with dlerror's text
  // rather than at a later call; RTLD_LOCAL keeps its symbols out of later libraries' lookups.
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    Fail(error, "cannot load " + library.string() + ": " + (why ? why : "unknown reason"));
    return std::nullopt;
  }
  // The entry symbol is the shared prefix followed by the class name exactly as NSPrincipalClass
  // gives it, already limited to identifier characters.
  const std::string symbol = std::string(kPrincipalClassSymbolPrefix) + *principal;
  auto factory = reinterpret_cast<PrincipalClassFactory>(::dlsym(handle, symbol.c_str()));
  if (!factory) {
    Fail(error, "no principal class " + *principal + " in " + library.string());
    return std::nullopt;
  }

  LoadedPlugIn loaded;
  loaded.bundle = bundle;
  loaded.library = handle;
  loaded.principalClass = *principal;
  // The unique_ptr owns the factory's object; on the failures below it is destroyed as loaded goes
  // out of scope, while the library stays open.
  loaded.entry.reset(factory());
  if (!loaded.entry) {
    Fail(error, "principal class " + *principal + " made no object" + where);
    return std::nullopt;
  }
  if (!loaded.entry->initWithBundle(bundle)) {
    Fail(error, "principal class " + *principal + " refused its bundle" + where);
    return std::nullopt;
  }
  return loaded;
}

}  // namespace platform
