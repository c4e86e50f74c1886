#pragma once
// Numbers of the dialog templates; the pictures' numbers are in resources/art/resource_ids.h.
namespace zephyrin {

inline constexpr int kAboutDialogId = 100;
inline constexpr int kMainDialogId = 102;

}  // namespace zephyrin
