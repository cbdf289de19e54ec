// A panel built and shown as the print dialog builds it, for in-process
// tests: private preference folders, a host fake over the printer's PPD, the
// panel made from the host and its bundle, asked for its PPD keywords, put
// in a window and given the print settings' values.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "HostFake.h"
#include "TestSupport.h"
#include "Toolkit/Window.h"

namespace platform {
class Bundle;
}

namespace qrk::test {

template <class Panel>
struct ShownPanel {
  // Prepares the host (PPD marks, print settings) before the panel reads it.
  using Prepare = std::function<void(HostFake&)>;

  ShownPanel(const platform::Bundle* bundle, const std::filesystem::path& ppd, const Prepare& before = {},
             const std::string& printer = "TestPrinter")
      : host(ppd, printer), panel(&host, bundle) {
    if (before) before(host);
    keys = panel.supportedPPDOptionKeys();
    window.setBorrowedContentView(panel.panelView());
    restored = panel.restoreValuesAndReturnError(nullptr);
  }
  ~ShownPanel() { window.setBorrowedContentView(nullptr); }
  ShownPanel(const ShownPanel&) = delete;
  ShownPanel& operator=(const ShownPanel&) = delete;

  // The summary's text lines, title -> value.
  std::map<std::string, std::string> Summary() {
    std::map<std::string, std::string> lines;
    for (const auto& [title, value] : panel.summaryInfo()) {
      if (const std::string* text = value.asString()) lines[title] = *text;
    }
    return lines;
  }

  // Panels read what the user's preferences remember: never the real user's.
  PrivatePreferenceFolders preferences;
  HostFake host;
  Panel panel;
  platform::Window window;
  std::optional<std::vector<std::string>> keys;
  bool restored = false;
};

}  // namespace qrk::test
