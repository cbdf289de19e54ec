// The constraint cache worker: conversion for a keyword list, the cache
// file writer with its stamp, and the section reader.
#include "CQuickXPPD.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <istream>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>

#include "System/RegularFile.h"
#include "XPPD.h"

namespace pde::QRK_PDE_NAMESPACE {
namespace {

// A record number read the way atoi reads it (leading blanks, a sign,
// digits up to the first other byte; 0 when there are none), without
// atoi's undefined overflow: the value saturates, then keeps its low 16 bits
// as the 16-bit field does.
std::uint16_t ParseRecordNumber(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  constexpr std::int64_t kCeiling = std::numeric_limits<std::int32_t>::max();
  std::int64_t value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = std::min(kCeiling, value * 10 + (text[at] - '0'));
  }
  return static_cast<std::uint16_t>(negative ? -value : value);
}

bool IsWritableKey(std::string_view key) {
  return key.find('@') == std::string_view::npos && key.find('\n') == std::string_view::npos;
}

}  // namespace

CQuickXPPD::CQuickXPPD(ppd_file_t* ppd, XppdMultimap* xppd, const x_PDEConstr* sections, const char* ppdPath)
    : m_xppd(xppd), m_ppd(ppd), m_ppdPath(ppdPath) {
  if (!sections) return;
  for (std::size_t i = 0; i < kMaxCacheSections && sections[i].keywords; ++i) m_sections[i] = sections[i];
}

CQuickXPPD::CQuickXPPD(XppdMultimap* xppd, const char* sectionToRead) : m_xppd(xppd), m_sectionToRead(sectionToRead) {}

int CQuickXPPD::SetXppd(ppd_file_t* ppd, XppdMultimap* xppd) {
  if (!ppd || !xppd || !ppd->consts) return 0;
  auto listed = [&](const char* option) {
    return std::find(m_keywords.begin(), m_keywords.end(), option) != m_keywords.end();
  };
  for (int i = 0; i < ppd->num_consts; ++i) {
    const ppd_const_t& constraint = ppd->consts[i];
    if (!listed(constraint.option1) && !listed(constraint.option2)) continue;
    const bool noChoice1 = strcasecmp(constraint.choice1, "") == 0;
    const bool noChoice2 = strcasecmp(constraint.choice2, "") == 0;
    if (noChoice1 && noChoice2) {
      xConst2Hash_O1O2(ppd, xppd, i);
    } else if (noChoice1) {
      xConst2Hash_O1O2C2(ppd, xppd, i);
    } else if (noChoice2) {
      xConst2Hash_O1C1O2(ppd, xppd, i);
    } else {
      xConst2Hash_O1C1O2C2(ppd, xppd, i);
    }
  }
  return 0;
}

void CQuickXPPD::xConst2Hash_O1O2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex) {
  pde::QRK_PDE_NAMESPACE::xConst2Hash_O1O2(ppd, xppd, constraintIndex);
}
void CQuickXPPD::xConst2Hash_O1O2C2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex) {
  pde::QRK_PDE_NAMESPACE::xConst2Hash_O1O2C2(ppd, xppd, constraintIndex);
}
void CQuickXPPD::xConst2Hash_O1C1O2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex) {
  pde::QRK_PDE_NAMESPACE::xConst2Hash_O1C1O2(ppd, xppd, constraintIndex);
}
void CQuickXPPD::xConst2Hash_O1C1O2C2(ppd_file_t* ppd, XppdMultimap* xppd, int constraintIndex) {
  pde::QRK_PDE_NAMESPACE::xConst2Hash_O1C1O2C2(ppd, xppd, constraintIndex);
}

void CQuickXPPD::clearxppd() {
  if (m_xppd) m_xppd->clear();
}

bool CQuickXPPD::getoneline(std::string* line, std::string* field, const std::string& delimiter) {
  if (!line || !field || delimiter.empty()) return false;
  const std::size_t at = line->find(delimiter);
  if (at == std::string::npos) return false;
  field->append(*line, 0, at);
  line->erase(0, at + delimiter.size());
  return true;
}

