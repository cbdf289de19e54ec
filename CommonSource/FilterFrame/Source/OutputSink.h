// The job's output: everything the filter writes goes through one buffered
// sink, so that header rows, copied PostScript and insertions keep their
// order and the pipe to the next filter gets large writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class OutputSink {
 public:
  static constexpr size_t kCapacity = 64 * 1024;  // the default pipe size

  explicit OutputSink(int fd) : fd_(fd) {}
  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;
  ~OutputSink();

  // Sends the bytes to a string instead of a file (tests).
  void CaptureInto(std::string* capture) { capture_ = capture; }

  void Write(const void* data, size_t length);
  void Write(std::string_view text) { Write(text.data(), text.size()); }
  void WriteByte(char byte) { Write(&byte, 1); }
  // printf-style formatting of one short piece (at most 512 bytes).
  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Writes out what is buffered; false once any write has failed.
  bool Flush();
  bool Failed() const { return failed_; }
  int LastError() const { return error_; }

 private:
  bool WriteAll(const char* data, size_t length);

  int fd_;
  std::string* capture_ = nullptr;
  char buffer_[kCapacity];
  size_t used_ = 0;
  bool failed_ = false;
  int error_ = 0;
};

// The filter's standard output.
OutputSink& JobOutput();
