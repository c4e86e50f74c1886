// The client the engine's browser calls back: its title, its creation and closing, the keys it is
// about to give the page and the end of its loads, all passed on to the host's window.
#pragma once

#include "e2e/browser/browser_events.h"
#include "e2e/browser/engine_api.h"
#include "e2e/browser/shared_object.h"

namespace zbrowser {

class BrowserClient final : public SharedObject {
 public:
  // The events must outlive the engine's last callback (the browser's closing).
  explicit BrowserClient(BrowserEvents& events);

  // The client with a reference of its own, for the engine to keep.
  engine::Client* Hand() { return client_.Hand(); }

 private:
  ~BrowserClient() override = default;
  template <class Interface>
  static BrowserEvents& EventsOf(Interface* face) {
    return static_cast<BrowserClient*>(Face<Interface>::Of(face).owner)->events_;
  }

  BrowserEvents& events_;
  Face<engine::Client> client_{this};
  Face<engine::DisplayHandler> display_{this};
  Face<engine::LifeSpanHandler> life_span_{this};
  Face<engine::KeyboardHandler> keyboard_{this};
  Face<engine::LoadHandler> load_{this};
};

}  // namespace zbrowser
