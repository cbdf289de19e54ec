// The constraint cache against libcups on a large generated PPD: 300
// options of 10 choices in 10 groups, 5000 UIConstraints of all four forms.
// Measured: building the multimap from the PPD, reading it from the cache
// file, refreshing the conflict mark of every choice, and the baseline that
// asks libcups per choice (mark it, ppdConflicts, mark the old choice back).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "LargePPD.h"
#include "PDEClassLibFeatures.h"

namespace {

constexpr int kOptions = bench::kLargePPDGroups * bench::kLargePPDOptionsPerGroup;
constexpr int kChoices = bench::kLargePPDChoices;

std::string OptionName(int option) { return bench::LargePPDOptionName(option); }
std::string ChoiceName(int choice) { return bench::LargePPDChoiceName(choice); }

// The large PPD, naming its cache file.
std::string GeneratePPD(const std::filesystem::path& cache) {
  return bench::GenerateLargePPD("*QRQCDFSetting: \"" + cache.string() + "\"\n");
}

struct Fixture {
  std::filesystem::path folder;
  std::filesystem::path ppdPath;
  std::filesystem::path cachePath;
  ppd_file_t* ppd = nullptr;
  std::vector<std::string> keywords;

  Fixture() {
    folder = std::filesystem::temp_directory_path() / ("constraint_cache_bench." + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ppdPath = folder / "bench.ppd";
    cachePath = folder / "bench.cdf";
    std::ofstream(ppdPath) << GeneratePPD(cachePath);
    ppd = ppdOpenFile(ppdPath.c_str());
    if (!ppd) {
      std::fprintf(stderr, "cannot open the generated PPD\n");
      std::exit(1);
    }
    ppdMarkDefaults(ppd);
    for (int o = 0; o < kOptions; ++o) keywords.push_back(OptionName(o));

    std::vector<const char*> list;
    for (const auto& keyword : keywords) list.push_back(keyword.c_str());
    list.push_back(nullptr);
    const x_PDEConstr sections[] = {{"PrintFeaturePDETiger", list.data()}, {nullptr, nullptr}};
    XppdMultimapFeatures scratch;
    CQuickXPPDFeatures writer(ppd, &scratch, sections, ppdPath.c_str());
    std::ofstream out(cachePath, std::ios::binary);
    out << writer;

    // A realistic marking: a third of the options away from their default.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> choice(1, kChoices - 1);
    for (int o = 0; o < kOptions; o += 3) {
      ppdMarkOption(ppd, keywords[o].c_str(), ChoiceName(choice(random)).c_str());
    }
  }
  ~Fixture() {
    ppdClose(ppd);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

XppdMultimapFeatures Built() {
  XppdMultimapFeatures map;
  CQuickXPPDFeatures worker;
  worker.setKeywords(Shared().keywords);
  worker.SetXppd(Shared().ppd, &map);
  return map;
}

void BM_BuildMultimapFromPPD(benchmark::State& state) {
  std::size_t values = 0;
  for (auto _ : state) {
    XppdMultimapFeatures map = Built();
    values = map.size();
    benchmark::DoNotOptimize(map);
  }
  state.counters["values"] = static_cast<double>(values);
}
BENCHMARK(BM_BuildMultimapFromPPD)->Unit(benchmark::kMillisecond);

void BM_ReadMultimapFromCacheFile(benchmark::State& state) {
  std::size_t values = 0;
  for (auto _ : state) {
    XppdMultimapFeatures map;
    if (GetXPPD(Shared().ppd, &map, kPrintFeaturePDEBaseName, kQWCDFFileKey) != 0) state.SkipWithError("no cache");
    values = map.size();
    benchmark::DoNotOptimize(map);
  }
  state.counters["values"] = static_cast<double>(values);
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(Shared().cachePath));
}
BENCHMARK(BM_ReadMultimapFromCacheFile)->Unit(benchmark::kMillisecond);

// Every choice of every option: conflicted or not, as a menu rebuild asks.
void BM_RefreshAllConflictMarks(benchmark::State& state) {
  const XppdMultimapFeatures map = Built();
  ppd_file_t* ppd = Shared().ppd;
  int conflicted = 0;
  for (auto _ : state) {
    conflicted = 0;
    for (const auto& option : Shared().keywords) {
      for (int c = 0; c < kChoices; ++c) {
        conflicted += IsPPDChoiceConflicted(ppd, &map, option.c_str(), ChoiceName(c).c_str());
      }
    }
    benchmark::DoNotOptimize(conflicted);
  }
  state.counters["conflicted"] = conflicted;
  state.counters["queries"] = kOptions * kChoices;
}
BENCHMARK(BM_RefreshAllConflictMarks)->Unit(benchmark::kMillisecond);

// The same refresh through libcups: mark the choice, count conflicts, mark
// the option's previous choice again. A choice counts as conflicted when it
// raises the number of conflicts of the current marking.
void BM_RefreshAllConflictMarksAskingLibcups(benchmark::State& state) {
  ppd_file_t* ppd = Shared().ppd;
  int conflicted = 0;
  for (auto _ : state) {
    conflicted = 0;
    const int before = ppdConflicts(ppd);
    for (const auto& option : Shared().keywords) {
      const ppd_choice_t* previous = ppdFindMarkedChoice(ppd, option.c_str());
      const std::string previousChoice = previous ? previous->choice : "None";
      for (int c = 0; c < kChoices; ++c) {
        ppdMarkOption(ppd, option.c_str(), ChoiceName(c).c_str());
        conflicted += ppdConflicts(ppd) > before;
        ppdMarkOption(ppd, option.c_str(), previousChoice.c_str());
      }
    }
    benchmark::DoNotOptimize(conflicted);
  }
  state.counters["conflicted"] = conflicted;
  state.counters["queries"] = kOptions * kChoices;
}
BENCHMARK(BM_RefreshAllConflictMarksAskingLibcups)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
