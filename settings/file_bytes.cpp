/*
 * Goes through char8_t text because a path built from plain char is read in the platform's narrow
 * encoding.
 */
#include "settings/file_bytes.h"

namespace zephyrin {

std::filesystem::path PathFromUtf8(std::string_view utf8Path) {
  const std::u8string text(reinterpret_cast<const char8_t*>(utf8Path.data()), utf8Path.size());
  return std::filesystem::path(text);
}

}  // namespace zephyrin
