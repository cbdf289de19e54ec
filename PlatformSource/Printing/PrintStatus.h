// Status codes of the printing core's operations.
#pragma once

namespace platform {

inline constexpr int kPMNoError = 0;
inline constexpr int kPMKeyNotFound = -43;       // no value under the key
inline constexpr int kPMInvalidParameter = -50;  // missing object or key, text not UTF-8
inline constexpr int kPMKeyLocked = -54;         // the key's value was stored locked

}  // namespace platform
