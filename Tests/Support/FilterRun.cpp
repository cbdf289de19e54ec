/*
 * Runs a program as a child process and captures what it writes, and builds the strings that tests
 * compare its output with. RunProgram feeds the input through an in-memory file on standard input
 * and reads standard output through a pipe until it closes. Standard error goes to a second
 * in-memory file, which is read back only after the child has exited. RunFilter is RunProgram with
 * JOBFILTER_PATH as the program. The remaining helpers build option strings, byte-string encodings
 * and PJL job attribute rows.
 */
#include "FilterRun.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "ClientAddress.h"

namespace {

// Loops because write may store only part of the data. Any failure aborts the test process instead
// of returning an error. The final seek rewinds the file so the child reads from byte 0; empty
// data gives an empty file.
int MemoryFile(const std::string& data) {
  const int fd = memfd_create("data", 0);
  if (fd < 0) std::abort();
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<size_t>(n);
  }
  lseek(fd, 0, SEEK_SET);
  return fd;
}

// Reads until read returns 0 at end of file or -1 on error; an error ends the text silently with
// what was read so far.
std::string ReadAll(int fd) {
  std::string text;
  char block[65536];
  ssize_t n;
  while ((n = read(fd, block, sizeof block)) > 0) text.append(block, static_cast<size_t>(n));
  return text;
}

}  // namespace

FilterRun RunFilter(const std::vector<std::string>& arguments, const std::string& input) {
  return RunProgram(JOBFILTER_PATH, arguments, input);
}

FilterRun RunProgram(const std::string& program, const std::vector<std::string>& arguments, const std::string& input) {
  const int in = MemoryFile(input);
  // Standard error is a file, not a second pipe, because only the output pipe is drained while the
  // child runs, so an unread pipe could fill and block the child.
  const int err = MemoryFile("");
  int out[2];
  if (pipe(out) != 0) std::abort();

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child == 0) {
    dup2(in, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    close(out[0]);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails, so 127 becomes the reported status; _exit skips the parent's
    // exit handlers and stdio flushing in the copy.
    _exit(127);
  }
  // The parent must drop its write end, or ReadAll would never see end of file.
  close(out[1]);
  FilterRun run;
  // Output is drained before waitpid, so a child that writes more than the pipe holds does not
  // block forever.
  run.out = ReadAll(out[0]);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by SIGKILL (9) reports 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // The child's descriptor shares this file's offset, which is left at the end of what it wrote,
  // so the file is rewound before reading.
  lseek(err, 0, SEEK_SET);
  run.err = ReadAll(err);
  close(in);
  close(err);
  return run;
}

// Backslash-escapes quotes and backslashes: the value a"b becomes a\"b. Each option ends in a
// space, so options can be concatenated.
std::string Opt(const std::string& name, const std::string& value) {
  std::string quoted;
  for (char c : value) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  // Opt("number-up", "2") gives number-up="2" with no prefix.
  const bool systemOption = name.find('.') != std::string::npos || name == "number-up";
  return (systemOption ? name : "com.kelvarion.qrn.printsettings." + name) + "=\"" + quoted + "\" ";
}

std::string AfterHeader(const std::string& output) {
  // Only the first header counts; without one the result is "<no header>" rather than an empty
  // text.
  const size_t header = output.find(kEnterLanguage);
  return header == std::string::npos ? "<no header>" : output.substr(header + kEnterLanguage.size());
}

std::string ByteString(const std::string& text) {
  std::string encoded;
  // Bytes are taken as unsigned, so UTF-8 "é" gives "/195/169".
  for (unsigned char byte : text) encoded += "/" + std::to_string(byte);
  return encoded;
}

std::string AttrCRLF(const std::string& name, const std::string& value) {
  return "@PJL SET JOBATTR=\"@" + name + "=" + value + "\"\r\n";
}

std::string AttrLF(const std::string& name, const std::string& value) {
  return "@PJL SET JOBATTR=\"@" + name + "=" + value + "\"\n";
}

std::string OwnAddressRow() {
  char host[65];
  char address[40];
  GetClientIPAddress(host, address);
  // A lookup that leaves the address empty gives no row at all.
  return address[0] != '\0' ? AttrLF("HOAD", address) : "";
}

std::string ClientRows(const std::string& user, const std::string& nup) {
  // Rows come in the order CNAM, LUNA, optional HOAD, NLPP, each ending in LF.
  return AttrLF("CNAM", "UnknownHost") + AttrLF("LUNA", user) + OwnAddressRow() + AttrLF("NLPP", nup);
}
