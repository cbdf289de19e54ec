// jobgen: writes large synthetic DSC PostScript jobs for the filter's
// throughput benchmark.
//
// Usage: jobgen KIND MEGABYTES > job.ps
//   short     pages of short text lines between "bp" and "ep" lines
//   crlf      the same with CR LF line ends
//   long      pages whose lines carry 20 to 100 KB of hexadecimal or
//             binary-like data
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

void Put(std::string& out, const std::string& line, const char* end) {
  out += line;
  out += end;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: jobgen short|crlf|long MEGABYTES\n");
    return 2;
  }
  const std::string kind = argv[1];
  const long long target = std::atoll(argv[2]) * 1000 * 1000;
  const char* end = kind == "crlf" ? "\r\n" : "\n";
  std::mt19937 random(42);
  static const char kHex[] = "0123456789ABCDEF";

  std::string out;
  Put(out, "%!PS-Adobe-3.0", end);
  Put(out, "%%BeginProlog", end);
  Put(out, "/bp { gsave } bind def /ep { grestore showpage } bind def", end);
  Put(out, "%%EndProlog", end);
  Put(out, "%%BeginSetup", end);
  Put(out, "%%EndSetup", end);
  long long written = 0;
  for (int page = 1; written < target; ++page) {
    Put(out, "%%Page: " + std::to_string(page) + " " + std::to_string(page), end);
    Put(out, "%%BeginPageSetup", end);
    Put(out, "%%EndPageSetup", end);
    Put(out, "bp", end);
    if (kind == "long") {
      for (int i = 0; i < 4; ++i) {
        const size_t length = 20000 + random() % 80000;
        std::string data(length, '0');
        if (i % 2 == 0) {
          for (char& c : data) c = kHex[random() & 15];
        } else {
          for (char& c : data) {
            c = static_cast<char>(random());
            if (c == '\n' || c == '\r') c = ' ';
          }
        }
        Put(out, data, end);
      }
    } else {
      for (int line = 0; line < 50; ++line) {
        Put(out,
            "72 " + std::to_string(720 - line * 13) + " moveto (Line " + std::to_string(line) + " of page " +
                std::to_string(page) + " in the benchmark job) show",
            end);
      }
    }
    Put(out, "ep", end);
    if (out.size() > (1u << 20)) {
      written += static_cast<long long>(std::fwrite(out.data(), 1, out.size(), stdout));
      out.clear();
    }
  }
  Put(out, "%%EOF", end);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
