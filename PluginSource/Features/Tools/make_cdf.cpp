// Writes the constraint cache file of a PPD for the Features panel: both
// sections ("PrintFeaturePDEPanther" and "PrintFeaturePDETiger") with the
// constraints of the panel's keys in the PPD's product mode, then the PPD's
// edit stamp.
//   make-cdf PPD OUTPUT
#include <cups/ppd.h>

#include <fstream>
#include <iostream>
#include <string>

#include "FeaturesKeywords.h"
#include "PDEClassLibFeatures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make-cdf PPD OUTPUT\n";
    return 2;
  }
  ppd_file_t* ppd = ppdOpenFile(argv[1]);
  if (!ppd) {
    std::cerr << "make-cdf: cannot read " << argv[1] << "\n";
    return 1;
  }
  const ppd_attr_t* mode = ppdFindAttr(ppd, features::kQWProductType, nullptr);
  features::KeywordList keys = mode ? features::KeysOfProductMode(mode->value) : nullptr;
  if (!keys) {
    std::cerr << "make-cdf: " << argv[1] << " names no product mode with keys\n";
    ppdClose(ppd);
    return 1;
  }
  const x_PDEConstr sections[] = {{"PrintFeaturePDEPanther", keys}, {"PrintFeaturePDETiger", keys}, {nullptr, nullptr}};
  XppdMultimapFeatures multimap;
  CQuickXPPDFeatures writer(ppd, &multimap, sections, argv[1]);
  const std::string temporary = std::string(argv[2]) + ".tmp";
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out << writer;
  out.close();
  ppdClose(ppd);
  if (!out || std::rename(temporary.c_str(), argv[2]) != 0) {
    std::cerr << "make-cdf: cannot write " << argv[2] << "\n";
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}
