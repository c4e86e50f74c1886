// The resource script names exactly the pictures the generator draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "resources/art/art_catalogue.h"

namespace zephyrin {
namespace {

TEST(ResourceScript, NamesEveryBitmapAndIconTheGeneratorWrites) {
  // The path starts from this source file; three parent steps lead out of tests/art to the root.
  const std::filesystem::path script =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "resources" / "art.rc";
  std::ifstream in(script);
  ASSERT_TRUE(in) << script;
  std::set<std::string> listed;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string id, type, file;
    // Lines with fewer than three words and comment lines are passed over; what remains must be a
    // resource entry.
    if (!(words >> id >> type >> file) || id.starts_with("//")) continue;
    EXPECT_EQ(file, "\"" + id + (type == "ICON" ? ".ico" : ".bmp") + "\"") << line;
    // The key joins type and id, as in "BITMAP 150", so a bitmap and an icon may share a number.
    EXPECT_TRUE(listed.insert(type + " " + id).second) << "listed twice: " << line;
  }
  std::set<std::string> drawn;
  for (const int id : BitmapResourceIds()) drawn.insert("BITMAP " + std::to_string(id));
  for (const int id : IconResourceIds()) drawn.insert("ICON " + std::to_string(id));
  // Comparing whole sets catches a missing entry as well as one that nothing draws.
  EXPECT_EQ(listed, drawn);
}

}  // namespace
}  // namespace zephyrin
