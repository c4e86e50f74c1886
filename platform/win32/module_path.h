#pragma once
// Where the running program lives.
#include <string>

namespace zephyrin {

// The full path of the running executable (GetModuleFileName), UTF-8, however long; empty on failure.
std::string ModulePath();

}  // namespace zephyrin
