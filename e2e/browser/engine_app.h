// The app the engine asks, in every one of its processes, for switches to add to its command line:
// no sandbox (Wine has none to give it) and no GPU (under Wine the window stays black with it).
#pragma once

#include <string>

#include "e2e/browser/engine_api.h"
#include "e2e/browser/shared_object.h"

namespace zbrowser {

class EngineApp final : public SharedObject {
 public:
  EngineApp() {
    app_.api.on_before_command_line_processing = [](engine::App*, const engine::String*,
                                                    engine::CommandLine* command_line) {
      const EngineRef<engine::CommandLine> owned(command_line);
      for (const wchar_t* name : {L"no-sandbox", L"disable-gpu"}) {
        std::wstring text(name);
        const engine::String value{text.data(), text.size(), nullptr};
        command_line->append_switch(command_line, &value);
      }
    };
  }

  // The app with a reference of its own, for the engine to keep.
  engine::App* Hand() { return app_.Hand(); }

 private:
  ~EngineApp() override = default;

  Face<engine::App> app_{this};
};

}  // namespace zbrowser
