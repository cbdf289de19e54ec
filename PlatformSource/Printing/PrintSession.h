// The print session: the current printer, data kept by key, and where the
// job goes (printer, preview or file).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Printing/PrintSettings.h"
#include "Printing/PrintStatus.h"

namespace platform {

class Printer {
 public:
  explicit Printer(std::string identifier) : identifier_(std::move(identifier)) {}
  const std::string& identifier() const { return identifier_; }

 private:
  std::string identifier_;
};

enum PMDestinationType : std::uint16_t {
  kPMDestinationInvalid = 0,
  kPMDestinationPrinter = 1,
  kPMDestinationFile = 2,
  kPMDestinationPreview = 3,
};

class PrintSession {
 public:
  // Set by the host.
  void setCurrentPrinter(std::optional<Printer> printer) { printer_ = std::move(printer); }
  void setDestinationType(PMDestinationType type) { destination_ = type; }
  void setData(std::string key, std::vector<std::uint8_t> data) { data_[std::move(key)] = std::move(data); }

  const std::optional<Printer>& currentPrinter() const { return printer_; }
  PMDestinationType destinationType() const { return destination_; }
  const std::vector<std::uint8_t>* data(std::string_view key) const;

 private:
  std::optional<Printer> printer_;
  PMDestinationType destination_ = kPMDestinationPrinter;
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> data_;
};

// The session's current printer (borrowed). kPMKeyNotFound without one.
[[nodiscard]] int PMSessionGetCurrentPrinter(const PrintSession* session, const Printer** printer);
// The printer's identifier; empty for no printer.
std::string PMPrinterGetID(const Printer* printer);
// A copy of the data kept under the key. kPMKeyNotFound when absent.
[[nodiscard]] int PMSessionGetDataFromSession(const PrintSession* session, std::string_view key,
                                              std::vector<std::uint8_t>* data);
// Where the job goes; the settings are accepted for the operation's shape.
[[nodiscard]] int PMSessionGetDestinationType(const PrintSession* session, const PrintSettings* settings,
                                              PMDestinationType* type);

}  // namespace platform
