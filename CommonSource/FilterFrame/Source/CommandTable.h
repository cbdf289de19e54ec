// The command table engine: every PJL line of the job header is a row of a
// format table — a line template with %d, %c and %s placeholders, the
// values that fill them, and the conditions under which the row is written.
#pragma once

#include <cstddef>
#include <cstdint>

using CompareFunc = int (*)(const void* left, const void* right);

struct ComparationItem {
  const void* left;
  const void* right;
  CompareFunc func;
};

struct ComparationTable {
  int32_t count;
  const ComparationItem* list;
};

struct SymParaTable {
  int32_t count;
  const void* const* list;
};

struct CmdFmtRow {
  const char* format;
  SymParaTable params;
  ComparationTable conditions;
};

// What a placeholder's parameter points at.
enum class CtrlSymKind : int32_t {
  Integer = 0,  // %d: a 32-bit signed integer, written in decimal
  Byte = 1,     // %c: one byte, written as it is
  Text = 2,     // %s: a NUL-terminated text
};

struct CtrlSym {
  const char* symbol;
  CtrlSymKind kind;
};

inline constexpr int32_t CtrlSymNum = 3;
// Sized where it is defined, which checks the row count.
extern const CtrlSym ctrlSymTalbe[];

// The one-byte values that rows point at for %c.
inline constexpr char CTRLSym_ESC = 0x1B;
inline constexpr char CTRLSym_PERCENTAGE = '%';
inline constexpr char CTRLSym_CR = 0x0D;
inline constexpr char CTRLSym_LF = 0x0A;
inline constexpr char CTRLSym_DOUBLE = 0x22;
inline constexpr char OptionNULLStr[] = "";

// Comparison functions: 1 for true, 0 for false.
int IntCampareFunc(const void* left, const void* right);         // equal integers
int IntNoEqualCampareFunc(const void* left, const void* right);  // different integers
int StrNoNULLCampareFunc(const void* left, const void* right);   // text set
int StrIsNULLCampareFunc(const void* left, const void* right);   // text missing or empty

// 1 when every item holds (also for no items), else 0 at the first false one.
int ConditionCompare(const ComparationTable& table);

// The first "%" in `text` that starts a control symbol, or nullptr.
const char* GetNextCtrlSym(const char* text);
// 1 when the two characters at `symbol` are a control symbol.
int IsCtrlSym(const char* symbol);
// Writes the expansion of one parameter into `out` (room for `size` bytes)
// and answers its length: 0 for an empty text, a NUL byte, an unknown symbol,
// or an expansion that does not fit. A text (%s) comes from the job's title
// and options and must never end the PJL string or line it stands in, nor
// start a new job: each control byte other than tab (CR, LF and ESC among
// them) and each double quote is written as a blank.
int getCtrlSym(const char* symbol, const void* parameter, char* out, size_t size);

// Expands `format` into `out` (NUL-terminated, `size` bytes) and answers the
// length, or -1 when the row cannot be expanded whole (a placeholder expands
// to nothing, or the row would not fit). A "%" that starts no control symbol
// is copied as it stands; parameters are taken in placeholder order.
int BuildPrintComand(const char* format, const SymParaTable& params, char* out, size_t size);

// Writes every row of `table` whose conditions hold to the job output.
// A row that cannot be expanded whole writes nothing.
void OutputQPJLCommandFromArray(char* const* arguments, const CmdFmtRow* table, int rowCount);

template <int N>
void OutputQPJLCommandFromArray(char* const* arguments, const CmdFmtRow (&table)[N]) {
  OutputQPJLCommandFromArray(arguments, table, N);
}

// Helpers for writing the tables as data.
template <size_t N>
constexpr SymParaTable Params(const void* const (&list)[N]) {
  return {static_cast<int32_t>(N), list};
}
template <size_t N>
constexpr ComparationTable When(const ComparationItem (&list)[N]) {
  return {static_cast<int32_t>(N), list};
}
inline constexpr SymParaTable NoParams = {0, nullptr};

// The parameter list of a row that writes one quoted text value: the double
// quote, the text, the double quote and the line end.
#define QUOTED_VALUE_LF(list, text) constexpr const void* list[] = {&CTRLSym_DOUBLE, text, &CTRLSym_DOUBLE, &CTRLSym_LF}
#define QUOTED_VALUE_CRLF(list, text) \
  constexpr const void* list[] = {&CTRLSym_DOUBLE, text, &CTRLSym_DOUBLE, &CTRLSym_CR, &CTRLSym_LF}
inline constexpr ComparationTable Always = {0, nullptr};

constexpr ComparationItem Equal(const int32_t* left, const int32_t* right) { return {left, right, IntCampareFunc}; }
constexpr ComparationItem NotEqual(const int32_t* left, const int32_t* right) {
  return {left, right, IntNoEqualCampareFunc};
}
constexpr ComparationItem IsSet(const char* text) { return {text, OptionNULLStr, StrNoNULLCampareFunc}; }
constexpr ComparationItem IsEmpty(const char* text) { return {text, OptionNULLStr, StrIsNULLCampareFunc}; }
