// What the print command does to itself before it reads any password.
#pragma once

namespace qrkprint {

// A core dump would hold the passwords the panels read and typed: the
// process makes none (best effort: a kernel that refuses leaves it as is).
void KeepSecretsOutOfCoreDumps();

}  // namespace qrkprint
