// The part of the Chromium embedding library's C interface that zbrowser calls, for the library of
// engine branch 2454 on 64-bit Windows. Only what the host uses is named; the rest of each structure
// is a gap of the right size. The sizes and offsets checked at the end are those of branch 2454's
// published headers (include/capi/*.h, include/internal/cef_types*.h), compiled with
// x86_64-w64-mingw32-gcc and read with sizeof and offsetof. A struct the library owns and only hands
// to us (browser, browser host, command line) is declared up to the last member we call.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace zbrowser::engine {

static_assert(sizeof(void*) == 8, "the declarations are those of the 64-bit library");

// The library's strings are UTF-16; a string we pass in is borrowed (no release function), the
// library copies what it keeps.
struct String {
  wchar_t* text;
  size_t length;
  void (*release_text)(wchar_t* text);
};

// Every counted structure starts with this: its size and its reference-count functions.
struct Counted {
  size_t size;
  void (*add_ref)(Counted* self);
  int (*release)(Counted* self);
  int (*has_one_ref)(Counted* self);
};

struct MainArgs {
  HINSTANCE instance;
};

enum LogSeverity : int { kLogError = 4, kLogDisable = 99 };

struct Settings {
  size_t size;
  int single_process;
  int no_sandbox;
  unsigned char unused_subprocess_to_loop_flags[40];
  String cache_path;
  String user_data_path;
  unsigned char unused_cookies_to_locale[80];
  String log_file;
  LogSeverity log_severity;
  String javascript_flags;
  String resources_dir_path;
  String locales_dir_path;
  unsigned char unused_rest[48];
};

struct BrowserSettings {
  size_t size;
  unsigned char unused_frame_rate[8];
  String standard_font_family;
  String fixed_font_family;
  String serif_font_family;
  String sans_serif_font_family;
  String cursive_font_family;
  String fantasy_font_family;
  unsigned char unused_rest[152];
};

struct WindowInfo {
  DWORD ex_style;
  String window_name;
  DWORD style;
  int x;
  int y;
  int width;
  int height;
  HWND parent_window;
  unsigned char unused_rest[24];
};

enum KeyEventType : int { kRawKeyDown = 0, kKeyDown, kKeyUp, kChar };
constexpr uint32_t kControlDown = 1u << 2;

struct KeyEvent {
  KeyEventType type;
  uint32_t modifiers;
  int windows_key_code;
  unsigned char unused_rest[16];
};

struct CommandLine {
  Counted base;
  void* unused_slots[14];
  void (*append_switch)(CommandLine* self, const String* name);
};

struct BrowserHost;

struct Browser {
  Counted base;
  BrowserHost* (*get_host)(Browser* self);
};

struct BrowserHost {
  Counted base;
  void* unused_get_browser;
  void (*close_browser)(BrowserHost* self, int force_close);
  void (*set_focus)(BrowserHost* self, int focus);
  void* unused_set_window_visibility;
  HWND (*get_window_handle)(BrowserHost* self);
  void* unused_slots[3];
  double (*get_zoom_level)(BrowserHost* self);
  void (*set_zoom_level)(BrowserHost* self, double level);
};

struct App {
  Counted base;
  void (*on_before_command_line_processing)(App* self, const String* process_type, CommandLine* command_line);
  void* unused_slots[4];
};

struct DisplayHandler {
  Counted base;
  void* unused_on_address_change;
  void (*on_title_change)(DisplayHandler* self, Browser* browser, const String* title);
  void* unused_favicon_to_status[4];
  int (*on_console_message)(DisplayHandler* self, Browser* browser, const String* message, const String* source,
                            int line);
};

struct LifeSpanHandler {
  Counted base;
  void* unused_on_before_popup;
  void (*on_after_created)(LifeSpanHandler* self, Browser* browser);
  void* unused_run_modal;
  int (*do_close)(LifeSpanHandler* self, Browser* browser);
  void (*on_before_close)(LifeSpanHandler* self, Browser* browser);
};

struct KeyboardHandler {
  Counted base;
  int (*on_pre_key_event)(KeyboardHandler* self, Browser* browser, const KeyEvent* event, MSG* os_event,
                          int* is_keyboard_shortcut);
  void* unused_on_key_event;
};

struct LoadHandler {
  Counted base;
  void (*on_loading_state_change)(LoadHandler* self, Browser* browser, int is_loading, int can_go_back,
                                  int can_go_forward);
  void* unused_slots[3];
};

