// artgen --out DIR: writes every bitmap resource as DIR/<id>.bmp and every icon as DIR/<id>.ico.
// artgen --out DIR --dpi N: writes the main window's pictures drawn at N dpi as DIR/<id>.bmp.
// artgen --out DIR --art builtin|alt: writes an art set's recognition pictures as DIR/<id>.bmp.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "resources/art/art_catalogue.h"
#include "resources/art/art_set.h"
#include "resources/art/bmp_file.h"
#include "resources/art/ico_file.h"
#include "resources/art/icons.h"
#include "resources/art/recognition_pictures.h"
#include "resources/art/scaled_chrome.h"

namespace {

// Exit status 2 means a bad command line; main returns 1 when the directory or a picture could not
// be written, so a calling script can tell the two apart.
int Usage() {
  std::fprintf(stderr, "usage: artgen --out DIR [--dpi N | --art builtin|alt]\n");
  return 2;
}

// A whole number from 1 to 10000, all of the text.
std::optional<int> ParseDpi(std::string_view text) {
  // At most five characters keeps the value at 99999 or less, so the sum below cannot overflow an
  // int. Leading zeros count: "00096" gives 96, "000096" is refused.
  if (text.empty() || text.size() > 5) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // The digit loop lets "0" and 10001 to 99999 through; they are refused here.
  if (value < 1 || value > 10000) return std::nullopt;
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  // argc includes the program's name: 3 is --out DIR alone, 5 adds one option with its value, so
  // --dpi and --art cannot be combined. Testing the count first ensures argv[1] exists.
  if ((argc != 3 && argc != 5) || std::string_view(argv[1]) != "--out") return Usage();
  std::optional<int> dpi;
  std::optional<zephyrin::ArtSet> art;
  if (argc == 5) {
    const std::string_view option = argv[3];
    if (option == "--dpi") {
      dpi = ParseDpi(argv[4]);
      if (!dpi) return Usage();
    } else if (option == "--art") {
      art = zephyrin::ParseArtSet(argv[4]);
      if (!art) return Usage();
    } else {
      return Usage();
    }
  }
  const std::filesystem::path out = argv[2];
  // With an error code the call reports failure instead of throwing; a directory that already
  // exists is no error.
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) {
    std::fprintf(stderr, "artgen: cannot create %s: %s\n", out.string().c_str(), error.message().c_str());
    return 1;
  }
  int failures = 0;
  // Counts a failure instead of stopping, so the remaining pictures are still written and each
  // failed path is named.
  const auto report = [&failures](bool written, const std::filesystem::path& path) {
    if (written) return;
    std::fprintf(stderr, "artgen: cannot write %s\n", path.string().c_str());
    ++failures;
  };
  // This branch and the next return, so an option's pictures replace the full resource set.
  if (dpi) {
    for (const int id : zephyrin::ChromePictureIds()) {
      const std::filesystem::path path = out / (std::to_string(id) + ".bmp");
      report(zephyrin::WriteBmpFile(zephyrin::DrawChromePicture(id, *dpi), path.string()), path);
    }
    return failures == 0 ? 0 : 1;
  }
  if (art) {
    for (const int id : zephyrin::RecognitionPictureIds()) {
      const std::filesystem::path path = out / (std::to_string(id) + ".bmp");
      report(zephyrin::WriteBmpFile(zephyrin::DrawRecognitionPicture(id, *art), path.string()), path);
    }
    return failures == 0 ? 0 : 1;
  }
  for (const int id : zephyrin::BitmapResourceIds()) {
    const std::filesystem::path path = out / (std::to_string(id) + ".bmp");
    report(zephyrin::WriteBmpFile(zephyrin::DrawBitmapResource(id), path.string()), path);
  }
  for (const int id : zephyrin::IconResourceIds()) {
    // The extension keeps an icon from overwriting a bitmap with the same id.
    const std::filesystem::path path = out / (std::to_string(id) + ".ico");
    report(zephyrin::WriteIcoFile(zephyrin::DrawIconResource(id), path.string()), path);
  }
  return failures == 0 ? 0 : 1;
}
