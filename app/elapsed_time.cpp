/*
 * Splits the difference of two tick counts into hours, minutes and seconds.
 */
#include "app/elapsed_time.h"

#include <cstdio>

namespace zephyrin {

std::string FormatElapsed(uint32_t start, uint32_t now) {
  // Unsigned subtraction carries across the wrap: start 4294967000 and now 704 give 1000 ms, one
  // second.
  const uint32_t seconds = (now - start) / 1000;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

}  // namespace zephyrin
