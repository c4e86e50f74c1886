// The shuffle kernel of RegisterRowMap, compiled for AVX2 and run only where the processor has it.
#include "pixels/register_row_map.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace zephyrin {
namespace {

// Within each 128-bit lane, the bytes of four registers regrouped byte by byte: a 4 x 4
// transposition, its own inverse.
__attribute__((target("avx2"), always_inline)) inline __m256i GroupBytes(__m256i v) {
  const __m256i order = _mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15,  //
                                         0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
  return _mm256_shuffle_epi8(v, order);
}

// A 4 x 4 transposition of 32-bit elements within each lane, also its own inverse: after
// GroupBytes it turns four vectors of registers into four planes of their bytes, and back.
__attribute__((target("avx2"), always_inline)) inline void Transpose(__m256i& a, __m256i& b, __m256i& c, __m256i& d) {
  const __m256i ab0 = _mm256_unpacklo_epi32(a, b);
  const __m256i ab1 = _mm256_unpackhi_epi32(a, b);
  const __m256i cd0 = _mm256_unpacklo_epi32(c, d);
  const __m256i cd1 = _mm256_unpackhi_epi32(c, d);
  a = _mm256_unpacklo_epi64(ab0, cd0);
  b = _mm256_unpackhi_epi64(ab0, cd0);
  c = _mm256_unpacklo_epi64(ab1, cd1);
  d = _mm256_unpackhi_epi64(ab1, cd1);
}

// Input byte plane k's two nibbles through its eight tables, into the four output byte planes.
__attribute__((target("avx2"), always_inline)) inline void MapPlane(const __m256i* tables, __m256i plane, __m256i& out0,
                                                                   __m256i& out1, __m256i& out2, __m256i& out3) {
  const __m256i low = _mm256_set1_epi8(0x0F);
  const __m256i lo = _mm256_and_si256(plane, low);
  const __m256i hi = _mm256_and_si256(_mm256_srli_epi16(plane, 4), low);
  out0 = _mm256_xor_si256(out0, _mm256_xor_si256(_mm256_shuffle_epi8(_mm256_loadu_si256(tables + 0), lo),
                                                 _mm256_shuffle_epi8(_mm256_loadu_si256(tables + 4), hi)));
  out1 = _mm256_xor_si256(out1, _mm256_xor_si256(_mm256_shuffle_epi8(_mm256_loadu_si256(tables + 1), lo),
                                                 _mm256_shuffle_epi8(_mm256_loadu_si256(tables + 5), hi)));
  out2 = _mm256_xor_si256(out2, _mm256_xor_si256(_mm256_shuffle_epi8(_mm256_loadu_si256(tables + 2), lo),
                                                 _mm256_shuffle_epi8(_mm256_loadu_si256(tables + 6), hi)));
  out3 = _mm256_xor_si256(out3, _mm256_xor_si256(_mm256_shuffle_epi8(_mm256_loadu_si256(tables + 3), lo),
                                                 _mm256_shuffle_epi8(_mm256_loadu_si256(tables + 7), hi)));
}

}  // namespace

