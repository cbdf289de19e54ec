// The command table engine: expanding row templates and writing the rows
// whose conditions hold.
#include "CommandTable.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "OutputSink.h"

const CtrlSym ctrlSymTalbe[] = {
    {"%d", CtrlSymKind::Integer},
    {"%c", CtrlSymKind::Byte},
    {"%s", CtrlSymKind::Text},
};
static_assert(std::size(ctrlSymTalbe) == CtrlSymNum);

namespace {

// The longest row: a template of some 60 bytes around one 255-byte text.
constexpr size_t kRowBufferSize = 1024;

// A byte of a text value as it may stand in a PJL string: the double
// quote would end the string, CR and LF the line, and ESC could begin a
// new job (the universal exit); these and the other control bytes but tab
// become blanks, so the row stays one well-formed line of the same length.
char PJLTextByte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return (code < 0x20 && byte != '\t') || code == 0x7F || byte == '"' ? ' ' : byte;
}

const CtrlSym* FindCtrlSym(const char* symbol) {
  for (const CtrlSym& entry : ctrlSymTalbe) {
    if (symbol[0] == entry.symbol[0] && symbol[1] == entry.symbol[1]) return &entry;
  }
  return nullptr;
}

}  // namespace

int IntCampareFunc(const void* left, const void* right) {
  return *static_cast<const int32_t*>(left) == *static_cast<const int32_t*>(right) ? 1 : 0;
}

int IntNoEqualCampareFunc(const void* left, const void* right) {
  return *static_cast<const int32_t*>(left) != *static_cast<const int32_t*>(right) ? 1 : 0;
}

int StrNoNULLCampareFunc(const void* left, const void*) {
  return left != nullptr && *static_cast<const char*>(left) != '\0' ? 1 : 0;
}

int StrIsNULLCampareFunc(const void* left, const void*) {
  return left == nullptr || *static_cast<const char*>(left) == '\0' ? 1 : 0;
}

int ConditionCompare(const ComparationTable& table) {
  for (int32_t i = 0; i < table.count; ++i) {
    const ComparationItem& item = table.list[i];
    if (item.func(item.left, item.right) == 0) return 0;
  }
  return 1;
}

int IsCtrlSym(const char* symbol) {
  return symbol != nullptr && symbol[0] != '\0' && FindCtrlSym(symbol) != nullptr ? 1 : 0;
}

const char* GetNextCtrlSym(const char* text) {
  for (const char* percent = std::strchr(text, '%'); percent != nullptr; percent = std::strchr(percent + 1, '%')) {
    if (IsCtrlSym(percent)) return percent;
  }
  return nullptr;
}

int getCtrlSym(const char* symbol, const void* parameter, char* out, size_t size) {
  const CtrlSym* entry = FindCtrlSym(symbol);
  if (entry == nullptr || parameter == nullptr || size == 0) return 0;
  switch (entry->kind) {
    case CtrlSymKind::Integer: {
      const int length = std::snprintf(out, size, "%d", *static_cast<const int32_t*>(parameter));
      return length > 0 && static_cast<size_t>(length) < size ? length : 0;
    }
    case CtrlSymKind::Byte:
      if (size < 2) return 0;
      out[0] = *static_cast<const char*>(parameter);
      out[1] = '\0';
      return out[0] != '\0' ? 1 : 0;
    case CtrlSymKind::Text: {
      const char* text = static_cast<const char*>(parameter);
      const size_t length = std::strlen(text);
      if (length >= size) return 0;
      for (size_t i = 0; i <= length; ++i) out[i] = i < length ? PJLTextByte(text[i]) : '\0';
      return static_cast<int>(length);
    }
  }
  return 0;
}

int BuildPrintComand(const char* format, const SymParaTable& params, char* out, size_t size) {
  if (format == nullptr || out == nullptr || size == 0) return -1;
  size_t used = 0;
  int index = 0;
  const char* scan = format;
  auto append = [&](const char* text, size_t length) {
    if (used + length >= size) return false;
    std::memcpy(out + used, text, length);
    used += length;
    return true;
  };

  while (*scan != '\0') {
    const char* symbol = GetNextCtrlSym(scan);
    if (symbol == nullptr) {
      if (!append(scan, std::strlen(scan))) return -1;
      break;
    }
    if (index >= params.count) return -1;  // a placeholder without a value
    char expansion[kRowBufferSize];
    const int length = getCtrlSym(symbol, params.list[index], expansion, sizeof expansion);
    if (length <= 0) return -1;
    if (!append(scan, static_cast<size_t>(symbol - scan)) || !append(expansion, static_cast<size_t>(length))) {
      return -1;
    }
    scan = symbol + 2;
    ++index;
  }
  out[used] = '\0';
  return static_cast<int>(used);
}

void OutputQPJLCommandFromArray(char* const*, const CmdFmtRow* table, int rowCount) {
  for (int i = 0; i < rowCount; ++i) {
    if (ConditionCompare(table[i].conditions) == 0) continue;
    char row[kRowBufferSize];
    const int length = BuildPrintComand(table[i].format, table[i].params, row, sizeof row);
    if (length > 0) JobOutput().Write(row, static_cast<size_t>(length));
  }
}
