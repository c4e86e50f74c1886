#pragma once
// inspect --learn DIR FILE.bmp...: the game's pictures learned from screenshots of its window.
#include <string>
#include <vector>

namespace zephyrin {

// Shows the screenshots one after the other in one window of a simulated desktop, to a reader that
// learns as the program does, and keeps what it learns in DIR as the program keeps it beside
// itself (pictures already there are used first). Prints, for each file, where the game was found
// ("FILE: anchor X Y", or "FILE: no game"), then a line for each picture learned from it
// ("learned 998 from FILE"). 0 when a picture was learned, 1 when none, 2 for unreadable files.
int LearnFromScreenshots(const std::string& folder, const std::vector<std::string>& files);

}  // namespace zephyrin
