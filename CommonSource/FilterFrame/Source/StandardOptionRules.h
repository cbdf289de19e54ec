// The rules of the plug-ins' fields, for values that reach the filter from
// other print dialogs and IPP instead of from the plug-ins. Each check
// answers whether the value passes and, if so, the form the plug-in would
// have written. Values arrive in UTF-8.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// A text field of characters U+0020 to U+00FE: `minLength` to `maxLength`
// characters; with `refuseBlank`, not only blanks. On success `out` holds
// the ISO Latin 1 form the filter's records keep.
bool CheckLatin1Field(std::string_view text, int minLength, int maxLength, bool refuseBlank, std::string* out);

// A password field of characters U+0020 to U+00FE, `minLength` to
// `maxLength` of them, checked without copying the text.
bool CheckLatin1Password(std::string_view text, int minLength, int maxLength);

// Digits "0" to "9" only, `minLength` to `maxLength` of them.
bool CheckDigitsField(std::string_view text, int minLength, int maxLength);

// A whole number of at most `maxDigits` digits (leading zeros allowed) from
// `minimum` to `maximum`; `out` is its decimal text without leading zeros.
bool CheckWholeNumber(std::string_view text, int maxDigits, int32_t minimum, int32_t maximum, std::string* out);

// Millimetres with at most one decimal ("12.7", "8", "8.0") from `minimum`
// to `maximum` tenths; `out` is the number of tenths in decimal ("127").
bool CheckTenthsOfMillimetre(std::string_view text, int32_t minimum, int32_t maximum, std::string* out);

// A time of day "H:MM" or "HH:MM"; `out` is the delayed print's date and
// time as the time control writes it, "YYYY:MM:DD:HH:MM": today at that
// time, or tomorrow when that time of today is already past at `now`.
bool CheckDelayTime(std::string_view text, std::time_t now, std::string* out);

// The separator window's list: page numbers separated by commas (blanks
// allowed), 1 to 20 of them, each from 2 to 9999, at most 99 characters;
// `out` is the stored form, ascending and separated by single blanks.
bool CheckSeparatorPageList(std::string_view text, std::string* out);

// The protected form of a password as the plug-ins write it (scrambled with
// `key`, Base64); false when it cannot be made.
bool ProtectedPassword(std::string_view password, uint32_t key, std::string* out);

// Overwrites the bytes of a string that held a password, then empties it.
void WipeString(std::string& text);
