#pragma once
// A file of its own for a fuzz target that must go through the file system, in a fresh directory under
// the temporary directory ($TMPDIR; scripts/fuzz points it into build/fuzz/). Removed with its directory.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace zephyrin {

class ScratchFile {
 public:
  explicit ScratchFile(std::string_view name) {
    std::random_device random;
    std::error_code error;
    directory_ = std::filesystem::temp_directory_path(error) / ("zephyrin-fuzz-" + std::to_string(random()));
    std::filesystem::create_directories(directory_, error);
    path_ = (directory_ / name).string();
  }
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::string& Path() const { return path_; }

  bool Write(std::string_view bytes) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return !out.fail();
  }

 private:
  std::filesystem::path directory_;
  std::string path_;
};

}  // namespace zephyrin
