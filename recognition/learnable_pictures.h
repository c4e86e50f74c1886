#pragma once
// The pictures the reader knows the game by and can learn from its screen: the marker pictures
// and the empty board, by resource id, with their sizes.
#include <array>
#include <optional>

#include "platform/geometry.h"
#include "recognition/aim.h"
#include "resources/art/resource_ids.h"

namespace zephyrin {

struct LearnablePicture {
  int id = 0;
  PixelSize size;
};

inline constexpr std::array<LearnablePicture, 9> kLearnablePictures{{
    {998, {7, 23}},
    {997, {6, 25}},
    {996, {7, 25}},
    {157, {13, 12}},
    {166, {13, 12}},
    {167, {12, 11}},
    {168, {12, 11}},
    {173, {12, 11}},
    {resource::kEmptyBoard, {kBoardRegionWidth, kBoardRegionHeight}},
}};

// The size of a learnable picture; nothing for any other id.
constexpr std::optional<PixelSize> LearnablePictureSize(int id) {
  for (const LearnablePicture& picture : kLearnablePictures) {
    if (picture.id == id) return picture.size;
  }
  return std::nullopt;
}

}  // namespace zephyrin
