/*
 * Cuts paths into parts and joins them again purely as text, without asking the file system
 * whether anything exists. ConfiguredSoundPath heads the chain: it takes the executable's
 * directory, and ResolveSoundPath puts the parts of the configured name behind it by way of
 * SplitPath and MakePath.
 */
#include "settings/paths.h"

namespace zephyrin {
namespace {

constexpr std::string_view kSeparators = "\\/";

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsNetworkPath(std::string_view path) { return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]); }

// Searches again from the position just replaced, so a replacement that forms a new match is
// replaced too: three backslashes in a row shrink to one. `to` must not contain `from`, or the
// loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to, size_t start) {
  for (size_t at = text.find(from, start); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  if (path.size() >= 2 && path[1] == ':') {
    parts.drive = path.substr(0, 2);
    path.remove_prefix(2);
  }
  const size_t lastSeparator = path.find_last_of(kSeparators);
  if (lastSeparator != std::string_view::npos) {
    parts.directory = path.substr(0, lastSeparator + 1);
    path.remove_prefix(lastSeparator + 1);
  }
  const size_t dot = path.rfind('.');
  // When there is no dot, npos makes this the whole remainder. "a.tar.gz" gives the name "a.tar"
  // and the extension ".gz".
  parts.name = path.substr(0, dot);
  if (dot != std::string_view::npos) parts.extension = path.substr(dot);
  return parts;
}

std::string MakePath(const PathParts& parts) {
  std::string path;
  if (!parts.drive.empty()) path.append(1, parts.drive.front()).append(":");
  if (!parts.directory.empty()) {
    path += parts.directory;
    if (!IsSeparator(path.back())) path += '\\';
  }
  path += parts.name;
  if (!parts.extension.empty()) {
    if (parts.extension.front() != '.') path += '.';
    path += parts.extension;
  }
  return path;
}

std::string GetModuleDirectory(std::string_view modulePath) {
  const size_t lastSeparator = modulePath.find_last_of(kSeparators);
  if (lastSeparator == std::string_view::npos) return ".";
  // For "C:\app.exe" this is "C:" without a separator; ResolveSoundPath adds one before it joins
  // anything.
  return std::string(modulePath.substr(0, lastSeparator));
}

std::string ReplaceFileName(std::string_view path, std::string_view fileName) {
  const size_t lastSeparator = path.find_last_of(kSeparators);
  const size_t keep = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
  return std::string(path.substr(0, keep)).append(fileName);
}

std::string ResolveSoundPath(std::string_view baseDirectory, std::string_view fileName) {
  const PathParts file = SplitPath(fileName);
  if (!file.drive.empty() || IsNetworkPath(fileName)) return std::string(fileName);

  std::string base(baseDirectory);
  ReplaceAll(base, "/", "\\", 0);
  // Added even if the directory already ends in a separator, since the collapse below removes the
  // double.
  base += '\\';
  // Collapse doubled separators, but keep the two that open a network path.
  ReplaceAll(base, "\\\\", "\\", IsNetworkPath(base) ? 1 : 0);

  PathParts resolved = SplitPath(base);
  resolved.directory += file.directory;  // the prepared base ends in "\", so it is all directory
  resolved.name = file.name;
  resolved.extension = file.extension;
  return MakePath(resolved);
}

std::string ConfiguredSoundPath(std::string_view modulePath, std::string_view soundFile) {
  if (soundFile.empty()) return {};
  return ResolveSoundPath(GetModuleDirectory(modulePath), soundFile);
}

}  // namespace zephyrin
