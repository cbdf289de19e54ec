// Where the QSP key comes from. The key must equal the one the target
// printers use, so it is a setting of the plug-in bundle, not a value fixed
// in the code: the Info.plist entry "QRQSPKey", an integer or a string in
// decimal or "0x" hexadecimal form, 0 to 0xFFFFFFFF. Without the entry the
// default below applies; installations for printers with another key set it.
#pragma once

#include <cstdint>

#include "QSPKey.h"

namespace platform {
class Bundle;
}

// Reads the key from the bundle's Info.plist into *key. Answers 0 (also for
// no bundle or no entry, giving the default), -50 for a missing `key` or an
// entry that is not a valid key (then *key is untouched and nothing should be
// scrambled with a guess).
int GetQSPKeyFromBundle(const platform::Bundle* bundle, uint32_t* key);
