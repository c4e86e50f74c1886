/*
 * Fills the function tables of one client object and its four handlers, so that the engine's
 * callbacks reach a single BrowserEvents. The engine first asks the client for a handler, then
 * calls that handler's entries; both recover the owning BrowserClient from the interface pointer
 * they are given. Callbacks that receive a browser wrap it in an EngineRef before doing anything
 * else.
 */
#include "e2e/browser/browser_client.h"

#include <cstdio>
#include <string>

namespace zbrowser {

BrowserClient::BrowserClient(BrowserEvents& events) : events_(events) {
  // The lambdas capture nothing, since a table entry has no room for state; the object is found
  // through the owner of the face that self belongs to.
  client_.api.get_display_handler = [](engine::Client* self) {
    return static_cast<BrowserClient*>(Face<engine::Client>::Of(self).owner)->display_.Hand();
  };
  client_.api.get_life_span_handler = [](engine::Client* self) {
    return static_cast<BrowserClient*>(Face<engine::Client>::Of(self).owner)->life_span_.Hand();
  };
  client_.api.get_keyboard_handler = [](engine::Client* self) {
    return static_cast<BrowserClient*>(Face<engine::Client>::Of(self).owner)->keyboard_.Hand();
  };
  client_.api.get_load_handler = [](engine::Client* self) {
    return static_cast<BrowserClient*>(Face<engine::Client>::Of(self).owner)->load_.Hand();
  };

  display_.api.on_title_change = [](engine::DisplayHandler* self, engine::Browser* browser,
                                    const engine::String* title) {
    const EngineRef<engine::Browser> owned(browser);
    // A missing title is reported as an empty one, and the length comes from the engine's string
    // rather than from a terminator.
    EventsOf(self).OnTitle(title != nullptr && title->text != nullptr ? std::wstring(title->text, title->length)
                                                                             : std::wstring());
  };

  // The page's console goes to standard error, for the tests' logs.
  display_.api.on_console_message = [](engine::DisplayHandler*, engine::Browser* browser,
                                       const engine::String* message, const engine::String* source, int line) {
    const EngineRef<engine::Browser> owned(browser);
    const auto text = [](const engine::String* s) {
      return s != nullptr && s->text != nullptr ? std::wstring(s->text, s->length) : std::wstring();
    };
    std::fprintf(stderr, "console: %ls (%ls:%d)\n", text(message).c_str(), text(source).c_str(), line);
    std::fflush(stderr);
    return 0;
  };

  life_span_.api.on_after_created = [](engine::LifeSpanHandler* self, engine::Browser* browser) {
    // The reference goes on to the host here instead of ending with the callback.
    EventsOf(self).OnCreated(EngineRef<engine::Browser>(browser));
  };
  life_span_.api.do_close = [](engine::LifeSpanHandler* self, engine::Browser* browser) {
    const EngineRef<engine::Browser> owned(browser);
    EventsOf(self).OnClosing();
    return 0;  // the engine closes the top-level window itself
  };
  life_span_.api.on_before_close = [](engine::LifeSpanHandler* self, engine::Browser* browser) {
    const EngineRef<engine::Browser> owned(browser);
    EventsOf(self).OnClosed();
  };

  keyboard_.api.on_pre_key_event = [](engine::KeyboardHandler* self, engine::Browser* browser,
                                      const engine::KeyEvent* event, MSG*, int*) {
    // Taken before the test below, so the early return also releases it.
    const EngineRef<engine::Browser> owned(browser);
    if (event->type != engine::kRawKeyDown || (event->modifiers & engine::kControlDown) == 0) return 0;
    // Ctrl+T pressed arrives as code 84, and 1 is returned if the host used it; T alone has
    // already returned 0.
    return EventsOf(self).OnControlKey(event->windows_key_code) ? 1 : 0;
  };

  load_.api.on_loading_state_change = [](engine::LoadHandler* self, engine::Browser* browser, int is_loading, int,
                                         int) {
    const EngineRef<engine::Browser> owned(browser);
    // The start of a load, with is_loading nonzero, is not passed on.
    if (is_loading == 0) EventsOf(self).OnLoaded();
  };
}

}  // namespace zbrowser
