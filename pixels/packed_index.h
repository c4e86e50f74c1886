#pragma once
// Palette indices packed into a row of a 1-, 4- or 8-bit picture: 8 bits one per byte, 4 bits
// two per byte with the even x in the high nibble, 1 bit eight per byte with x mod 8 = 0 in the
// most significant bit.
#include <cstdint>

namespace zephyrin {

inline uint8_t ReadPackedIndex(const uint8_t* row, int32_t x, int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 8: return row[x];
    case 4: return (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
    default: return (row[x >> 3] >> (7 - (x & 7))) & 1;
  }
}

// Writes one index; the other pixels sharing its byte keep their bits.
inline void WritePackedIndex(uint8_t* row, int32_t x, int bitsPerPixel, uint8_t index) {
  switch (bitsPerPixel) {
    case 8: row[x] = index; break;
    case 4: {
      uint8_t& byte = row[x >> 1];
      byte = (x & 1) ? static_cast<uint8_t>((byte & 0xF0) | (index & 0x0F))
                     : static_cast<uint8_t>((byte & 0x0F) | (index << 4));
      break;
    }
    default: {
      const uint8_t mask = static_cast<uint8_t>(0x80 >> (x & 7));
      uint8_t& byte = row[x >> 3];
      byte = (index & 1) ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
      break;
    }
  }
}

}  // namespace zephyrin
