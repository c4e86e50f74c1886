/*
 * Writes each picture to a file named by its resource id and loads by going through the fixed list
 * of learnable pictures, not the directory, so other files there are not opened. Keep and Load
 * agree on the names through FileOf. A failure on either side skips that one picture and is not
 * reported to the caller.
 */
#include "app/learned_picture_folder.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "recognition/learnable_pictures.h"
#include "resources/art/bmp_file.h"
#include "settings/file_bytes.h"

namespace zephyrin {

std::string LearnedPictureFolder::FileOf(int resourceId) const {
  const std::filesystem::path file = PathFromUtf8(path_) / (std::to_string(resourceId) + ".bmp");
  // u8string may hold char8_t, which does not convert to std::string, so the UTF-8 bytes are
  // copied over one by one.
  const std::u8string text = file.u8string();
  return std::string(text.begin(), text.end());
}

void LearnedPictureFolder::Keep(int resourceId, const Bitmap& picture) {
  const std::vector<uint8_t> bytes = EncodeBmp(picture);
  // Leaving here keeps an earlier file from being replaced by an empty one.
  if (bytes.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(PathFromUtf8(path_), error);
  // A picture that cannot be kept is learned again on the next run.
  static_cast<void>(ReplaceFileBytes(FileOf(resourceId),
                                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

std::vector<LearnedPicture> LearnedPictureFolder::Load() const {
  std::vector<LearnedPicture> pictures;
  for (const LearnablePicture& learnable : kLearnablePictures) {
    const FileReadResult file = ReadFileBytes(FileOf(learnable.id));
    if (file.status != FileReadStatus::kRead) continue;
    Bitmap picture = DecodeBmp24(std::vector<uint8_t>(file.bytes.begin(), file.bytes.end()));
    if (!picture || picture.Width() != learnable.size.width || picture.Height() != learnable.size.height) continue;
    pictures.push_back({learnable.id, std::move(picture)});
  }
  return pictures;
}

}  // namespace zephyrin
