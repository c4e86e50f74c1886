#pragma once
// Command ids of the main menu (129), the tray menu (137) and the Collapse button.
namespace zephyrin::command {

inline constexpr int kProgramOptions = 32771;
inline constexpr int kRequestAFeature = 32772;
inline constexpr int kAbout = 32774;
inline constexpr int kWebsite = 32775;
inline constexpr int kBugReport = 32777;
inline constexpr int kRoomTopics = 32778;
inline constexpr int kRoomTeens = 32779;
inline constexpr int kInstructions = 32781;
inline constexpr int kRoom20s = 32782;
inline constexpr int kRoom30s = 32783;
inline constexpr int kRoom40s = 32784;
inline constexpr int kRoom50Plus = 32785;
inline constexpr int kTrayRestore = 32789;
inline constexpr int kTrayOptions = 32791;
inline constexpr int kAppExit = 57665;  // the standard application-exit command
inline constexpr int kCollapse = 1006;

}  // namespace zephyrin::command
