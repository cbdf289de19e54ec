// The Features panel on the benchmarks' large PPD (300 options of 10
// choices in 10 groups, 5000 UIConstraints): the first build of the panel
// (cache, interface file, 300 rows of controls, values and conflict marks,
// as the dialog's first restore does it) and a full refresh of every
// control's conflict marks (what each pick in the panel costs). Goals:
// under 50 ms and under 1 ms.
//
// The plug-in's own bundle supports only the product modes' keys, so the
// benchmark uses a copy of its resources with an information property list
// that gives the mode "Default00" the large PPD's options.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Bundle/Bundle.h"
#include "HostFake.h"
#include "LargePPD.h"
#include "PrintFeaturesPDEqrk.h"
#include "TestSupport.h"
#include "Toolkit/Window.h"

namespace {

namespace fs = std::filesystem;

struct Setup {
  Setup() {
    fs::create_directories(folder.path() / "Bench.plugin/Contents");
    fs::copy(fs::path(FEATURES_BUNDLE) / "Contents" / "Resources", folder.path() / "Bench.plugin/Contents/Resources",
             fs::copy_options::recursive);
    std::ofstream info(folder.path() / "Bench.plugin/Contents/Info.plist");
    info << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
            "<key>CFBundleIdentifier</key><string>com.kelvarion.qrk.bench.Features</string>\n"
            "<key>Default00</key><array><array/></array>\n<key>PMPPDKeysSupported</key><array>\n";
    for (int i = 0; i < bench::kLargePPDGroups * bench::kLargePPDOptionsPerGroup; ++i) {
      info << "<string>" << bench::LargePPDOptionName(i) << "</string>\n";
    }
    info << "</array>\n</dict>\n</plist>\n";
    info.close();
    std::ofstream(folder.path() / "large.ppd") << bench::GenerateLargePPD("*QRQFeaturesSettings: \"Default00\"\n");
    std::string error;
    bundle = platform::Bundle::load(folder.path() / "Bench.plugin", &error);
  }
  qrk::test::TemporaryFolder folder;
  platform::Bundle* bundle = nullptr;
};

Setup& Shared() {
  static Setup setup;
  return setup;
}

// A panel built as the dialog builds it.
struct Built {
  Built() : host(Shared().folder.path() / "large.ppd", "BenchPrinter"), panel(&host, Shared().bundle) {}
  void Build() {
    (void)panel.supportedPPDOptionKeys();
    window.setBorrowedContentView(panel.panelView());
    (void)panel.restoreValuesAndReturnError(nullptr);
  }
  ~Built() { window.setBorrowedContentView(nullptr); }
  qrk::test::HostFake host;
  PrintFeaturesPDEqrk panel;
  platform::Window window;
};

void BM_FirstBuild(benchmark::State& state) {
  std::size_t controls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto built = std::make_unique<Built>();
    state.ResumeTiming();
    built->Build();
    state.PauseTiming();
    controls = built->panel.ShownPPDKeywords().size();
    built.reset();
    state.ResumeTiming();
  }
  state.counters["options shown"] = static_cast<double>(controls);
}
BENCHMARK(BM_FirstBuild)->Unit(benchmark::kMillisecond);

void BM_FullConflictRefresh(benchmark::State& state) {
  Built built;
  built.Build();
  ppd_file_t* ppd = built.host.ppdFile();
  // Some choices marked, so that conflicts exist.
  for (int i = 0; i < 300; i += 7) {
    ppdMarkOption(ppd, bench::LargePPDOptionName(i).c_str(), bench::LargePPDChoiceName(1 + i % 9).c_str());
  }
  for (auto _ : state) built.panel.UpdateConflictsPanelControlFromPPD(ppd);
  state.counters["cache values"] = static_cast<double>(built.panel.ConstraintCache()->size());
}
BENCHMARK(BM_FullConflictRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
