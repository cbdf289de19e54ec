// Time from opening the desktop dialog for a printer to its first drawn
// panel, with the plug-ins already loaded once in the process (as in a
// running desktop session). Prints the best and the median of the runs.
//   gui_first_panel PPD PLUGINS_DIR [RUNS]
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "Gui/GuiSession.h"
#include "PrintDialogWindow.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: gui_first_panel PPD PLUGINS_DIR [RUNS]\n";
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  platform::GuiSession session;
  qrkprint::CommandLine line;
  line.optionsOnly = true;
  line.plugIns = argv[2];
  const std::vector<qrkprint::PrintDialogWindow::Printer> printers{{"large", {}, argv[1]}};
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10;

  std::vector<double> times;
  for (int run = 0; run <= runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    qrkprint::PrintDialogWindow dialog(line, qrkprint::FindLocations(), session, printers, 0);
    dialog.show();
    (void)dialog.grab();  // drawn: every widget painted once
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (run > 0) times.push_back(ms);  // the first run loads the plug-ins
    dialog.cancel();
  }
  std::sort(times.begin(), times.end());
  std::cout << "first drawn panel: best " << times.front() << " ms, median " << times[times.size() / 2] << " ms ("
            << times.size() << " runs)\n";
  return 0;
}
