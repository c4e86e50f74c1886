#pragma once
// Which top-level windows may hold the game, and which of them are browsers whose page zoom the
// program resets.
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop.h"
#include "platform/input.h"

namespace zephyrin {

// Class-name substrings of windows that never hold the game (shell parts, tool windows, dialogs,
// known utilities), in the order tested; case-sensitive.
inline constexpr std::string_view kExcludedClasses[] = {"ThumbnailClass",
                                                        "Button",
                                                        "Shell_TrayWnd",
                                                        "Progman",
                                                        "SysListView32",
                                                        "SHELLDLL_DefView",
                                                        "SysHeader",
                                                        "CabinetWClass",
                                                        "Desktop User Picture",
                                                        "DV2ControlHost",
                                                        "SideBar",
                                                        "tooltips_class",
                                                        "WorkerW",
                                                        "Internet Explorer_Hidden",
                                                        "ComboLBox",
                                                        "ThumbnailStackClass",
                                                        "#32770",
                                                        "libBRDlg",
                                                        "TCallMonitorForm",
                                                        "HwndWrapper",
                                                        "WindowsForms",
                                                        "ACMON",
                                                        "YahooTesselMain",
                                                        "ROCKETDOCK",
                                                        "wndclass NumLock OSD",
                                                        "BasicWindow",
                                                        "TStarForm",
                                                        "RfFloatingBar",
                                                        "TForm1",
                                                        "Afx:0000000000400000:0",
                                                        "CompatWindowDesktop",
                                                        "StartMenuSearchPane",
                                                        "MagnifierWindow",
                                                        "SymHTMLDialog",
                                                        "Windows.UI.Core.CoreWindow",
                                                        "PokkiSimpleAppClass",
                                                        "OSKMainClass",
                                                        "CisMainWizard",
                                                        "OtakuSoftware",
                                                        "Qt5QWindow"};
inline constexpr std::string_view kExcludedTitle = "Microsoft Store";

// Candidates must be larger than this (outer width and height, strictly).
inline constexpr int32_t kMinCandidateWidth = 450;
inline constexpr int32_t kMinCandidateHeight = 400;

// Lengths of the text buffers the window texts are read into (terminator included).
inline constexpr size_t kTitleBufferLength = 250;
inline constexpr size_t kClassBufferLength = 100;
inline constexpr size_t kChildTitleBufferLength = 16768;

// Browsers whose zoom the Ctrl+0 chord resets, by class-name substring; the frame class only
// counts with a descendant whose title names the browser (any case).
inline constexpr std::string_view kBrowserClasses[] = {"IEFrame", "Chrome_WidgetWin_1", "MozillaWindowClass"};
inline constexpr std::string_view kFrameHostClass = "ApplicationFrameWindow";
inline constexpr std::string_view kFrameHostedBrowserTitle = "Microsoft Edge";

// A window text as read into a buffer of `bufferLength` characters: at most bufferLength - 1
// of them (never a split UTF-8 sequence).
std::string ReadIntoBuffer(std::string text, size_t bufferLength);

// Top-level windows that may hold the game, in Z order (topmost first): visible, not minimised,
// with a title, of no excluded class, not titled as the store, and larger than 450 x 400.
std::vector<WindowHandle> ListCandidateWindows(const Desktop& desktop);

// The first descendant of `parent` (in enumeration order) with a non-empty title that contains
// every include and no exclude; case-insensitive for ASCII letters unless `caseSensitive`.
WindowHandle FindChildWindowByTitle(const Desktop& desktop, WindowHandle parent,
                                    const std::vector<std::string>& includes,
                                    const std::vector<std::string>& excludes, bool caseSensitive);

bool IsBrowserWindow(const Desktop& desktop, WindowHandle window);

// Sends Ctrl+0 (four key events, one at a time) when the window is a recognised browser; the
// chord goes to whichever window is in front.
void ResetBrowserZoom(const Desktop& desktop, Input& input, WindowHandle window);

}  // namespace zephyrin
