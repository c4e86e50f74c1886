#pragma once
// Which probes look for the same picture: those whose lists of hash values are equal (the small
// popup buttons, the two wide end-screen buttons). A match of one picture at two positions is
// still one picture.
#include <cstddef>

#include "recognition/region_table.h"

namespace zephyrin {

constexpr bool SameValues(const ProbeSpec& a, const ProbeSpec& b) {
  if (a.hashCount != b.hashCount) return false;
  for (size_t i = 0; i < a.hashCount; ++i) {
    if (a.hashes[i] != b.hashes[i]) return false;
  }
  return true;
}

// The picture a position looks for, named by the first position that looks for it.
constexpr size_t PictureOf(size_t position) {
  size_t first = 0;
  while (!SameValues(kProbeTable[first], kProbeTable[position])) ++first;
  return first;
}

}  // namespace zephyrin
