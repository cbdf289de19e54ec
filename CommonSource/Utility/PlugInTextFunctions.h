// Validation and measuring of the texts users type into the dialogs. Texts
// are UTF-16; widths are counted in display cells, a wide character taking 2.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "InputFilter.h"

// 1 when the byte lies in one of the filter's ranges, bounds taken as bytes
// (their low 8 bits, unsigned); 0 for a null filter or count 0.
int ISByteValid(uint8_t byte, const InputFilterData* filter);

// 1 when the character lies in one of the filter's ranges; 0 for a null
// filter or count 0. ISWordSpace has the same rule; its name marks its use.
int ISWordValid(char16_t character, const InputFilterData* filter);
int ISWordSpace(char16_t character, const InputFilterData* filter);

// 1 when every character passes the field's character filter (the second
// filter); an empty text passes, a null filter refuses any other text.
int validateInput(std::u16string_view text, const TextEditFilterData* textEditFilter);

// 1 when every byte of the NUL-terminated string passes ISByteValid; an
// empty string passes; a null string does not.
int validateDensityInput(const char* bytes, const InputFilterData* filter);

// 1 when every character is U+0020 or U+3000 (ideographic space), also for
// an empty text.
int IsAllSpace(std::u16string_view text);

// The text without any U+0020 (U+3000 stays).
void RemoveAllSpaces(std::u16string_view text, std::u16string* out);

// 1 when the text holds a decimal digit 0 to 9.
int ExistNumericString(std::u16string_view text);

// Width in cells: a UTF-16 unit with an ISO Latin 1 form (below U+0100)
// counts 1, any other 2.
int GetStringLength(std::u16string_view text);

// The same width for UTF-8 bytes; 0 when the bytes are not UTF-8.
int GetUTF8StringLength(std::string_view bytes);

// The longest prefix whose width, ASCII counting 1 and anything else 2, does
// not exceed `limit`. A surrogate pair is kept or dropped whole.
std::u16string GetShortenString(std::u16string_view text, int limit);
