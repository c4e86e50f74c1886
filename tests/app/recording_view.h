/*
 * Implements both view interfaces in one object, so a test can hand it to a controller and
 * afterwards read back what was shown. The setters all append to one shared call log, which keeps
 * the order across status, button and preview calls, and those with details worth checking store
 * them separately too. Looks and targets are also passed on to a PreviewContent.
 */
#pragma once
// A main window and board preview that record what the controller shows them, with the virtual time;
// the preview's content decides its paints as the real one's does.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "chrome/main_window_view.h"
#include "chrome/preview_content.h"
#include "chrome/preview_view.h"
#include "chrome/status_fields.h"
#include "platform/sim/sim_clock.h"

namespace zephyrin::testing {

class RecordingView final : public MainWindowView, public PreviewView {
 public:
  explicit RecordingView(const SimClock& clock) : clock_(clock) {}

  struct Text {
    SimTime time;
    std::string text;
  };
  std::map<uint32_t, std::vector<Text>> texts;  // by field, in order
  std::vector<std::string> calls;               // "status 2 Games: 1", "buttons on", "signature", "targets 3,7"
  std::vector<bool> buttons;
  int signatures = 0;
  std::vector<TargetList> targets;
  // Stays true only while every status write has asked for a redraw; a single write without one
  // clears it for good.
  bool redrawAlways = true;
  PreviewContent preview;

  // A field at or past kStatusFieldCount is still recorded, but the caller gets false.
  bool SetStatusText(uint32_t field, std::string_view text, bool redraw) override {
    texts[field].push_back({clock_.Elapsed(), std::string(text)});
    calls.push_back("status " + std::to_string(field) + " " + std::string(text));
    redrawAlways = redrawAlways && redraw;
    return field < kStatusFieldCount;
  }
  void SetAutoPlayButtons(bool on) override {
    buttons.push_back(on);
    calls.push_back(on ? "buttons on" : "buttons off");
  }
  void SetCollapseButton(bool) override { calls.push_back("collapse"); }
  void SetLook(const GameLook& look, bool alwaysHint) override {
    preview.SetLook(look, alwaysHint);
    ++signatures;
    calls.push_back("signature");
  }
  void SetTargets(const TargetList& list) override {
    preview.SetTargets(list);
    targets.push_back(list);
    std::string call = "targets";
    // Each code follows a single space, so codes 3 and 7 are logged as "targets 3 7" and an empty
    // list as plain "targets".
    for (const int32_t code : list) call += " " + std::to_string(code);
    calls.push_back(call);
  }
  // An empty result means that nothing was written or that the last text was empty; Count tells
  // the two apart.
  std::string Last(uint32_t field) const {
    const auto it = texts.find(field);
    return it == texts.end() || it->second.empty() ? std::string() : it->second.back().text;
  }
  size_t Count(uint32_t field) const {
    const auto it = texts.find(field);
    return it == texts.end() ? 0 : it->second.size();
  }

 private:
  // Kept by reference, so the clock must outlive the view.
  const SimClock& clock_;
};

}  // namespace zephyrin::testing
