// The constraint cache against libcups on a large generated PPD: 300
// options of 10 choices in 10 groups, the 5000 UIConstraints of all four
// forms of the benchmarks' large PPD, each also listed the other way round
// (as PPD files list them). Measured: building the multimap from the PPD,
// reading it from the cache file, refreshing the conflict mark of every
// choice, and the same refresh asking libcups per choice.
//
// Both refreshes ask one question: "is this choice in conflict with the
// current marking of the other options?". The multimap answers it from one
// side only: an entry "*A a *B b" makes B's choice b conflicted while A's a
// is marked, never the reverse. libcups treats a constraint from both sides.
// With every constraint listed both ways the two agree choice for choice,
// which the "disagree" counter checks.
//
// Earlier this benchmark used the constraints one way only and counted, for
// libcups, the choices whose marking raises ppdConflicts(). That asks
// something else, and counted 1912 choices against the cache's 2062: the
// choice already marked never raises the count (71 choices the cache calls
// conflicted); a choice that trades its option's conflicts for as many new
// ones does not raise it either (396); and a choice that forbids a marked
// choice of another option, which the cache never records, raises it (317).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "LargePPD.h"
#include "PDEClassLibFeatures.h"
#include "TestSupport.h"

namespace {

constexpr int kOptions = bench::kLargePPDGroups * bench::kLargePPDOptionsPerGroup;
constexpr int kChoices = bench::kLargePPDChoices;

std::string OptionName(int option) { return bench::LargePPDOptionName(option); }
std::string ChoiceName(int choice) { return bench::LargePPDChoiceName(choice); }

// The large PPD, naming its cache file, with every UIConstraints line also
// the other way round: "*A a *B b" gains "*B b *A a".
std::string GeneratePPD(const std::filesystem::path& cache) {
  const std::string ppd = bench::GenerateLargePPD("*QRQCDFSetting: \"" + cache.string() + "\"\n");
  const std::string prefix = "*UIConstraints: ";
  std::string reversed;
  std::istringstream lines(ppd);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) != 0) continue;
    const std::size_t second = line.find(" *", prefix.size());
    reversed += prefix + line.substr(second + 1) + " " + line.substr(prefix.size(), second - prefix.size()) + "\n";
  }
  return ppd + reversed;
}

struct Fixture {
  qrk::test::TemporaryFolder folder;
  std::filesystem::path ppdPath;
  std::filesystem::path cachePath;
  ppd_file_t* ppd = nullptr;
  std::vector<std::string> keywords;

  Fixture() {
    ppdPath = folder.path() / "bench.ppd";
    cachePath = folder.path() / "bench.cdf";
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
  ~Fixture() { ppdClose(ppd); }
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

// Whether libcups finds the option in an active constraint once the choice
// is marked; the option's previous choice is marked again afterwards.
bool ConflictedAskingLibcups(ppd_file_t* ppd, const std::string& option, const std::string& choice) {
  const ppd_choice_t* previous = ppdFindMarkedChoice(ppd, option.c_str());
  const std::string previousChoice = previous ? previous->choice : "None";
  ppdMarkOption(ppd, option.c_str(), choice.c_str());
  ppdConflicts(ppd);  // sets the conflicted flag of every option in an active constraint
  const bool conflicted = ppdFindOption(ppd, option.c_str())->conflicted != 0;
  ppdMarkOption(ppd, option.c_str(), previousChoice.c_str());
  return conflicted;
}

// The same refresh through libcups, one choice at a time.
void BM_RefreshAllConflictMarksAskingLibcups(benchmark::State& state) {
  ppd_file_t* ppd = Shared().ppd;
  int conflicted = 0;
  for (auto _ : state) {
    conflicted = 0;
    for (const auto& option : Shared().keywords) {
      for (int c = 0; c < kChoices; ++c) conflicted += ConflictedAskingLibcups(ppd, option, ChoiceName(c));
    }
    benchmark::DoNotOptimize(conflicted);
  }
  // Outside the measurement: both methods must give every choice the same answer.
  const XppdMultimapFeatures map = Built();
  int disagree = 0;
  for (const auto& option : Shared().keywords) {
    for (int c = 0; c < kChoices; ++c) {
      const std::string choice = ChoiceName(c);
      disagree += IsPPDChoiceConflicted(ppd, &map, option.c_str(), choice.c_str()) !=
                  ConflictedAskingLibcups(ppd, option, choice);
    }
  }
  state.counters["conflicted"] = conflicted;
  state.counters["disagree"] = disagree;
  state.counters["queries"] = kOptions * kChoices;
}
BENCHMARK(BM_RefreshAllConflictMarksAskingLibcups)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext(
      "question",
      "is the choice in conflict with the marked choices of other options; the cache reads a "
      "constraint from its second option only, libcups from both, so every constraint is listed "
      "both ways");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
