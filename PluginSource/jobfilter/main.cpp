// jobfilter: the CUPS filter that puts the PJL job header in front of a
// PostScript job and inserts the finishing and watermark PostScript.
#include "FilterFrame.h"

int main(int argc, char** argv) { return FilterMain(argc, argv); }
