// A print queue's PPD, fetched from the print server as an ordinary user
// gets it (the queue's own copy is readable only by the print system).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct QueuePPD {
  std::string queue;              // the queue's name: the printer's identifier
  std::filesystem::path ppdFile;  // a temporary copy; the caller removes it
};

// The PPD of the named queue, or of the default destination when the name is
// empty. Nothing, with the reason in *error, when there is no server, no such
// queue, no default, or the queue has no PPD.
[[nodiscard]] std::optional<QueuePPD> FetchQueuePPD(std::string_view queue, std::string* error);

}  // namespace platform
