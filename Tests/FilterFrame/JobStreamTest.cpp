/*
 * Checks CopyPostScript, which copies a job from a descriptor into an OutputSink block by block
 * and calls back at fixed trigger lines, against Reference, a plain byte-by-byte model of the same
 * line rules. Scan puts the input in an in-memory file, runs CopyPostScript with a chosen block
 * size and has the callback write a <code:page> marker into the same sink. The markers therefore
 * land in the captured text in order with the copied bytes. Fixed cases cover trigger lines,
 * terminators, unterminated and over-long lines. The random test compares scanner and reference
 * over many jobs and block sizes, including sizes around the 8064-byte line cap.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <random>
#include <string>
#include <string_view>

#include "JobStream.h"
#include "OutputSink.h"

namespace {

std::string Marker(int code, int page) { return "<" + std::to_string(code) + ":" + std::to_string(page) + ">"; }

// The line rules, one byte at a time, written out plainly as the reference
// the block scanner must match.
std::string Reference(std::string_view input) {
  // One line rule: when before is set the marker goes ahead of the line, otherwise it follows the
  // line's terminator.
  struct Trigger {
    std::string_view line;
    int code;
    bool before;
  };
  // Lines are compared whole and byte for byte, so "%%EndSetup " with a trailing blank or "EP"
  // never matches.
  static constexpr Trigger triggers[] = {{"%%BeginProlog", 13, false},
                                         {"%%EndProlog", 14, true},
                                         {"%%EndSetup", 16, true},
                                         {"userdict/setpagedevice{pop}bind put", 21, true},
                                         {"bp", 23, false},
                                         {"%%EndPageSetup", 24, false},
                                         {"ep", 27, true},
                                         {"endp", 28, true}};
  std::string out, line;
  // Raised before the marker of an ep or endp line, so the first ep reports page 1, while a bp
  // before any ep reports page 0.
  int page = 0;
  for (char byte : input) {
    // Each CR and each LF ends a line by itself: "ep\r\n" ends "ep" at the CR, then ends an empty
    // line, which matches nothing, at the LF.
    if (byte != '\n' && byte != '\r') {
      line += byte;
      // At 8065 bytes the line is written out and restarted, so what follows is judged as a new
      // line: 8065 'y' bytes then "ep\n" still marks the ep.
      if (line.size() > 8064) {
        out += line;
        line.clear();
      }
      continue;
    }
    const Trigger* hit = nullptr;
    for (const Trigger& t : triggers) {
      if (t.line == line) hit = &t;
    }
    if (hit != nullptr && (hit->code == 27 || hit->code == 28)) ++page;
    // Output order is before-marker, line, terminator, after-marker: "bp\n" gives "bp\n<23:0>",
    // and a first "ep\n" gives "<27:1>ep\n".
    if (hit != nullptr && hit->before) out += Marker(hit->code, page);
    out += line;
    out += byte;
    if (hit != nullptr && !hit->before) out += Marker(hit->code, page);
    line.clear();
  }
  // A last line without a terminator is copied without a trigger check, and the closing 0x04
  // follows.
  return out + line + '\x04';
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
// void; the seek puts the reader back at the first byte.
int MemoryFile(std::string_view data) {
  const int fd = memfd_create("job", 0);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, data.data(), data.size()), static_cast<ssize_t>(data.size()));
  lseek(fd, 0, SEEK_SET);
  return fd;
}

std::string Scan(std::string_view input, size_t blockSize) {
  const int fd = MemoryFile(input);
  std::string captured;
  {
    OutputSink sink(-1);
    sink.CaptureInto(&captured);
    // The callback writes its marker through the same sink as the copied bytes, so the capture
    // shows where in the stream each call came.
    const bool ok = CopyPostScript(
        fd, sink, [&](int code, int page) { sink.Write(Marker(code, page)); }, blockSize);
    EXPECT_TRUE(ok);
    // Flushed inside the block, so everything written is in captured before it is returned.
    sink.Flush();
  }
  close(fd);
  return captured;
}

TEST(JobStream, InsertsAtTriggerLines) {
  const std::string job =
      "%!PS\n%%BeginProlog\n%%EndProlog\n%%EndSetup\nuserdict/setpagedevice{pop}bind put\n"
      "bp\n%%EndPageSetup\nep\nendp\nbp\nep\n";
  EXPECT_EQ(Scan(job, 65536),
            "%!PS\n%%BeginProlog\n<13:0>"
            "<14:0>%%EndProlog\n<16:0>%%EndSetup\n"
            "<21:0>userdict/setpagedevice{pop}bind put\nbp\n<23:0>%%EndPageSetup\n<24:0>"
            "<27:1>ep\n<28:2>endp\nbp\n<23:2><27:3>ep\n\x04");
}

TEST(JobStream, LineRules) {
  struct Case {
    std::string name;
    std::string input;
    std::string expected;
  } cases[] = {
      {"empty input", "", "\x04"},
      {"trailing blank", "%%EndSetup \n", "%%EndSetup \n\x04"},
      {"other case", "EP\n", "EP\n\x04"},
      {"CR LF", "ep\r\n", "<27:1>ep\r\n\x04"},
      {"CR alone", "bp\rep\r", "bp\r<23:0><27:1>ep\r\x04"},
      {"last line unterminated", "x\nep", "x\nep\x04"},
      {"NUL bytes", std::string("a\0b\nep\n", 7), std::string("a\0b\n<27:1>ep\n\x04", 14)},
  };
  // Block size 7 splits most lines, and some CR LF pairs, across blocks; the NUL case gives string
  // lengths because a literal would end at the NUL.
  for (const Case& c : cases) EXPECT_EQ(Scan(c.input, 7), c.expected) << c.name;
}

TEST(JobStream, LongLinesPassInPieces) {
  const std::string longLine(10000, 'x');
  EXPECT_EQ(Scan(longLine, 65536), longLine + "\x04");
  // After a piece of 8065 bytes the rest is a line of its own and may match.
  const std::string job = std::string(8065, 'y') + "ep\n";
  // With 4096-byte blocks the 8065-byte cut falls inside the second block.
  EXPECT_EQ(Scan(job, 4096), std::string(8065, 'y') + "<27:1>ep\n\x04");
  const std::string exact = std::string(8065, 'z') + "\n";
  EXPECT_EQ(Scan(exact, 100), exact + "\x04");
}

TEST(JobStream, MatchesTheByteReferenceOnRandomJobs) {
  std::mt19937 random(20261215);
  const std::string pieces[] = {"bp",
                                "ep",
                                "endp",
                                "%%EndSetup",
                                "%%EndProlog",
                                "%%BeginProlog",
                                "%%EndPageSetup",
                                "userdict/setpagedevice{pop}bind put",
                                "ep ",
                                " ep",
                                "e",
                                "p",
                                "%%",
                                "\r",
                                "\n",
                                "\r\n",
                                "\n\r",
                                std::string(1, '\0')};
  // Sizes just below, at and above the 8065-byte cut, and size 1, which gives a block per byte.
  const size_t blockSizes[] = {1, 2, 3, 5, 13, 64, 1000, 4096, 8064, 8065, 8066, 65536};
  for (int round = 0; round < 300; ++round) {
    std::string job;
    const int parts = static_cast<int>(random() % 200);
    for (int i = 0; i < parts; ++i) {
      switch (random() % 4) {
        case 0:
        case 1:
          job += pieces[random() % std::size(pieces)];
          break;
        case 2:
          job += "\n";
          break;
        default: {
          // A run without terminators, sometimes longer than a piece.
          const size_t length = random() % 9 == 0 ? 7000 + random() % 12000 : random() % 40;
          for (size_t k = 0; k < length; ++k) {
            char byte = static_cast<char>(random() % 256);
            // A CR or LF would end the run, so they become 'q'.
            if (byte == '\n' || byte == '\r') byte = 'q';
            job += byte;
          }
        }
      }
    }
    const size_t blockSize = blockSizes[random() % std::size(blockSizes)];
    // ASSERT stops at the first mismatch, naming the round and block size, which the fixed seed
    // lets one repeat.
    ASSERT_EQ(Scan(job, blockSize), Reference(job)) << "round " << round << " block " << blockSize;
  }
}

}  // namespace
