// artgen --out DIR: writes every bitmap resource as DIR/<id>.bmp and every icon as DIR/<id>.ico.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "resources/art/art_catalogue.h"
#include "resources/art/bmp_file.h"
#include "resources/art/ico_file.h"
#include "resources/art/icons.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: artgen --out DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string_view(argv[1]) != "--out") return Usage();
  const std::filesystem::path out = argv[2];
  std::error_code error;
  std::filesystem::create_directories(out, error);
  if (error) {
    std::fprintf(stderr, "artgen: cannot create %s: %s\n", out.string().c_str(), error.message().c_str());
    return 1;
  }
  int failures = 0;
  const auto report = [&failures](bool written, const std::filesystem::path& path) {
    if (written) return;
    std::fprintf(stderr, "artgen: cannot write %s\n", path.string().c_str());
    ++failures;
  };
  for (const int id : zephyrin::BitmapResourceIds()) {
    const std::filesystem::path path = out / (std::to_string(id) + ".bmp");
    report(zephyrin::WriteBmpFile(zephyrin::DrawBitmapResource(id), path.string()), path);
  }
  for (const int id : zephyrin::IconResourceIds()) {
    const std::filesystem::path path = out / (std::to_string(id) + ".ico");
    report(zephyrin::WriteIcoFile(zephyrin::DrawIconResource(id), path.string()), path);
  }
  return failures == 0 ? 0 : 1;
}
