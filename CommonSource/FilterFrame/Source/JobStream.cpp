// Copying the job's PostScript and calling the insertion points on the way.
#include "JobStream.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

struct Trigger {
  std::string_view line;
  int code;
  bool before;  // inserted before the line (else after it)
};

constexpr Trigger kTriggers[] = {
    {"%%BeginProlog", kBeginProlog, false},
    {"%%EndProlog", kEndProlog, true},
    {"%%EndSetup", kEndSetup, true},
    {"userdict/setpagedevice{pop}bind put", kSetPageDevice, true},
    {"bp", kBeginPage, false},
    {"%%EndPageSetup", kEndPageSetup, false},
    {"ep", kEndPage, true},
    {"endp", kEndPageLong, true},
};
constexpr size_t kLongestTrigger = 35;

bool InsertsBefore(int code) {
  for (const Trigger& trigger : kTriggers) {
    if (trigger.code == code) return trigger.before;
  }
  return false;
}

// Position of the next `byte` at or after `from`, remembered until the scan
// passes it, so that a job without CR is not searched for one at every line.
class NextByte {
 public:
  explicit NextByte(char byte) : byte_(byte) {}
  void Forget() { known_ = false; }
  size_t Find(const char* buffer, size_t from, size_t end) {
    if (!known_ || position_ < from) {
      const void* found = std::memchr(buffer + from, byte_, end - from);
      position_ = found != nullptr ? static_cast<size_t>(static_cast<const char*>(found) - buffer) : end;
      known_ = true;
    }
    return position_;
  }

 private:
  char byte_;
  bool known_ = false;
  size_t position_ = 0;
};

ssize_t ReadSome(int fd, char* into, size_t size) {
  while (true) {
    const ssize_t got = ::read(fd, into, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

}  // namespace

int TriggerCode(const char* line, size_t length) {
  if (length > kLongestTrigger) return 0;
  const std::string_view text(line, length);
  for (const Trigger& trigger : kTriggers) {
    if (trigger.line == text) return trigger.code;
  }
  return 0;
}

bool CopyPostScript(int fd, OutputSink& out, const InjectionFunc& inject, size_t blockSize,
                    const CommentFunc& comment) {
  if (blockSize == 0) blockSize = 1;
  // Room for one block behind an unfinished line carried over from the last.
  // Left uninitialised: a small job touches only the pages it fills.
  const std::unique_ptr<char[]> storage(new char[blockSize + kLongLinePiece]);
  char* buffer = storage.get();
  size_t filled = 0;
  int pageCounter = 0;
  NextByte nextLF('\n');
  NextByte nextCR('\r');

  while (true) {
    const ssize_t got = ReadSome(fd, buffer + filled, blockSize);
    if (got < 0) return false;
    filled += static_cast<size_t>(got);
    nextLF.Forget();
    nextCR.Forget();

    size_t line = 0;     // start of the line being scanned
    size_t written = 0;  // bytes before this are already written
    while (true) {
      const size_t pieceEnd = std::min(filled, line + kLongLinePiece);
      const size_t terminator = std::min(nextLF.Find(buffer, line, filled), nextCR.Find(buffer, line, filled));
      if (terminator < pieceEnd) {
        const size_t next = terminator + 1;
        if (comment && terminator > line && buffer[line] == '%') {
          comment(std::string_view(buffer + line, terminator - line));
        }
        const int code = TriggerCode(buffer + line, terminator - line);
        if (code != 0) {
          if ((code == kEndPage || code == kEndPageLong) && pageCounter < INT_MAX) ++pageCounter;
          const size_t cut = InsertsBefore(code) ? line : next;
          out.Write(buffer + written, cut - written);
          inject(code, pageCounter);
          written = cut;
        }
        line = next;
      } else if (line + kLongLinePiece <= filled) {
        line += kLongLinePiece;  // a long line passes in pieces, never matched whole
      } else {
        break;  // the line goes on in the next block
      }
    }

    if (got == 0) {
      out.Write(buffer + written, filled - written);
      out.WriteByte(kEndOfJobByte);
      return !out.Failed();
    }
    out.Write(buffer + written, line - written);
    if (out.Failed()) return false;
    std::memmove(buffer, buffer + line, filled - line);
    filled -= line;
  }
}
