// Jobs made with the system's own tools, sent through CUPS's filter chain
// for the demo printer (which ends in the built jobfilter), and rendered by
// a PostScript interpreter into pages whose pixels the tests look at.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rendering {

// A rendered page: RGB pixels, row by row from the top.
struct Page {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// The kinds of job a Linux user sends, and the job with the page
// procedures the filter's own drawing lines are made for.
enum class JobKind { kPdf, kText, kPng, kApplication, kPageProcedures, kPageProceduresWithoutSaves };
const char* JobKindName(JobKind kind);

// Writes the job of that kind into `folder` (made by ps2pdf or the
// interpreter where the kind needs it), with `pages` pages of black content,
// and answers its path; empty when a tool failed.
std::filesystem::path MakeJob(const std::filesystem::path& folder, JobKind kind, int pages);

// A 60 x 40 pt green PNG to use as an image watermark, in `folder`; empty
// when Ghostscript could not make it.
std::filesystem::path MakeMarkImage(const std::filesystem::path& folder);

// Runs the job through `cupsfilter` with the demo printer's PPD and a filter
// folder whose jobfilter is the built one: the printer's data, or empty when
// the chain failed.
std::string PrintThroughChain(const std::filesystem::path& folder, const std::filesystem::path& job, int numberUp,
                              const std::vector<std::string>& options);

// The PostScript of the printer's data: the PJL header and the end-of-job
// byte taken away.
std::string PostScriptOf(const std::string& printerData);

struct Rendering {
  int status = -1;
  std::string messages;  // what the interpreter printed
  std::vector<Page> pages;
};
// Renders PostScript at `resolution` dots per inch; `prefix` goes first.
Rendering Render(const std::filesystem::path& folder, const std::string& postScript, int resolution,
                 const std::string& prefix = {});

// Keeps a picture of the first page (PNG) as test output.
void KeepPicture(const std::filesystem::path& folder, const std::string& postScript, const std::string& name);

}  // namespace rendering