struct Client {
  Counted base;
  void* unused_menu_and_dialog[2];
  DisplayHandler* (*get_display_handler)(Client* self);
  void* unused_download_to_jsdialog[6];
  KeyboardHandler* (*get_keyboard_handler)(Client* self);
  LifeSpanHandler* (*get_life_span_handler)(Client* self);
  LoadHandler* (*get_load_handler)(Client* self);
  void* unused_rest[3];
};

// The library's exports that the host calls.
using ApiHash = const char* (*)(int entry);
using ExecuteProcess = int (*)(const MainArgs* args, App* app, void* sandbox_info);
using Initialize = int (*)(const MainArgs* args, const Settings* settings, App* app, void* sandbox_info);
using RunMessageLoop = void (*)();
using QuitMessageLoop = void (*)();
using Shutdown = void (*)();
using CreateBrowser = int (*)(const WindowInfo* window, Client* client, const String* url,
                              const BrowserSettings* settings, void* request_context);

// cef_api_hash(0) of branch 2454 for Windows: the library must be the one these declarations describe.
inline constexpr char kApiHash[] = "66b3cacab3812623bf9f2ecf96847f222ce8869e";

// Sizes and offsets of branch 2454's structures on x86-64 Windows.
static_assert(sizeof(String) == 24);
static_assert(sizeof(Counted) == 32 && offsetof(Counted, release) == 16 && offsetof(Counted, has_one_ref) == 24);
static_assert(sizeof(MainArgs) == 8);
static_assert(sizeof(Settings) == 336);
static_assert(offsetof(Settings, single_process) == 8 && offsetof(Settings, no_sandbox) == 12);
static_assert(offsetof(Settings, cache_path) == 56 && offsetof(Settings, user_data_path) == 80);
static_assert(offsetof(Settings, log_file) == 184 && offsetof(Settings, log_severity) == 208);
static_assert(offsetof(Settings, javascript_flags) == 216);
static_assert(offsetof(Settings, resources_dir_path) == 240 && offsetof(Settings, locales_dir_path) == 264);
static_assert(sizeof(BrowserSettings) == 312 && offsetof(BrowserSettings, standard_font_family) == 16);
static_assert(offsetof(BrowserSettings, fixed_font_family) == 40 && offsetof(BrowserSettings, serif_font_family) == 64);
static_assert(offsetof(BrowserSettings, sans_serif_font_family) == 88);
static_assert(offsetof(BrowserSettings, cursive_font_family) == 112 && offsetof(BrowserSettings, fantasy_font_family) == 136);
static_assert(sizeof(WindowInfo) == 88 && offsetof(WindowInfo, window_name) == 8 && offsetof(WindowInfo, style) == 32);
static_assert(offsetof(WindowInfo, x) == 36 && offsetof(WindowInfo, width) == 44);
static_assert(offsetof(WindowInfo, parent_window) == 56);
static_assert(sizeof(KeyEvent) == 28 && offsetof(KeyEvent, modifiers) == 4 && offsetof(KeyEvent, windows_key_code) == 8);
static_assert(offsetof(CommandLine, append_switch) == 144);
static_assert(offsetof(Browser, get_host) == 32);
static_assert(offsetof(BrowserHost, close_browser) == 40 && offsetof(BrowserHost, set_focus) == 48);
static_assert(offsetof(BrowserHost, get_window_handle) == 64);
static_assert(offsetof(BrowserHost, get_zoom_level) == 96 && offsetof(BrowserHost, set_zoom_level) == 104);
static_assert(sizeof(App) == 72 && offsetof(App, on_before_command_line_processing) == 32);
static_assert(sizeof(DisplayHandler) == 88 && offsetof(DisplayHandler, on_title_change) == 40);
static_assert(offsetof(DisplayHandler, on_console_message) == 80);
static_assert(sizeof(LifeSpanHandler) == 72 && offsetof(LifeSpanHandler, on_after_created) == 40);
static_assert(offsetof(LifeSpanHandler, do_close) == 56 && offsetof(LifeSpanHandler, on_before_close) == 64);
static_assert(sizeof(KeyboardHandler) == 48 && offsetof(KeyboardHandler, on_pre_key_event) == 32);
static_assert(sizeof(LoadHandler) == 64 && offsetof(LoadHandler, on_loading_state_change) == 32);
static_assert(sizeof(Client) == 152 && offsetof(Client, get_display_handler) == 48);
static_assert(offsetof(Client, get_keyboard_handler) == 104 && offsetof(Client, get_life_span_handler) == 112);
static_assert(offsetof(Client, get_load_handler) == 120);

}  // namespace zbrowser::engine