// Per nibble of the input, its sixteen images eight at a time, then their bytes regrouped into
// the four byte tables.
__attribute__((target("avx2"))) void BuildShuffleTables(const HashRegisterMap::Columns& images,
                                                         RegisterRowMap::ShuffleTables& tables) {
  const __m256i lowValues = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i highValues = _mm256_setr_epi32(8, 9, 10, 11, 12, 13, 14, 15);
  auto* out = reinterpret_cast<__m256i*>(tables.data());
  for (size_t nibble = 0; nibble < 8; ++nibble, out += 4) {
    __m256i low = _mm256_setzero_si256();  // the images of nibble values 0 .. 7
    __m256i high = _mm256_setzero_si256();  // 8 .. 15
    for (int bit = 0; bit < 4; ++bit) {
      const __m256i image = _mm256_set1_epi32(static_cast<int>(images[4 * nibble + static_cast<size_t>(bit)]));
      const __m256i mask = _mm256_set1_epi32(1 << bit);
      const __m256i inLow = _mm256_cmpeq_epi32(_mm256_and_si256(lowValues, mask), mask);
      const __m256i inHigh = _mm256_cmpeq_epi32(_mm256_and_si256(highValues, mask), mask);
      low = _mm256_xor_si256(low, _mm256_and_si256(image, inLow));
      high = _mm256_xor_si256(high, _mm256_and_si256(image, inHigh));
    }
    // Each lane's dword j now holds byte j of its four images; gather the four lanes' dword j.
    low = GroupBytes(low);
    high = GroupBytes(high);
    const __m256i first = _mm256_permute2x128_si256(low, high, 0x20);   // values 0 .. 3 | 8 .. 11
    const __m256i second = _mm256_permute2x128_si256(low, high, 0x31);  // 4 .. 7 | 12 .. 15
    const __m256i bytes01 = _mm256_permute4x64_epi64(_mm256_unpacklo_epi32(first, second), 0xD8);  // byte 0 | byte 1
    const __m256i bytes23 = _mm256_permute4x64_epi64(_mm256_unpackhi_epi32(first, second), 0xD8);  // byte 2 | byte 3
    _mm256_storeu_si256(out, _mm256_permute2x128_si256(bytes01, bytes01, 0x00));
    _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(bytes01, bytes01, 0x11));
    _mm256_storeu_si256(out + 2, _mm256_permute2x128_si256(bytes23, bytes23, 0x00));
    _mm256_storeu_si256(out + 3, _mm256_permute2x128_si256(bytes23, bytes23, 0x11));
  }
}

// Straight-line code with no arrays of vectors, so that nothing is spilled to the stack.
__attribute__((target("avx2"))) size_t ApplyShuffleTables(const RegisterRowMap::ShuffleTables& tables,
                                                           const uint32_t* in, uint32_t* out, size_t count) {
  const auto* table = reinterpret_cast<const __m256i*>(tables.data());
  size_t i = 0;
  for (; i + 32 <= count; i += 32) {
    const auto* from = reinterpret_cast<const __m256i*>(in + i);
    __m256i p0 = GroupBytes(_mm256_loadu_si256(from));
    __m256i p1 = GroupBytes(_mm256_loadu_si256(from + 1));
    __m256i p2 = GroupBytes(_mm256_loadu_si256(from + 2));
    __m256i p3 = GroupBytes(_mm256_loadu_si256(from + 3));
    Transpose(p0, p1, p2, p3);
    __m256i b0 = _mm256_setzero_si256();
    __m256i b1 = _mm256_setzero_si256();
    __m256i b2 = _mm256_setzero_si256();
    __m256i b3 = _mm256_setzero_si256();
    MapPlane(table, p0, b0, b1, b2, b3);
    MapPlane(table + 8, p1, b0, b1, b2, b3);
    MapPlane(table + 16, p2, b0, b1, b2, b3);
    MapPlane(table + 24, p3, b0, b1, b2, b3);
    Transpose(b0, b1, b2, b3);
    auto* to = reinterpret_cast<__m256i*>(out + i);
    _mm256_storeu_si256(to, GroupBytes(b0));
    _mm256_storeu_si256(to + 1, GroupBytes(b1));
    _mm256_storeu_si256(to + 2, GroupBytes(b2));
    _mm256_storeu_si256(to + 3, GroupBytes(b3));
  }
  return i;
}

}  // namespace zephyrin

#else

namespace zephyrin {

void BuildShuffleTables(const HashRegisterMap::Columns&, RegisterRowMap::ShuffleTables&) {}
size_t ApplyShuffleTables(const RegisterRowMap::ShuffleTables&, const uint32_t*, uint32_t*, size_t) { return 0; }

}  // namespace zephyrin

#endif
