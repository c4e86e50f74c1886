#pragma once
// The "Rooms" menu: each room of the game is a page of the game's site.
#include <string>
#include <string_view>

namespace zephyrin {

inline constexpr std::string_view kGamePath = "/games/balloonbounce";

// The room page a Rooms command opens ("50+" is the room "50"); empty for any other command.
std::string RoomAddress(int command);

}  // namespace zephyrin
