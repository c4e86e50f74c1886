#pragma once
// Numbers of the resources the window chrome loads.
namespace zephyrin {

inline constexpr int kAboutDialogId = 100;
inline constexpr int kMainDialogId = 102;

inline constexpr int kSkinBitmapId = 156;
inline constexpr int kGemBitmapId = 158;   // red gem pointing down, 23 x 23
inline constexpr int kRingBitmapId = 172;  // red target ring, 20 x 20

inline constexpr int kProgramIconId = 128;
inline constexpr int kOptionsIconAId = 134;  // the options dialog's two 16 x 16 button icons
inline constexpr int kOptionsIconBId = 133;

}  // namespace zephyrin
