// The scheduler's page accounting: one "PAGE: sheet copies" line on
// standard error for every sheet the filter passes on. The filters before
// this one leave the counting to the last filter of the chain, which this
// one is.
//
// The sheets are those the print chain's PostScript converter marks with a
// "%%Page:" comment (pages of embedded documents, between
// "%%BeginDocument" and "%%EndDocument", are not sheets of their own). The
// copies per sheet are those the converter asks the printer to make
// ("%RBINumCopies:" in the job's header comments, 1 when absent); copies
// the converter writes out itself (collated copies) are sheets of their
// own.
#pragma once

#include <cstdio>
#include <string_view>

class PageAccounting {
 public:
  explicit PageAccounting(std::FILE* messages) : messages_(messages) {}

  // Called with every whole line of the job that begins with "%".
  void Comment(std::string_view line);

  int Sheets() const { return sheets_; }
  int Copies() const { return copies_; }

 private:
  std::FILE* messages_;
  int sheets_ = 0;
  int copies_ = 1;
  bool copiesKnown_ = false;
  int documentDepth_ = 0;
};
