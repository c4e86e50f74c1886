#pragma once
// A fresh directory for one test, removed with everything in it afterwards.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "settings/file_bytes.h"

namespace zephyrin {

class TempDirectory {
 public:
  // `name` may hold UTF-8 to put the directory under a non-ASCII name.
  explicit TempDirectory(const std::string& name = "zephyrin") {
    std::random_device random;
    const std::string unique = name + "-" + std::to_string(random());
    const std::u8string path = (std::filesystem::temp_directory_path() / PathFromUtf8(unique)).u8string();
    path_.assign(path.begin(), path.end());
    std::filesystem::create_directories(PathFromUtf8(path_));
  }
  ~TempDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(PathFromUtf8(path_), ignored);
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  // UTF-8 path of a file in the directory.
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  static void Write(const std::string& utf8Path, const std::string& bytes) {
    std::ofstream(PathFromUtf8(utf8Path), std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& utf8Path) { return ReadFileBytes(utf8Path).bytes; }
  static bool Exists(const std::string& utf8Path) { return std::filesystem::exists(PathFromUtf8(utf8Path)); }

 private:
  std::string path_;
};

}  // namespace zephyrin