int CQuickXPPD::SetFileHead(std::ostream&, ppd_file_t*) { return 0; }

int CQuickXPPD::SetFileStamp(std::ostream& stream) {
  if (!m_ppdPath) return 0;
  // Only a plain PPD is searched: a FIFO or device in its place leaves the
  // cache without a stamp rather than blocking.
  platform::RegularFileOptions options;
  options.maxBytes = platform::kMaxPPDBytes;
  std::optional<std::string> bytes = platform::ReadRegularFile(m_ppdPath, options);
  if (!bytes) return 0;
  std::istringstream ppdFile(std::move(*bytes));
  // The PPD is read in segments ending at carriage returns; with CR LF line
  // ends the stamp's segment starts with the LF of the line before. A PPD
  // whose lines end in LF alone is one segment: keep only the stamp's line,
  // with the same leading LF, rather than the whole file.
  std::string segment;
  while (std::getline(ppdFile, segment, '\r')) {
    const std::size_t at = segment.find(STRPPDSTAMP);
    if (at == std::string::npos) continue;
    const std::size_t before = segment.rfind('\n', at);
    const std::size_t begin = before == std::string::npos ? 0 : before;
    const std::size_t end = std::min(segment.find('\n', at), segment.size());
    stream.write(segment.data() + begin, static_cast<std::streamsize>(end - begin));
    return 0;
  }
  return 0;
}

std::ostream& operator<<(std::ostream& stream, CQuickXPPD& cache) {
  if (!cache.m_ppd || !cache.m_xppd) {
    stream.setstate(std::ios::failbit);
    return stream;
  }
  bool leftOut = false;
  for (const x_PDEConstr& section : cache.m_sections) {
    if (!section.keywords) break;
    std::vector<std::string> keywords;
    for (const char* const* keyword = section.keywords; *keyword; ++keyword) keywords.emplace_back(*keyword);
    cache.setKeywords(std::move(keywords));
    cache.SetXppd(cache.m_ppd, cache.m_xppd);

    stream << (section.sectionName ? section.sectionName : "") << '\n';
    cache.m_xppd->forEach([&](std::string_view key, const x_constraints& value) {
      if (!IsWritableKey(key)) {
        leftOut = true;
        return;
      }
      stream << key << '@' << value.group << '@' << value.option << '@' << value.choice << '@';
    });
    stream << '\n';

    cache.m_keywords.clear();
    cache.clearxppd();
  }
  cache.SetFileStamp(stream);
  if (leftOut) stream.setstate(std::ios::failbit);
  return stream;
}

std::istream& operator>>(std::istream& stream, CQuickXPPD& cache) {
  if (!cache.m_xppd || !cache.m_sectionToRead) return stream;
  const std::string section(cache.m_sectionToRead);
  std::string line;
  bool found = false;
  while (std::getline(stream, line, '\n')) {
    if (line == section) {
      found = true;
      break;
    }
  }
  if (!found) return stream;

  std::string records;
  std::getline(stream, records, '\n');
  // The fields are cut off the front of the line one after another, as
  // getoneline does, but by moving a cursor: erasing from the front of a
  // long line each time would make reading quadratic in its length.
  std::string_view rest(records);
  auto cut = [&rest](std::string_view* field) {
    const std::size_t at = rest.find('@');
    if (at == std::string_view::npos) return false;
    *field = rest.substr(0, at);
    rest.remove_prefix(at + 1);
    return true;
  };
  while (!rest.empty()) {
    std::string_view key, group, option, choice;
    // A record is four "@"-ended fields; a rest without them is a damaged
    // line, and the section ends there.
    if (!cut(&key) || !cut(&group) || !cut(&option) || !cut(&choice)) break;
    if (key.empty()) continue;
    cache.m_xppd->insert(key,
                         x_constraints{ParseRecordNumber(group), ParseRecordNumber(option), ParseRecordNumber(choice)});
  }
  return stream;
}

}  // namespace pde::QRK_PDE_NAMESPACE
