// UTF-8 and UTF-16 conversions of the plug-ins' texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The UTF-16 form of UTF-8 text; nothing when the bytes are not UTF-8.
std::optional<std::u16string> Utf8ToUtf16(std::string_view text);

// The UTF-8 form of UTF-16 text; nothing for an unpaired surrogate.
std::optional<std::string> Utf16ToUtf8(std::u16string_view text);

// The longest prefix of UTF-8 text of at most `limit` bytes that does not
// end inside a character.
std::string_view CutUtf8AtCharacter(std::string_view text, size_t limit);
