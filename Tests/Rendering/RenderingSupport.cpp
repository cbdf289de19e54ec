/*
 * Builds test jobs with the system's tools, runs them through cupsfilter with a private
 * configuration whose filter folder links the built jobfilter, cuts the printer's data down to its
 * PostScript, and renders that back into RGB pages. Callers go MakeJob (and MakeMarkImage), then
 * PrintThroughChain, then PostScriptOf, then Render or KeepPicture; the steps that run a tool
 * answer an empty path or string when it fails. All files live in the caller's folder: the filter
 * configuration is made on the first chain run and reused, while the pages and pictures folders
 * and the render inputs are replaced on every call.
 */
#include "RenderingSupport.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "TestSupport.h"

namespace fs = std::filesystem;
using qrk::test::ReadFile;
using qrk::test::RunProgram;
using qrk::test::WriteFile;

namespace rendering {

namespace {

// Runs a command with its standard error joined to its output.
qrk::test::ProcessResult RunJoined(std::vector<std::string> argv) {
  // "sh" becomes $0, so "$@" is exactly the command's own arguments; exec gives back the command's
  // own exit status, and the interpreter's error messages land in the output the tests read.
  argv.insert(argv.begin(), {"/bin/sh", "-c", "exec \"$@\" 2>&1", "sh"});
  return RunProgram(argv);
}

// Runs a command, dropping what it says on standard error.
qrk::test::ProcessResult RunQuiet(std::vector<std::string> argv) {
  // Standard error is dropped so the output holds only the command's data, which for cupsfilter is
  // the printer's data the tests parse.
  argv.insert(argv.begin(), {"/bin/sh", "-c", "exec \"$@\" 2>/dev/null", "sh"});
  return RunProgram(argv);
}

// Black content on every page: a line of text and a filled square.
std::string PageContent(int page) {
  // The square spans 72 to 212 points on both axes, so its centre is at (142, 142), the figure the
  // layout test finds pages by.
  return "/Helvetica findfont 28 scalefont setfont 72 700 moveto (Page " + std::to_string(page) +
         ") show\n0 setgray 72 72 140 140 rectfill\n";
}

std::string ApplicationJob(int pages) {
  std::string job = "%!PS-Adobe-3.0\n%%Pages: " + std::to_string(pages) +
                    "\n%%EndComments\n%%BeginProlog\n/F { findfont exch scalefont setfont } bind def\n%%EndProlog\n"
                    "%%BeginSetup\n%%EndSetup\n";
  for (int page = 1; page <= pages; ++page) {
    // The page's own save and restore keep its drawing state from reaching the next page.
    job += "%%Page: " + std::to_string(page) + " " + std::to_string(page) + "\nsave\n" + PageContent(page) +
           "restore showpage\n";
  }
  return job + "%%EOF\n";
}

// Page procedures as the filter's own drawing lines expect them: "bp" and
// "ep" lines, and the page's save object in "pgsave" (or none at all, with
// "endp" lines, for the job that leaves the names undefined).
std::string PageProceduresJob(int pages, bool withSaves) {
  std::string job = "%!PS-Adobe-3.0\n%%Pages: " + std::to_string(pages) + "\n%%EndComments\n%%BeginProlog\n";
  // "store" needs pgsave already defined, so it is defined as 0 before bp can run on the first
  // page.
  job += withSaves ? "/pgsave 0 def\n/bp { /pgsave save store } bind def\n/ep { pgsave restore showpage } bind def\n"
                   : "/bp { gsave } bind def\n/endp { grestore showpage } bind def\n";
  job += "%%EndProlog\n%%BeginSetup\n%%EndSetup\n";
  for (int page = 1; page <= pages; ++page) {
    job += "%%Page: " + std::to_string(page) + " " + std::to_string(page) + "\n%%BeginPageSetup\n%%EndPageSetup\nbp\n" +
           PageContent(page) + (withSaves ? "ep\n" : "endp\n");
  }
  return job + "%%Trailer\n%%EOF\n";
}

}  // namespace

const char* JobKindName(JobKind kind) {
  switch (kind) {
    case JobKind::kPdf:
      return "pdf";
    case JobKind::kText:
      return "text";
    case JobKind::kPng:
      return "png";
    case JobKind::kApplication:
      return "application";
    case JobKind::kPageProcedures:
      return "pageprocedures";
    case JobKind::kPageProceduresWithoutSaves:
      return "pageproceduresnosaves";
  }
  // Reached only for a value outside the listed enumerators.
  return "unknown";
}

fs::path MakeMarkImage(const fs::path& folder) {
  const fs::path image = folder / "mark.png";
  const int status = qrk::test::RunProgram({"gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=png16m", "-r72",
                                            "-o", image.string(), "-c",
                                            "<< /PageSize [60 40] >> setpagedevice 0 0.8 0 setrgbcolor 0 0 60 40 "
                                            "rectfill showpage"})
                         .status;
  // An empty path tells the caller Ghostscript failed.
  return status == 0 ? image : fs::path();
}

fs::path MakeJob(const fs::path& folder, JobKind kind, int pages) {
  switch (kind) {
    case JobKind::kPdf: {
      WriteFile(folder / "source.ps", ApplicationJob(pages));
      const fs::path pdf = folder / "job.pdf";
      // Letter pages whatever the machine's default paper, as the sheet.
      if (RunQuiet({"ps2pdf", "-sPAPERSIZE=letter", (folder / "source.ps").string(), pdf.string()}).status != 0) {
        return {};
      }
      return pdf;
    }
    case JobKind::kText: {
      std::string text;
      for (int page = 1; page <= pages; ++page) {
        // A form feed starts each page after the first, so no blank leading page; the 20 rows of
        // "#" give each page dark content.
        text += (page > 1 ? "\f" : "") + std::string("Text page ") + std::to_string(page) + "\n";
        for (int line = 0; line < 20; ++line) text += "########################################\n";
      }
      WriteFile(folder / "job.txt", text);
      return folder / "job.txt";
    }
    case JobKind::kPng: {
      const fs::path png = folder / "job.png";
      if (RunQuiet({"gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=png16m", "-r72", "-o", png.string(), "-c",
                    "<< /PageSize [300 200] >> setpagedevice 0 setgray 20 20 260 160 rectfill showpage"})
              .status != 0) {
        return {};
      }
      return png;
    }
    case JobKind::kApplication:
      WriteFile(folder / "job.ps", ApplicationJob(pages));
      return folder / "job.ps";
    case JobKind::kPageProcedures:
    case JobKind::kPageProceduresWithoutSaves:
      WriteFile(folder / "job.ps", PageProceduresJob(pages, kind == JobKind::kPageProcedures));
      return folder / "job.ps";
  }
  return {};
}

std::string PrintThroughChain(const fs::path& folder, const fs::path& job, int numberUp,
                              const std::vector<std::string>& options) {
  // cupsfilter's private configuration: the system's filters, and ours.
  const fs::path serverBin = folder / "serverbin";
  // Made only on the first call in this folder; later calls reuse the links and configuration
  // file.
  if (!fs::exists(serverBin / "filter")) {
    fs::create_directories(serverBin / "filter");
    // The installed driver's filters are left out: ours are the built ones.
    for (const auto& entry : fs::directory_iterator("/usr/lib/cups/filter")) {
      const auto name = entry.path().filename();
      // Skipped so the links to the built filters below do not collide with installed ones of the
      // same name.
      if (name == "jobfilter" || name == "jobfilter-image") continue;
      fs::create_symlink(entry.path(), serverBin / "filter" / name);
    }
    fs::create_symlink(JOBFILTER_PATH, serverBin / "filter" / "jobfilter");
    fs::create_symlink(JOBFILTER_IMAGE_PATH, serverBin / "filter" / "jobfilter-image");
    WriteFile(folder / "cups-files.conf", "ServerBin " + serverBin.string() + "\nDataDir /usr/share/cups\n");
  }
  // "-e" lets cupsfilter use the PPD's filters and "-m printer/foo" asks for the printer's final
  // data, so the whole chain through jobfilter runs.
  std::vector<std::string> argv = {
      "cupsfilter", "-c", (folder / "cups-files.conf").string(),  "-p", DEMO_PPD_PATH, "-m", "printer/foo",
      "-e",         "-o", "number-up=" + std::to_string(numberUp)};
  for (const std::string& option : options) {
    argv.push_back("-o");
    argv.push_back(option);
  }
  argv.push_back(job.string());
  const auto run = RunQuiet(argv);
  // A failed chain gives an empty string, which PostScriptOf turns into an empty PostScript the
  // tests assert on.
  return run.status == 0 ? run.output : std::string();
}

std::string PostScriptOf(const std::string& printerData) {
  // Everything before the first "%!PS", such as a PJL header, is dropped.
  const size_t start = printerData.find("%!PS");
  if (start == std::string::npos) return {};
  std::string postScript = printerData.substr(start);
  // Only one end-of-job byte, and only when it is the very last byte, is removed.
  if (!postScript.empty() && postScript.back() == '\x04') postScript.pop_back();
  return postScript;
}

namespace {

// A binary PPM (P6), with the comment lines some writers add to the header.
bool ReadPpm(const std::string& bytes, Page& page) {
  std::istringstream in(bytes);
  std::string magic;
  in >> magic;
  if (magic != "P6") return false;
  int values[3];
  // Reads width, height and maximum value in turn, skipping any "#" comment lines before each; the
  // maximum value is read but not used.
  for (int& value : values) {
    in >> std::ws;
    while (in.peek() == '#') {
      std::string comment;
      std::getline(in, comment);
      in >> std::ws;
    }
    in >> value;
  }
  // Skips the single whitespace byte that separates the header from the binary pixels.
  in.get();
  page.width = values[0];
  page.height = values[1];
  // At 60 dpi a Letter page is 510 x 660 pixels, so 510 * 660 * 3 = 1,009,800 bytes are expected.
  page.rgb.resize(static_cast<size_t>(page.width) * page.height * 3);
  in.read(reinterpret_cast<char*>(page.rgb.data()), static_cast<std::streamsize>(page.rgb.size()));
  // A truncated file answers false and the page is not kept.
  return in.gcount() == static_cast<std::streamsize>(page.rgb.size());
}

}  // namespace

Rendering Render(const fs::path& folder, const std::string& postScript, int resolution, const std::string& prefix) {
  Rendering rendering;
  const fs::path pages = folder / "pages";
  // Removes the previous render's pages so a shorter job does not leave stale ones behind.
  fs::remove_all(pages);
  fs::create_directories(pages);
  WriteFile(folder / "render.ps", prefix + postScript);
  const auto run =
      RunJoined({"gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=ppmraw", "-r" + std::to_string(resolution),
                 "-o", (pages / "page-%03d.ppm").string(), (folder / "render.ps").string()});
  rendering.status = run.status;
  rendering.messages = run.output;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(pages)) files.push_back(entry.path());
  // Directory iteration order is unspecified; sorting puts the pages back in sheet order.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    Page page;
    // Pages that fail to parse are dropped, which the tests notice through the page count.
    if (ReadPpm(ReadFile(file), page)) rendering.pages.push_back(std::move(page));
  }
  return rendering;
}

void KeepPicture(const fs::path& folder, const std::string& postScript, const std::string& name) {
  // Every page is rendered: the interpreter's page selection runs in the
  // page device's end-of-page procedure and would hide the watermark.
  const fs::path pictures = folder / "pictures";
  fs::remove_all(pictures);
  fs::create_directories(pictures);
  fs::create_directories(RENDERING_PICTURES_DIR);
  WriteFile(folder / "picture.ps", postScript);
  if (RunQuiet({"gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=png16m", "-r40", "-o",
                (pictures / "page-%03d.png").string(), (folder / "picture.ps").string()})
          .status == 0) {
    // Only the first page is copied, and nothing is kept (nor reported) when Ghostscript fails.
    fs::copy_file(pictures / "page-001.png", fs::path(RENDERING_PICTURES_DIR) / (name + ".png"),
                  fs::copy_options::overwrite_existing);
  }
}

}  // namespace rendering
