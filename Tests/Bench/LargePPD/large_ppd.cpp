// Writes the benchmarks' large PPD to standard output; each argument is an
// extra attribute line ("*QRQFeaturesSettings: True").
#include <iostream>

#include "LargePPD.h"

int main(int argc, char** argv) {
  std::string extra;
  for (int i = 1; i < argc; ++i) extra += std::string(argv[i]) + "\n";
  std::cout << bench::GenerateLargePPD(extra);
  return std::cout ? 0 : 1;
}
