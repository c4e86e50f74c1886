/*
 * Checks the string functions that take paths apart and build them. They work on text alone, with
 * Windows and Unix separators on any system, so the tests need no files.
 */
#include "settings/paths.h"

#include <gtest/gtest.h>

namespace zephyrin {
namespace {

// The directory keeps its last separator and the extension its dot, so the four parts joined in
// order give the path back. A drive is a letter with its colon; a share belongs to the directory.
// A dot counts only after the last separator: "a.b\\noext" has no extension, while ".wav" is all
// extension and has an empty name.
TEST(Paths, SplitPathFollowsThePlatformSplit) {
  struct Case {
    const char* path;
    PathParts parts;
  };
  const Case cases[] = {
      {"C:\\Games\\Orvantic.wav", {"C:", "\\Games\\", "Orvantic", ".wav"}},
      {"sounds/beep.old.wav", {"", "sounds/", "beep.old", ".wav"}},
      {"a.b\\noext", {"", "a.b\\", "noext", ""}},
      {".wav", {"", "", "", ".wav"}},
      {"D:name", {"D:", "", "name", ""}},
      {"\\\\server\\share\\x.wav", {"", "\\\\server\\share\\", "x", ".wav"}},
      {"", {"", "", "", ""}},
  };
  for (const Case& c : cases) {
    const PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.drive, c.parts.drive) << c.path;
    EXPECT_EQ(parts.directory, c.parts.directory) << c.path;
    EXPECT_EQ(parts.name, c.parts.name) << c.path;
    EXPECT_EQ(parts.extension, c.parts.extension) << c.path;
  }
}

TEST(Paths, MakePathAddsTheMissingSeparatorAndDot) {
  EXPECT_EQ(MakePath({"C:", "\\Games", "a", "wav"}), "C:\\Games\\a.wav");
  // An existing separator is kept as it is, even a forward slash. With no directory at all none is
  // added, as the last case shows.
  EXPECT_EQ(MakePath({"C:", "\\Games/", "a", ".wav"}), "C:\\Games/a.wav");
  EXPECT_EQ(MakePath({"", "", "a", ""}), "a");
}

TEST(Paths, ModuleDirectoryAndSettingsFileNameCutAtTheLastSeparator) {
  EXPECT_EQ(GetModuleDirectory("C:\\Program Files\\Zephyrin\\Zephyrin.exe"), "C:\\Program Files\\Zephyrin");
  EXPECT_EQ(GetModuleDirectory("/opt/zephyrin/Zephyrin.exe"), "/opt/zephyrin");
  // A bare file name gives "." here so that the result is usable as a folder, while
  // ReplaceFileName below simply returns the new name.
  EXPECT_EQ(GetModuleDirectory("Zephyrin.exe"), ".");
  EXPECT_EQ(ReplaceFileName("C:\\Z\\Zephyrin.exe", "Orvantic.ini"), "C:\\Z\\Orvantic.ini");
  EXPECT_EQ(ReplaceFileName("Zephyrin.exe", "Orvantic.ini"), "Orvantic.ini");
}

// The base is tidied and the file is not: runs of separators in the base become one backslash,
// except for the pair that opens a share, while "sounds\\\\start" keeps both of its own. A file
// that starts with a drive or a share replaces the base, even "d:relative.wav", which names no
// folder.
TEST(Paths, ResolveSoundPath) {
  struct Case {
    const char* base;
    const char* file;
    const char* resolved;
  };
  const Case cases[] = {
      {"C:\\Games\\Zephyrin", "Orvantic.wav", "C:\\Games\\Zephyrin\\Orvantic.wav"},
      {"C:/Games//Zephyrin", "Orvantic.wav", "C:\\Games\\Zephyrin\\Orvantic.wav"},
      {"C:\\Games\\\\\\Zephyrin\\", "Orvantic.wav", "C:\\Games\\Zephyrin\\Orvantic.wav"},
      {"C:\\Games", "sounds/start.wav", "C:\\Games\\sounds/start.wav"},
      {"C:\\Games", "sounds\\\\start", "C:\\Games\\sounds\\\\start"},
      {"C:\\Games", "D:\\Music\\a.wav", "D:\\Music\\a.wav"},
      {"C:\\Games", "d:relative.wav", "d:relative.wav"},
      {"C:\\Games", "\\\\nas\\media\\a.wav", "\\\\nas\\media\\a.wav"},
      {"\\\\nas\\apps\\\\Zephyrin", "Orvantic.wav", "\\\\nas\\apps\\Zephyrin\\Orvantic.wav"},
      {"//nas/apps/Zephyrin", "Orvantic.wav", "\\\\nas\\apps\\Zephyrin\\Orvantic.wav"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveSoundPath(c.base, c.file), c.resolved) << c.base << " + " << c.file;
}

}  // namespace
}  // namespace zephyrin
