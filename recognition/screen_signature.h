#pragma once
// What one look at the game yields, and what the planner answers with.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "recognition/signature_positions.h"

namespace zephyrin {

// 25 characters, 'X' where a probe recognised its element and '.' elsewhere. Positions 0 to 22
// are the probes' answers; 23 and 24 are always '.'.
using ScreenSignature = std::string;
inline constexpr char kSeen = 'X';
inline constexpr char kNotSeen = '.';

// 25 '.' characters: what the reader answers while the game is not located.
inline ScreenSignature BlankSignature() { return ScreenSignature(kSignatureLength, kNotSeen); }

// Whether a position reads 'X'; positions beyond the string's end read as not seen.
inline bool IsSeen(const ScreenSignature& signature, size_t position) {
  return position < signature.size() && signature[position] == kSeen;
}

// Target codes in the order they are to be played (see signature_positions.h). Empty: nothing
// to do now.
using TargetList = std::vector<int32_t>;

}  // namespace zephyrin
