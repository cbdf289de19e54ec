// Whether the current user's keyring can be used: an unlocked Secret
// Service on the session bus, as scripts/test provides.
#pragma once

namespace qrk::test {

// Stores and removes a probe item of the running test alone.
bool KeyringAvailable();

}  // namespace qrk::test
