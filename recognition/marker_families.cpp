/*
 * Stores distinct marker samples and hands them ids on demand. Add admits a look only while its
 * family and greyness have more unheld ids than looks, and Pictures pairs looks with ids afresh on
 * each call, so no id is stored with a look.
 */
#include "recognition/marker_families.h"

namespace zephyrin {
namespace {

constexpr int kGreyLetterId = 168;

std::vector<uint8_t> Bytes(const Bitmap& picture) {
  std::vector<uint8_t> bytes;
  for (int32_t y = 0; y < picture.Height(); ++y) {
    const uint8_t* row = picture.TopRow(y);
    // Copies three bytes per pixel without any row padding, so equal pictures compare equal; the
    // sample must be 24-bit.
    bytes.insert(bytes.end(), row, row + 3 * static_cast<size_t>(picture.Width()));
  }
  return bytes;
}

// Only the small letters tell a grey look from a coloured one.
bool GreyOf(const MarkerSample& sample) {
  return sample.family == MarkerFamily::kSmallLetter && IsGrey(sample.picture);
}

}  // namespace

std::vector<int> MarkerFamilies::FreeIds(MarkerFamily family, bool grey) const {
  std::vector<int> ids;
  for (const int id : FamilyIds(family)) {
    // Outside the small letters no id counts as grey, so asking for grey ones yields an empty
    // list.
    const bool greyId = family == MarkerFamily::kSmallLetter && id == kGreyLetterId;
    if (greyId == grey && held_.count(id) == 0) ids.push_back(id);
  }
  return ids;
}

size_t MarkerFamilies::LooksOf(MarkerFamily family, bool grey) const {
  size_t count = 0;
  for (const Look& look : looks_) count += look.family == family && look.grey == grey ? 1 : 0;
  return count;
}

bool MarkerFamilies::Add(const MarkerSample& sample) {
  // The picture stays empty for the lookup, since ordering ignores it; it is cloned only once
  // accepted.
  Look look{sample.family, GreyOf(sample), Bytes(sample.picture), {}};
  if (looks_.count(look) != 0 || LooksOf(look.family, look.grey) >= FreeIds(look.family, look.grey).size()) {
    return false;
  }
  look.sample = sample.picture.Clone();
  looks_.insert(std::move(look));
  return true;
}

std::vector<LearnedPicture> MarkerFamilies::Pictures() const {
  std::vector<LearnedPicture> pictures;
  for (const MarkerFamily family : {MarkerFamily::kPrimary, MarkerFamily::kAnchorLetter, MarkerFamily::kSmallLetter}) {
    for (const bool grey : {false, true}) {
      const std::vector<int> ids = FreeIds(family, grey);
      size_t next = 0;
      for (const Look& look : looks_) {
        // Ids can run out here if Hold took one after the looks were added. A new look sorting
        // before the one on 167 takes 167 and moves that one to 173.
        if (look.family != family || look.grey != grey || next == ids.size()) continue;
        const int id = ids[next++];
        pictures.push_back({id, CutPicture(look.sample, id)});
      }
    }
  }
  return pictures;
}

}  // namespace zephyrin
