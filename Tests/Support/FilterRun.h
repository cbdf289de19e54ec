// Running the built jobfilter as CUPS does, and the pieces of its output
// that tests compare with.
#pragma once

#include <string>
#include <vector>

struct FilterRun {
  std::string out;
  std::string err;
  int status;  // exit status, or 128 + signal
};

inline const std::string kJobStart = "\x1b%-12345X@PJL JOB MODE=PRINTER\r\n";
inline const std::string kEnterLanguage = "@PJL ENTER LANGUAGE=POSTSCRIPT\n";

// One option for the option string: name="value", quoted for the CUPS
// option parser. Names without a dot get the print-settings key prefix.
std::string Opt(const std::string& name, const std::string& value);

// The byte-string form the print dialog writes for a text that begins with
// "/" or holds an apostrophe, comma or backslash: "a'b" is "/97/39/98".
std::string ByteString(const std::string& text);

// One job attribute row: @PJL SET JOBATTR="@NAME=value" with CR LF or LF.
std::string AttrCRLF(const std::string& name, const std::string& value);
std::string AttrLF(const std::string& name, const std::string& value);

// The client address row the filter adds from its own lookup on this
// machine, or nothing when the machine has no usable address.
std::string OwnAddressRow();

// The rows every job gets: client, login user, address, N-up.
std::string ClientRows(const std::string& user, const std::string& nup);

// What follows the job header in the filter's output.
std::string AfterHeader(const std::string& output);

// `arguments` are argv[1...]; `input` is given as standard input.
FilterRun RunFilter(const std::vector<std::string>& arguments, const std::string& input = {});
FilterRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& input = {});
