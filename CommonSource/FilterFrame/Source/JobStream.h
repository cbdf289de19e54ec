// The PostScript copy: the job passes through unchanged, line by line, and
// PostScript is inserted before or after fixed trigger lines.
//
// Line rules: CR and LF each end a line (a CR LF pair ends a line and then
// an empty one); a line matches a trigger only when it is the whole line,
// exactly; a line that reaches 8065 bytes without a terminator is written as
// it stands and the rest is scanned as a new line; "ep" and "endp" count
// pages. A last line without terminator is written unmatched, then 0x04.
// Lines that begin with "%" (the job's comments) can be watched on the way.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "OutputSink.h"

// The injection points, by the trigger line that calls them.
enum InjectionCode : int {
  kBeginProlog = 13,    // "%%BeginProlog", after the line
  kEndProlog = 14,      // "%%EndProlog", before the line
  kEndSetup = 16,       // "%%EndSetup", before the line
  kSetPageDevice = 21,  // "userdict/setpagedevice{pop}bind put", before the line
  kBeginPage = 23,      // "bp", after the line
  kEndPageSetup = 24,   // "%%EndPageSetup", after the line
  kEndPage = 27,        // "ep", before the line, page counted first
  kEndPageLong = 28,    // "endp", before the line, page counted first
};

inline constexpr size_t kLongLinePiece = 8065;
inline constexpr char kEndOfJobByte = 0x04;
inline constexpr size_t kJobReadBlock = 128 * 1024;

using InjectionFunc = std::function<void(int code, int pageCounter)>;
// Called with each line that begins with "%", without its terminator.
using CommentFunc = std::function<void(std::string_view line)>;

// The injection code of a whole line, or 0.
int TriggerCode(const char* line, size_t length);

// Copies everything readable from `fd` to `out`, calling `inject` at the
// trigger lines (and `comment`, when given, at every comment line), then
// writes the end-of-job byte. Reads in blocks of
// `blockSize` bytes; memory use does not depend on the job's size. Answers
// false, without the end-of-job byte, when reading fails or the output
// failed.
bool CopyPostScript(int fd, OutputSink& out, const InjectionFunc& inject, size_t blockSize = kJobReadBlock,
                    const CommentFunc& comment = {});
