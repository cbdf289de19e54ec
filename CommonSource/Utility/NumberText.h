// Small number and text conversions of the dialogs' fields.
#pragma once

#include <string>

// Writes the decimal digits of a non-negative value right-aligned in
// `buffer`, ending with a NUL at buffer[size - 1], and answers the first
// digit. The value 0, a negative value or a value whose digits do not fit
// gives the empty text (a pointer to that NUL); null for no buffer or a
// size below 1.
char* itoa(int value, char* buffer, int size);

// A value in tenths as text with one decimal: 123 is "12.3", 5 is "0.5",
// 0 is "0.0", -5 is "-0.5". Writes at most `size` bytes with the NUL.
void ConvertIntToFloatStr(int value, char* out, int size);

// The number of "." in the text.
int GetStringPointCount(const char* text);

// One more than the position of the first "." (its 1-based position); the
// text's length + 1 when there is none.
int GetStringPointIndex(const char* text);

// The number of characters of the value's decimal text, sign included.
int GetIntegerLength(int value);

// Orders two texts by their integer values, as read by intValue (leading
// blanks, a sign, digits; out-of-range values held at the int limits):
// -1, 0 or 1. `context` is unused; the shape is that of a sort function.
int numCompare(const std::string& a, const std::string& b, void* context);
