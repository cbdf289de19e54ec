// The QSP key: the number the scramble of protected passwords is keyed
// with. It must equal the one the target printers use, so it is a setting
// (the plug-in bundle's Info.plist entry, or the queue's PPD for the filter),
// with a default for printers that keep the usual key.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr char kQSPKeyInfoKey[] = "QRQSPKey";
inline constexpr uint32_t kQSPDefaultKey = 0x5A3C96E1;

// Reads a key written in decimal, or in hexadecimal after "0x", 0 to
// 0xFFFFFFFF, into *key. False, leaving *key untouched, for any other text.
bool ParseQSPKey(std::string_view text, uint32_t* key);
