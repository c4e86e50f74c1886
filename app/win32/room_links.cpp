/*
 * Looks a Rooms command up in a fixed table and builds its page address; an id outside the table
 * gives an empty string, which WindowCommands::OnCommand reports as not handled.
 */
#include "app/win32/room_links.h"

#include "app/win32/window_command_ids.h"
#include "site/maker_site.h"

namespace zephyrin {

namespace {

struct Room {
  int command;
  std::string_view tab;
};

constexpr Room kRooms[] = {
    {command::kRoomTopics, "topics"}, {command::kRoomTeens, "teens"}, {command::kRoom20s, "20s"},
    {command::kRoom30s, "30s"},       {command::kRoom40s, "40s"},     {command::kRoom50Plus, "50"},
};

}  // namespace

std::string RoomAddress(int command) {
  for (const Room& room : kRooms) {
    if (room.command == command) {
      // For command 32785 the path is /games/balloonbounce?tab=50.
      return GamePage(std::string(kGamePath).append("?tab=").append(room.tab));
    }
  }
  return {};
}

}  // namespace zephyrin
