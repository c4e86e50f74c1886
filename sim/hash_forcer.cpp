/*
 * Makes a picture region hash to a wanted value by flipping low bits. Force hashes the region,
 * asks the policy about each pixel, and takes a plan from the cache or has Solve work one out,
 * then applies it. The cache lives as long as the HashForcer, so repeated content skips the
 * solving.
 */
#include "sim/hash_forcer.h"

#include "pixels/bitmap_hash.h"
#include "sim/hash_effects.h"
#include "sim/xor_basis.h"

namespace zephyrin {
namespace {

constexpr size_t kMaxPlans = 4096;

// Folds the policy's answers, in pixel order, into the key: a plan made under one policy could
// flip bytes that another forbids.
uint64_t Fingerprint(const std::vector<FlipUse>& uses) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (const FlipUse use : uses) h = (h ^ static_cast<uint64_t>(use)) * 0x100000001B3ull;
  return h;
}

}  // namespace

bool HashForcer::Force(Bitmap& picture, const Rect& region, uint32_t target, const FlipPolicy& policy) {
  if (!picture || picture.BitsPerPixel() != 24 || region.left < 0 || region.top < 0 ||
      region.right < region.left || region.bottom < region.top || region.right >= picture.Width() ||
      region.bottom >= picture.Height()) {
    return false;
  }
  const uint32_t current = HashBitmapRegion(picture, region);
  if (current == target) return true;

  const int32_t width = region.right - region.left + 1;
  const int32_t height = region.bottom - region.top + 1;
  std::vector<FlipUse> uses(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      uses[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          policy(region.left + x, region.top + y);

  const Key key{region.left, region.top, region.right, region.bottom, current, target, Fingerprint(uses)};
  auto found = plans_.find(key);
  if (found == plans_.end()) {
    Plan plan;
    // Solving comes before any flip, so a failure leaves the picture untouched.
    if (!Solve(current ^ target, uses, plan)) return false;
    // Dropping every plan only costs solving again, and it bounds the memory.
    if (plans_.size() >= kMaxPlans) plans_.clear();
    found = plans_.emplace(key, std::move(plan)).first;
  }
  const uint32_t rowBytes = static_cast<uint32_t>(width) * 3;
  // For a region 19 pixels wide a row has 57 bytes, so index 60 is row 1, byte 3: the first
  // channel of its second pixel.
  for (const uint32_t index : found->second) {
    uint8_t* row = picture.TopRow(region.top + static_cast<int32_t>(index / rowBytes));
    row[static_cast<size_t>(region.left) * 3 + index % rowBytes] ^= 1;
  }
  return true;
}

// The effects of several flips XOR together, so the task is to find a set of bytes whose effects
// XOR to delta.
bool HashForcer::Solve(uint32_t delta, const std::vector<FlipUse>& uses, Plan& plan) {
  const std::vector<uint32_t> effects = LowBitEffects(uses.size() * 3);
  XorBasis basis;
  std::vector<uint32_t> taken;
  // Fallback pixels are looked at only when the preferred ones leave the basis short of full.
  for (const FlipUse wanted : {FlipUse::kPreferred, FlipUse::kFallback}) {
    for (size_t pixel = 0; pixel < uses.size() && !basis.Full(); ++pixel) {
      if (uses[pixel] != wanted) continue;
      for (size_t channel = 0; channel < 3 && !basis.Full(); ++channel) {
        const size_t index = pixel * 3 + channel;
        if (basis.Add(effects[index])) taken.push_back(static_cast<uint32_t>(index));
      }
    }
  }
  const std::optional<uint32_t> recipe = basis.Express(delta);
  if (!recipe) return false;
  plan.clear();
  // Bit i of the recipe stands for the i-th byte the basis accepted: a recipe of binary 101 flips
  // taken[0] and taken[2].
  for (size_t i = 0; i < taken.size(); ++i)
    if (*recipe >> i & 1) plan.push_back(taken[i]);
  return true;
}

}  // namespace zephyrin
