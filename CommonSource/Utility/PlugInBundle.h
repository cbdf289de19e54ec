// The plug-in's own bundle, its help book and resource names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Bundle;
}

// What tells the two plug-ins apart: the panel kind that GetAppClientID
// answers and the identifier of the bundle the plug-in ships in.
struct PlugInIdentity {
  const char* clientID;
  const char* bundleIdentifier;
};

inline constexpr PlugInIdentity kFeaturesPlugInIdentity = {"com.kelvarion.qrk.PrintFeaturesKind",
                                                           "com.kelvarion.qrk.pde.Features"};
inline constexpr PlugInIdentity kAccountPlugInIdentity = {"com.kelvarion.qrk.AccountKind",
                                                          "com.kelvarion.qrk.pde.Account"};

// Defined once by each plug-in (and by tests), answering one of the
// identities above. The library is linked into each plug-in with hidden
// symbols, so each plug-in's functions see its own answer.
const PlugInIdentity& ThisPlugInIdentity();

// The plug-in's panel kind string.
std::string GetAppClientID();

// The plug-in's own bundle, looked up by identifier; null when not loaded.
platform::Bundle* GetAppBundleRef();

// Registers the help book of the plug-in's bundle. Answers 0, -43 when the
// bundle or its location is missing, else the registration's status.
int RegisterMyHelpBook();

// Opens the help book named by the bundle's localisation of `bookKey`
// (default table; "no translation" when absent) at `path` and `anchor`.
// Answers -43 without a bundle or key, else the status of AHGotoPage.
int GotoHelpPage(const platform::Bundle* bundle, std::string_view path, std::string_view anchor, const char* bookKey);

// Splits a resource name at its first "-": part 0 is the text before it,
// part 1 the text after it ("JBA_-JBA.htm" gives "JBA_" and "JBA.htm"). A
// name without "-" is all part 0 and an empty part 1; other parts are empty.
std::string GetAppResourceName(std::string_view name, int part);

// prefix0 + name for kind 0, prefix1 + name for kind 1, the name alone
// otherwise.
std::string GetAppFullResourceName(std::string_view name, int kind, std::string_view prefix0, std::string_view prefix1);

// A new string from at most the first 255 bytes of `text`, cut before a
// character that would not fit whole; none for no text.
std::optional<std::string> NSStringCreateWithCFString(const char* text);

// Releases the string the reference holds, if any, and clears it.
void ReleaseCFString(std::optional<std::string>* reference);
