// Reading a whole file that must be a plain file of a sensible size. Every
// file the plug-ins and the platform read (property lists, localization
// tables, interface files, images, preferences, constraint caches) comes
// through here: a FIFO would block the dialog forever in open(), a device
// such as /dev/zero would grow without end, so anything but a regular file
// within its kind's size cap reads as unreadable.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Size caps per kind of file, far above any real one.
inline constexpr std::size_t kMaxPropertyListBytes = 8u << 20;
inline constexpr std::size_t kMaxInterfaceFileBytes = 4u << 20;
inline constexpr std::size_t kMaxImageBytes = 16u << 20;
inline constexpr std::size_t kMaxPreferencesBytes = 8u << 20;
inline constexpr std::size_t kMaxPPDBytes = 64u << 20;

struct RegularFileOptions {
  std::size_t maxBytes = kMaxPropertyListBytes;
  bool followSymlinks = true;  // false: a symbolic link reads as unreadable
  // Only a file owned by root or by this process's user, and not writable
  // by others, is read: what another user could have written is not
  // trusted (shared files of all users).
  bool trustedOwnerOnly = false;
};

// The file's bytes; nothing when it is missing, not a regular file, larger
// than the cap or unreadable, with the reason in *error ("not a regular
// file", "larger than N bytes", or the system's) and *missing set when it
// does not exist. The open never blocks.
[[nodiscard]] std::optional<std::string> ReadRegularFile(const std::filesystem::path& file,
                                                         const RegularFileOptions& options,
                                                         std::string* error = nullptr, bool* missing = nullptr);

// Opens a regular file for reading without blocking on a FIFO or device;
// answers the descriptor (blocking reads again, close-on-exec), or -1 with
// the reason in *error ("not a regular file", "larger than N bytes", or
// the system's). For readers that parse from a descriptor themselves.
[[nodiscard]] int OpenRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string* error);

// Whether a folder may be trusted for files shared by all users: owned by
// root or this process's user and not writable by others. The reason in
// *error when not.
[[nodiscard]] bool IsTrustedFolder(const std::filesystem::path& folder, std::string* error);

}  // namespace platform
