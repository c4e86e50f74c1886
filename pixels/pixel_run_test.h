#pragma once
// Sixteen pixels at a time against per-channel bounds: the inner loop of the searches and checks
// that walk rows of a 24- or 32-bit picture. SSE2 where the compiler offers it (every x86-64
// target), else the same answer pixel by pixel.
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zephyrin {

// Inclusive bounds of blue, green and red.
struct ChannelBounds {
  uint8_t low[3] = {0, 0, 0};
  uint8_t high[3] = {255, 255, 255};

  // Bounds within `tolerance` of a pixel's channels (blue, green, red), held to 0..255; a negative
  // tolerance holds nothing.
  static ChannelBounds Around(const uint8_t* bgr, int tolerance) {
    // Beyond these every byte, or none, is within.
    const int widen = tolerance < -256 ? -256 : tolerance > 255 ? 255 : tolerance;
    ChannelBounds bounds;
    for (int c = 0; c < 3; ++c) {
      const int low = bgr[c] - widen;
      const int high = bgr[c] + widen;
      bounds.low[c] = static_cast<uint8_t>(low < 0 ? 0 : low > 255 ? 255 : low);
      bounds.high[c] = static_cast<uint8_t>(high > 255 ? 255 : high < 0 ? 0 : high);
    }
    return bounds;
  }

  bool Holds(const uint8_t* bgr) const {
    return bgr[0] >= low[0] && bgr[0] <= high[0] && bgr[1] >= low[1] && bgr[1] <= high[1] && bgr[2] >= low[2] &&
           bgr[2] <= high[2];
  }
};

// HB: bytes per pixel, 3 or 4. Reads 16 * HB bytes.
template <size_t HB>
class PixelRunTest {
 public:
  static_assert(HB == 3 || HB == 4);
  static constexpr size_t kPixels = 16;
  static constexpr size_t kBytes = kPixels * HB;

  explicit PixelRunTest(const ChannelBounds& bounds) : bounds_(bounds) {
#if defined(__SSE2__)
    alignas(16) uint8_t low[kBytes];
    alignas(16) uint8_t high[kBytes];
    for (size_t b = 0; b < kBytes; ++b) {
      const size_t channel = b % HB;
      low[b] = channel < 3 ? bounds.low[channel] : 0;
      high[b] = channel < 3 ? bounds.high[channel] : 255;
    }
    for (size_t v = 0; v < HB; ++v) {
      low_[v] = _mm_load_si128(reinterpret_cast<const __m128i*>(low + 16 * v));
      high_[v] = _mm_load_si128(reinterpret_cast<const __m128i*>(high + 16 * v));
    }
#endif
  }

  // Bit HB * k of the result is set when pixel k of the sixteen from `pixels` lies within the
  // bounds; no other bit is set.
  uint64_t operator()(const uint8_t* pixels) const {
#if defined(__SSE2__)
    uint64_t inside = 0;
    for (size_t v = 0; v < HB; ++v) {
      const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + 16 * v));
      const __m128i aboveLow = _mm_cmpeq_epi8(_mm_max_epu8(h, low_[v]), h);
      const __m128i belowHigh = _mm_cmpeq_epi8(_mm_min_epu8(h, high_[v]), h);
      const auto bits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_and_si128(aboveLow, belowHigh)));
      inside |= uint64_t{bits} << (16 * v);
    }
    // A pixel is within when its three channel bytes are.
    return inside & (inside >> 1) & (inside >> 2) & kPixelStarts;
#else
    uint64_t inside = 0;
    for (size_t k = 0; k < kPixels; ++k) {
      if (bounds_.Holds(pixels + HB * k)) inside |= uint64_t{1} << (HB * k);
    }
    return inside;
#endif
  }

  // Whether any of `count` pixels from `pixels` lies within the bounds; bytes at or beyond `end`
  // are never read.
  bool AnyWithin(const uint8_t* pixels, size_t count, const uint8_t* end) const {
    for (size_t done = 0; done < count; done += kPixels) {
      const uint8_t* from = pixels + HB * done;
      const size_t now = count - done < kPixels ? count - done : kPixels;
      if (end - from >= static_cast<ptrdiff_t>(kBytes)) {
        if ((*this)(from) & FirstPixels(now)) return true;
      } else {
        for (size_t k = 0; k < now; ++k) {
          if (bounds_.Holds(from + HB * k)) return true;
        }
      }
    }
    return false;
  }

  // The bits that stand for the first `count` pixels.
  static constexpr uint64_t FirstPixels(size_t count) {
    return count >= kPixels ? kPixelStarts : kPixelStarts & ((uint64_t{1} << (HB * count)) - 1);
  }

 private:
  static constexpr uint64_t MakePixelStarts() {
    uint64_t bits = 0;
    for (size_t k = 0; k < kPixels; ++k) bits |= uint64_t{1} << (HB * k);
    return bits;
  }
  static constexpr uint64_t kPixelStarts = MakePixelStarts();

  ChannelBounds bounds_;
#if defined(__SSE2__)
  __m128i low_[HB];
  __m128i high_[HB];
#endif
};

}  // namespace zephyrin
