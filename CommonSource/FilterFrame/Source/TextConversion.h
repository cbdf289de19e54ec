// Byte-string text rules of the filter: conversion to ISO Latin 1, the
// allowed-byte tables for names, and the decoding of byte-string values.
#pragma once

#include <cstdint>

#include "ByteStringText.h"  // numstrtochar, shared with the plug-ins

// Allowed units of a text: byte ranges and two-byte ranges, bounds compared
// unsigned on their low 8 (or 16) bits.
struct ValidateDataScale {
  int32_t byteRangeCount;
  int32_t byteRanges[10][2];
  int32_t wordRangeCount;
  int32_t wordRanges[13][2];
};

extern const ValidateDataScale userNameValidateDataScale;
extern const ValidateDataScale docuNameValidateDataScale;
extern const ValidateDataScale docuNameValidateDataScaleForProduct02;
extern const ValidateDataScale docuNameValidateDataScaleForProduct03;

// Converts UTF-8 `text` to ISO Latin 1 into `out` (cleared first, `size`
// bytes) with its NUL and answers the length. A character without an
// ISO Latin 1 form, invalid UTF-8, or a result that does not fit with its NUL
// leaves `out` empty and answers 0.
int ConvertUTF8ToEncoding(const char* text, char* out, int size);

// 1 when every unit of the NUL-terminated byte string is allowed by `table`;
// the empty string is valid.
int ValidateDada(const char* text, const ValidateDataScale& table);

// 1 when the byte string holds only blanks (0x20) and full-width blanks
// (0x81 0x40), also when it is empty.
int IsAllSpace(const char* text);
