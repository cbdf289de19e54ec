// Buffered writing of the filter's output, with the first write error kept.
#include "OutputSink.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

OutputSink::~OutputSink() { Flush(); }

void OutputSink::Write(const void* data, size_t length) {
  if (failed_ || length == 0) return;
  const char* bytes = static_cast<const char*>(data);
  // Large runs, such as the unchanged stretches of the job, go straight
  // through rather than being copied into the buffer first.
  if (length >= kCapacity / 4) {
    if (Flush()) WriteAll(bytes, length);
    return;
  }
  if (used_ + length > kCapacity && !Flush()) return;
  std::memcpy(buffer_ + used_, bytes, length);
  used_ += length;
}

void OutputSink::Printf(const char* format, ...) {
  char piece[512];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(piece, sizeof piece, format, args);
  va_end(args);
  if (length > 0) Write(piece, std::min(static_cast<size_t>(length), sizeof piece - 1));
}

bool OutputSink::Flush() {
  if (failed_) return false;
  if (used_ == 0) return true;
  const size_t length = used_;
  used_ = 0;
  return WriteAll(buffer_, length);
}

bool OutputSink::WriteAll(const char* data, size_t length) {
  if (capture_ != nullptr) {
    capture_->append(data, length);
    return true;
  }
  while (length > 0) {
    const ssize_t written = ::write(fd_, data, length);
    if (written < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      error_ = errno;
      return false;
    }
    data += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

OutputSink& JobOutput() {
  static OutputSink sink(STDOUT_FILENO);
  return sink;
}
