// A second process for the preference and credential tests:
//   write <current|any> <prefix> <count>   one key per synchronization
//   churn <current|any> <keys>             rewrites all keys, generation after
//                                          generation, printing each one done
//   store-credential <key> <secret>        prints the store's answer, the
//                                          requests made and whether the
//                                          keyring library was loaded
//   store-shared <key> <text>              the same for the any-user file,
//                                          printing the text it then finds
// Exits 0 when every step succeeded.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "Credentials/CredentialStore.h"
#include "Credentials/SharedCredentials.h"
#include "Preferences/Preferences.h"

using namespace platform;

namespace {

std::string_view Domain(std::string_view which) {
  return which == "any" ? kCFPreferencesAnyUser : kCFPreferencesCurrentUser;
}

// Whether the process has mapped the Secret Service library.
bool KeyringLibraryLoaded() {
  std::FILE* maps = std::fopen("/proc/self/maps", "r");
  if (!maps) return false;
  char line[4096];
  bool found = false;
  while (!found && std::fgets(line, sizeof line, maps)) found = std::strstr(line, "libsecret-1.so") != nullptr;
  std::fclose(maps);
  return found;
}

bool Sync(std::string_view user) {
  if (CFPreferencesSynchronize(kCFPreferencesAnyApplication, user, kCFPreferencesCurrentHost)) return true;
  std::fprintf(stdout, "error: %s\n", PreferencesLastError().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "write" && argc == 5) {
    std::string_view user = Domain(argv[2]);
    int count = std::atoi(argv[4]);
    for (int i = 0; i < count; ++i) {
      std::string key = std::string(argv[3]) + std::to_string(i);
      if (!CFPreferencesSetValue(key, "value " + std::to_string(i), kCFPreferencesAnyApplication, user,
                                 kCFPreferencesCurrentHost)) {
        return 1;
      }
      if (!Sync(user)) return 1;
    }
    return 0;
  }
  if (mode == "churn" && argc == 4) {
    std::string_view user = Domain(argv[2]);
    int keys = std::atoi(argv[3]);
    for (long generation = 1;; ++generation) {
      for (int i = 0; i < keys; ++i) {
        if (!CFPreferencesSetValue("key" + std::to_string(i), std::to_string(generation) + std::string(200, '.'),
                                   kCFPreferencesAnyApplication, user, kCFPreferencesCurrentHost)) {
          return 1;
        }
      }
      if (!Sync(user)) return 1;
      std::fprintf(stdout, "%ld\n", generation);
      std::fflush(stdout);
    }
  }
  if (mode == "store-credential" && argc == 4) {
    CredentialStatus status = StoreCredential(argv[2], argv[3], kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                              kCFPreferencesCurrentHost);
    std::string found;
    CredentialStatus lookup = LookupCredential(argv[2], &found, kCFPreferencesAnyApplication, kCFPreferencesCurrentUser,
                                               kCFPreferencesCurrentHost);
    std::fprintf(stdout, "store %s lookup %s requests %zu keyring library %s\n",
                 status == CredentialStatus::Ok ? "ok" : "not-stored",
                 lookup == CredentialStatus::Ok ? "found" : "not-found", CredentialRequestCount().total(),
                 KeyringLibraryLoaded() ? "loaded" : "not loaded");
    return 0;
  }
  if (mode == "store-shared" && argc == 4) {
    CredentialStatus status =
        StoreSharedCredential(argv[2], argv[3], kCFPreferencesAnyApplication, kCFPreferencesCurrentHost);
    std::string found;
    CredentialStatus lookup =
        LookupSharedCredential(argv[2], &found, kCFPreferencesAnyApplication, kCFPreferencesCurrentHost);
    std::fprintf(stdout, "store %s lookup %s\n", status == CredentialStatus::Ok ? "ok" : "not-stored",
                 lookup == CredentialStatus::Ok ? found.c_str() : "not-found");
    return 0;
  }
  std::fprintf(stderr, "usage: see the comment at the top of PreferencesWriter.cpp\n");
  return 2;
}
