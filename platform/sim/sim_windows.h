#pragma once
// The windows of the simulated desktop: the Desktop port over an in-memory window tree.
//
// Top-level windows are kept in Z order (topmost-flagged ones first, each owned window above its
// owner when the owner is raised); child windows are kept in Z order among their siblings. Handles
// are never reused, so a destroyed window's handle stays invalid for good. Every window has its own
// picture (a painter or a fixed bitmap) which is painted once and cached until Invalidate, a resize
// or a new painter; captures compose the cached pictures.
//
// A minimised window keeps its restored rectangle here (the real system would report one far off
// screen); it is neither drawn nor found by WindowFromPoint.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop.h"
#include "platform/sim/sim_compositor.h"
#include "platform/sim/sim_display.h"
#include "platform/sim/sim_window.h"

namespace zephyrin {

class SimWindows final : public Desktop {
 public:
  explicit SimWindows(const SimDisplay& display);

  // Desktop port.
  std::vector<WindowHandle> TopLevelWindows() const override { return topLevel_; }
  std::vector<WindowHandle> Descendants(WindowHandle window) const override;
  bool IsWindow(WindowHandle window) const override;
  // False when the window or any of its parents is hidden (as IsWindowVisible).
  bool IsVisible(WindowHandle window) const override;
  bool IsMinimized(WindowHandle window) const override;
  std::string ClassName(WindowHandle window) const override;
  std::string Title(WindowHandle window) const override;
  Rect WindowRect(WindowHandle window) const override;
  // The desktop window's is the display's.
  int32_t WindowDpi(WindowHandle window) const override;
  WindowHandle Parent(WindowHandle window) const override;
  // The deepest visible window under the point (minimised windows skipped); the desktop window
  // where no window is.
  WindowHandle WindowFromPoint(Point screen) const override;
  WindowHandle ForegroundWindow() const override { return foreground_; }
  // Activates the window's top-level window and raises it to the top of the Z order.
  bool SetForegroundWindow(WindowHandle window) override;
  WindowHandle DesktopWindow() const override { return kDesktop; }
  WindowHandle FindTopLevelWindow(const std::string& className, const std::string& title) const override;
  void MoveWindow(WindowHandle window, const Rect& outer) override { Move(window, outer); }
  // The display's monitors; no taskbar takes anything from their work areas.
  std::vector<MonitorArea> Monitors() const override;
  Bitmap CaptureScreen(int32_t left, int32_t top, int32_t width, int32_t height) const override;
  // The captures handed out and not yet freed, as the GDI objects a capture costs on Windows are
  // counted: a holder that keeps one per look shows as a count that grows.
  long CapturesHeld() const { return captureToken_.use_count() - 1; }

  // Creates a window at the top of its siblings. kNoWindow when the parent or owner is no window.
  WindowHandle Create(const SimWindowSpec& setup);
  // Destroys the window, its children and the windows it owns. When the foreground window goes,
  // is hidden or minimised, the uppermost visible restored top-level window takes its place.
  void Destroy(WindowHandle window);
  // Moves and sizes the window; its descendants move along.
  void Move(WindowHandle window, const Rect& rect);
  void SetTitle(WindowHandle window, const std::string& title);
  // After the monitors changed from `before` to the display's: as the system does, every shown or
  // minimised top-level window that now lies on no monitor moves onto the primary one, its size
  // kept, as far from the primary's top-left corner as it was from its old monitor's (pulled in
  // so that as much of it as fits lies on the primary). A window still partly on a monitor stays
  // where it is, and so do hidden windows.
  void BringBackOntoMonitors(const std::vector<Rect>& before);
  // As a window moved to a monitor of another scale (its own picture is the painter's business).
  void SetDpi(WindowHandle window, int32_t dpi);
  void SetVisible(WindowHandle window, bool visible);
  void SetMinimized(WindowHandle window, bool minimized);
  void SetTopmost(WindowHandle window, bool topmost);  // also brings it to the top of its group
  // To the top of its siblings (below any topmost window), with the windows it owns above it.
  void Raise(WindowHandle window);
  // To the bottom of its siblings; a topmost window loses the flag.
  void Lower(WindowHandle window);
  // Directly below `above`, a sibling of it; ignored otherwise.
  void InsertBehind(WindowHandle window, WindowHandle above);

  void SetPainter(WindowHandle window, SimPainter painter);
  // A fixed 24-bit picture drawn at the window's top-left corner.
  void SetPicture(WindowHandle window, Bitmap picture);
  // The window's content changed: it is painted again at the next capture.
  void Invalidate(WindowHandle window);

  void OnMessage(WindowHandle window, SimMessageHandler handler);
  void OnMouse(WindowHandle window, SimMouseHandler handler);
  void OnKey(WindowHandle window, SimKeyHandler handler);
  void OnTime(WindowHandle window, SimTimeHandler handler);

  // Delivery, used by the input and the message pump. A handler may destroy its own window.
  bool Dispatch(WindowHandle window, const SimMessage& message) const;
  // The window itself or its nearest parent that handles the mouse; kNoWindow when none does.
  WindowHandle MouseTarget(WindowHandle hit) const;
  // Fills in the point relative to the receiver and hands the event over.
  void DeliverMouse(WindowHandle receiver, SimMouse mouse) const;
  void DeliverKey(WindowHandle window, const KeyEvent& key) const;
  // A press on the window: its top-level window comes to the front; a press on the bare desktop
  // leaves no foreground window.
  void ActivateByClick(WindowHandle hit);
  void TellTime(SimTime now) const;

  // Told each window that is destroyed, after it is gone.
  void SetDestroyObserver(std::function<void(WindowHandle)> observer) {
    destroyObserver_ = std::move(observer);
  }

  static constexpr WindowHandle kDesktop = 0x10;

 private:
  struct Handlers {
    SimPainter painter;
    SimMessageHandler message;
    SimMouseHandler mouse;
    SimKeyHandler key;
    SimTimeHandler time;
  };
  struct Record {
    SimWindowSpec setup;
    std::vector<WindowHandle> children;  // top first
    std::shared_ptr<const Handlers> handlers = std::make_shared<Handlers>();
    mutable Bitmap picture;
    mutable bool painted = false;
  };

  const Record* Find(WindowHandle window) const;
  Record* Find(WindowHandle window);
  std::vector<WindowHandle>& Siblings(const Record& record);
  // Removes the window from its siblings and puts it back at `index`, kept inside its topmost group.
  void Place(WindowHandle window, size_t index);
  void KeepOwnedAbove(WindowHandle owner);
  void ChangeHandlers(WindowHandle window, const std::function<void(Handlers&)>& change);
  void ActivateNextIfForeground(WindowHandle window);
  void CollectDestroyed(WindowHandle window, std::vector<WindowHandle>& out) const;
  void DescendantsInto(const Record& record, std::vector<WindowHandle>& out) const;
  WindowHandle DeepestAt(WindowHandle window, Point screen) const;
  const Bitmap& Picture(const Record& record) const;
  void AddLayers(WindowHandle window, const Rect& clip, std::vector<SimLayer>& out) const;

  const SimDisplay& display_;
  std::unordered_map<WindowHandle, Record> records_;
  std::vector<WindowHandle> topLevel_;  // top first
  std::vector<WindowHandle> timed_;     // windows with a time handler
  WindowHandle foreground_ = kNoWindow;
  WindowHandle nextHandle_ = 0x100;
  std::function<void(WindowHandle)> destroyObserver_;
  const std::shared_ptr<const int> captureToken_ = std::make_shared<const int>(0);
};

}  // namespace zephyrin
