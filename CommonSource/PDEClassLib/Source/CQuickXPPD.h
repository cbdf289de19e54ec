// The constraint cache worker: converts a PPD's UIConstraints for a list of
// option keywords into the multimap (SetXppd), writes the cache file
// (stream << object) and reads one section of it back (stream >> object).
//
// Cache file (8-bit text):
//   <section name>\n
//   <key>@<group>@<option>@<choice>@<key>@...@\n      (records line, may be empty)
//   ... more sections ...
//   <stamp>                                          (optional, no line end)
// Numbers are decimal. The stamp is the PPD's "*% Last Edit Date:" line; it
// is not checked by the reader.
#pragma once

#include <cups/ppd.h>

#include <array>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "PDEClassLibCopy.h"
#include "XppdMultimap.h"

namespace pde::QRK_PDE_NAMESPACE {

// One section of the cache file to write: its name and the option keywords
// whose constraints it holds (a null-terminated list). A table of sections
// ends with an entry whose keyword list is null.
struct x_PDEConstr {
  const char* sectionName;
  const char* const* keywords;
};

inline constexpr char STRPPDSTAMP[] = "*% Last Edit Date:";
inline constexpr std::size_t kMaxCacheSections = 10;

class CQuickXPPD {
 public:
  // Everything null, no keywords.
  CQuickXPPD() = default;
  // For writing: copies the table's sections in order up to the first entry
  // without a keyword list, at most kMaxCacheSections of them.
  CQuickXPPD(ppd_file_t* ppd, XppdMultimap* xppd, const x_PDEConstr* sections, const char* ppdPath);
  // For reading the named section into the multimap.
  CQuickXPPD(XppdMultimap* xppd, const char* sectionToRead);

  // Converts every constraint of the PPD that names a keyword of the
  // object's keyword list (exact comparison) and inserts the results.
  int SetXppd(ppd_file_t* ppd, XppdMultimap* xppd);
  void setKeywords(std::vector<std::string> keywords) { m_keywords = std::move(keywords); }
  const std::vector<std::string>& keywords() const { return m_keywords; }

  // The four converters, exactly as the free functions of the same names.
  void xConst2Hash_O1O2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex);
  void xConst2Hash_O1O2C2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex);
  void xConst2Hash_O1C1O2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex);
  void xConst2Hash_O1C1O2C2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex);

  void clearxppd();

  // When line holds the delimiter, appends the text before its first
  // occurrence to field and erases that text and the delimiter from line,
  // answering true; otherwise changes nothing and answers false.
  static bool getoneline(std::string* line, std::string* field, const std::string& delimiter);

  // Writes nothing; returns 0.
  int SetFileHead(std::ostream& stream, ppd_file_t* ppd);
  // Writes the PPD's "*% Last Edit Date:" segment, when the PPD path is set,
  // the file opens and holds it; returns 0.
  int SetFileStamp(std::ostream& stream);

  const std::array<x_PDEConstr, kMaxCacheSections>& sections() const { return m_sections; }

  friend std::ostream& operator<<(std::ostream& stream, CQuickXPPD& cache);
  friend std::istream& operator>>(std::istream& stream, CQuickXPPD& cache);

 private:
  XppdMultimap* m_xppd = nullptr;
  ppd_file_t* m_ppd = nullptr;
  const char* m_sectionToRead = nullptr;
  const char* m_ppdPath = nullptr;
  std::vector<std::string> m_keywords;
  std::array<x_PDEConstr, kMaxCacheSections> m_sections{};
};

// Writes every section of the object: converts its keywords' constraints
// with SetXppd, writes the name line and the records line, and empties the
// keyword list and the multimap; then the stamp. A key that holds "@" or a
// line end cannot be written without breaking the line: it is left out and
// the stream's failbit is set once the file is written, so the caller
// knows the cache is incomplete. Without a PPD or multimap nothing is
// written and failbit is set.
std::ostream& operator<<(std::ostream& stream, CQuickXPPD& cache);

// Reads lines until one equals the section name, then inserts the records
// of the next line. A records line whose rest is not a whole record (a
// damaged file) ends the section there; the fragment is dropped. Nothing
// when the section is absent.
std::istream& operator>>(std::istream& stream, CQuickXPPD& cache);

}  // namespace pde::QRK_PDE_NAMESPACE
