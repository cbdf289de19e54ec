// Generating the benchmarks' large PPD.
#include "LargePPD.h"

#include <random>

namespace bench {

// Builds the benchmarks' PPD text: a header, the caller's extra lines, then groups of PickOne
// options that each default to None, and last the UIConstraints drawn from a fixed-seed generator.
// The name helpers are shared so that benchmarks can address options and choices by index.
std::string LargePPDOptionName(int option) { return "Opt" + std::to_string(option); }
// Choice 0 is "None", which every option starts at; the rest run C1 to C9.
std::string LargePPDChoiceName(int choice) { return choice == 0 ? "None" : "C" + std::to_string(choice); }

std::string GenerateLargePPD(const std::string& extraLines) {
  std::string ppd =
      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
      "*ModelName: \"Bench Printer\"\n*NickName: \"Bench Printer\"\n*% Last Edit Date: 2024/03/01\n" +
      extraLines;
  for (int g = 0; g < kLargePPDGroups; ++g) {
    ppd += "*OpenGroup: G" + std::to_string(g) + "/Group " + std::to_string(g) + "\n";
    for (int o = 0; o < kLargePPDOptionsPerGroup; ++o) {
      const std::string name = LargePPDOptionName(g * kLargePPDOptionsPerGroup + o);
      ppd += "*OpenUI *" + name + "/" + name + ": PickOne\n*Default" + name + ": None\n";
      for (int c = 0; c < kLargePPDChoices; ++c) {
        ppd += "*" + name + " " + LargePPDChoiceName(c) + "/Choice " + std::to_string(c) + ": \"\"\n";
      }
      ppd += "*CloseUI: *" + name + "\n";
    }
    ppd += "*CloseGroup: G" + std::to_string(g) + "\n";
  }
  // A fixed seed, so every run generates the same constraints.
  std::mt19937 random(20240301);
  const int options = kLargePPDGroups * kLargePPDOptionsPerGroup;
  std::uniform_int_distribution<int> option(0, options - 1), choice(1, kLargePPDChoices - 1), form(0, 3);
  for (int i = 0; i < kLargePPDConstraints; ++i) {
    const int a = option(random);
    int b = option(random);
    // An option never constrains itself: b moves to the next option, wrapping, so a = 299 gives b
    // = 0.
    if (b == a) b = (a + 1) % options;
    const int f = form(random);
    // Bit 0 of f adds a choice to the first option and bit 1 to the second, so f = 0 gives "*Opt3
    // *Opt7" and f = 3 names both choices. Choices come from 1 up, never None.
    ppd += "*UIConstraints: *" + LargePPDOptionName(a) + (f & 1 ? " " + LargePPDChoiceName(choice(random)) : "") +
           " *" + LargePPDOptionName(b) + (f & 2 ? " " + LargePPDChoiceName(choice(random)) : "") + "\n";
  }
  return ppd;
}

}  // namespace bench
