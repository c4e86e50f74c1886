#pragma once
// Path helpers for the files beside the executable. Paths are UTF-8 with Windows separators;
// both "\" and "/" count as separators.
#include <string>
#include <string_view>

namespace zephyrin {

// The parts of a path as the platform's path split gives them: the drive ("X:" when the second
// character is a colon), the directory up to and including the last separator, the base name,
// and the extension from the last "." of the name on.
struct PathParts {
  std::string drive;
  std::string directory;
  std::string name;
  std::string extension;
};

PathParts SplitPath(std::string_view path);

// The platform's path make: the drive letter and ":", the directory with a "\" added unless it
// ends in a separator, the name, and the extension with a "." added unless it starts with one.
std::string MakePath(const PathParts& parts);

// The directory of the executable's full path: everything before its last separator ("." for a
// bare file name).
std::string GetModuleDirectory(std::string_view modulePath);

// `path` with everything after its last separator replaced by `fileName`.
std::string ReplaceFileName(std::string_view path, std::string_view fileName);

// The playable path of a configured sound file: a name with a drive letter, or a network path
// ("\\server\share\..."), is returned unchanged; any other name is taken relative to
// `baseDirectory`, which is normalised to single backslashes (a leading "\\" of a network
// directory is kept). Separators inside `fileName` are left as written.
std::string ResolveSoundPath(std::string_view baseDirectory, std::string_view fileName);

// The sound to play for a configured name: ResolveSoundPath against the executable's directory;
// empty (nothing to play) when no name is configured.
std::string ConfiguredSoundPath(std::string_view modulePath, std::string_view soundFile);

}  // namespace zephyrin
