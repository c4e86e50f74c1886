#include "settings/file_bytes.h"

#include <fstream>
#include <random>
#include <system_error>

namespace zephyrin {
namespace fs = std::filesystem;

namespace {

bool WriteWhole(std::ofstream& out, std::string_view bytes) {
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

fs::path TemporaryBeside(const fs::path& target) {
  std::random_device random;
  fs::path temporary = target;
  temporary += ".tmp" + std::to_string(random() % 1000000u);
  return temporary;
}

}  // namespace

fs::path PathFromUtf8(std::string_view utf8Path) {
  const std::u8string text(reinterpret_cast<const char8_t*>(utf8Path.data()), utf8Path.size());
  return fs::path(text);
}

FileReadResult ReadFileBytes(std::string_view utf8Path) {
  FileReadResult result;
  const fs::path path = PathFromUtf8(utf8Path);
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) {
    result.status = FileReadStatus::kMissing;
    return result;
  }
  if (error || !fs::is_regular_file(status)) return result;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size > kMaxFileBytes) return result;

  std::ifstream in(path, std::ios::binary);
  if (!in) return result;
  result.bytes.resize(static_cast<size_t>(size));
  in.read(result.bytes.data(), static_cast<std::streamsize>(size));
  result.bytes.resize(static_cast<size_t>(in.gcount()));
  if (in.bad()) {
    result.bytes.clear();
    return result;
  }
  result.status = FileReadStatus::kRead;
  return result;
}

bool ReplaceFileBytes(std::string_view utf8Path, std::string_view bytes) {
  const fs::path target = PathFromUtf8(utf8Path);
  const fs::path temporary = TemporaryBeside(target);
  std::error_code error;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out.is_open()) {
      if (!WriteWhole(out, bytes)) {
        fs::remove(temporary, error);
        return false;
      }
      fs::rename(temporary, target, error);
      if (!error) return true;
      fs::remove(temporary, error);
    }
  }
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  return out.is_open() && WriteWhole(out, bytes);
}

}  // namespace zephyrin
