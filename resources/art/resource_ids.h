#pragma once
// Numbers of the program's bitmap and icon resources.

namespace zephyrin::resource {

// Button faces, by caption: normal, hover, pressed, disabled.
inline constexpr int kAutoPlayFaces[4] = {150, 151, 152, 164};
inline constexpr int kStopFaces[4] = {153, 154, 155, 159};
inline constexpr int kShowHintFaces[4] = {147, 148, 149, 163};
inline constexpr int kPlayHintFaces[4] = {144, 145, 146, 162};
inline constexpr int kCollapseFaces[4] = {138, 139, 140, 160};
inline constexpr int kExpandFaces[4] = {141, 142, 143, 161};

inline constexpr int kSkin = 156;
inline constexpr int kPreviewGem = 158;
inline constexpr int kPreviewRing = 172;

// Recognition pictures: the game's own pixels.
inline constexpr int kPrimaryMarkers[3] = {998, 997, 996};  // in search order
inline constexpr int kSecondaryMarkersA[2] = {157, 166};
inline constexpr int kSecondaryMarkersB[3] = {167, 168, 173};
inline constexpr int kEmptyBoard = 169;

inline constexpr int kProgramIcon = 128;
inline constexpr int kPlayIcon = 133;
inline constexpr int kFolderIcon = 134;

}  // namespace zephyrin::resource
