#pragma once
// The pictures learned from the game's screen, kept beside the program for the next start: a
// folder "LearnedPictures" next to the settings file, one 24-bit BMP file a picture, named by its
// resource id ("998.bmp"). Deleting the folder returns the program to its own pictures.
#include <string>
#include <vector>

#include "recognition/marker_learning.h"
#include "recognition/picture_shelf.h"

namespace zephyrin {

inline constexpr char kLearnedPicturesFolder[] = "LearnedPictures";

class LearnedPictureFolder final : public PictureShelf {
 public:
  // The folder's path (UTF-8); it is made when the first picture is kept.
  explicit LearnedPictureFolder(std::string utf8Path) : path_(std::move(utf8Path)) {}

  // Writes the picture's file in one step: a reader sees the old file or the new one, whole.
  // A picture that cannot be written is not kept, silently.
  void Keep(int resourceId, const Bitmap& picture) override;
  // Every kept picture that is a whole 24-bit picture of the size its resource has; any other
  // file under one of the names (cut short, of other depth or size, no picture at all) is passed
  // over.
  std::vector<LearnedPicture> Load() const;

 private:
  std::string FileOf(int resourceId) const;

  std::string path_;
};

}  // namespace zephyrin
