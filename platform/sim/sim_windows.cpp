/*
 * Keeps the windows of the simulated desktop as records by handle, with their stacking order,
 * foreground window, handlers and cached pictures. topLevel_ and each record's children list run
 * from the top window down: hit tests walk them forwards, captures backwards, and Place is where a
 * window gets its final position in them. Rectangles are in screen coordinates for child windows
 * too, so Move shifts all descendants along. Handlers sit in shared blocks that are replaced, not
 * edited, and each delivery holds on to the block it calls. A capture paints the windows it needs
 * on demand and passes their pictures to ComposeScreen as layers.
 */
#include "platform/sim/sim_windows.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/sim/sim_paint.h"
#include "platform/sim/sim_rect.h"

namespace zephyrin {
namespace {

void Erase(std::vector<WindowHandle>& list, WindowHandle window) {
  list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

// Gives the list's size when the window is not in it.
size_t IndexOf(const std::vector<WindowHandle>& list, WindowHandle window) {
  return static_cast<size_t>(std::find(list.begin(), list.end(), window) - list.begin());
}

// The clip of a top-level window: intersecting it with a rectangle leaves that rectangle
// unchanged.
constexpr Rect kNoClip = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min(),
                          std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};

}  // namespace

SimWindows::SimWindows(const SimDisplay& display) : display_(display) {}

const SimWindows::Record* SimWindows::Find(WindowHandle window) const {
  const auto it = records_.find(window);
  return it == records_.end() ? nullptr : &it->second;
}

SimWindows::Record* SimWindows::Find(WindowHandle window) {
  const auto it = records_.find(window);
  return it == records_.end() ? nullptr : &it->second;
}

// The list that holds the window in stacking order: its parent's children, or topLevel_ when it
// has no parent. The parent's record must still exist, so Destroy calls this before it erases
// records.
std::vector<WindowHandle>& SimWindows::Siblings(const Record& record) {
  return record.setup.parent == kNoWindow ? topLevel_ : records_.at(record.setup.parent).children;
}

// ---- queries ----

std::vector<WindowHandle> SimWindows::Descendants(WindowHandle window) const {
  // Lists each window before its own children, siblings from the top down. For the desktop this is
  // every window; for an unknown handle the list is empty.
  std::vector<WindowHandle> out;
  if (window == kDesktop) {
    for (const WindowHandle top : topLevel_) {
      out.push_back(top);
      DescendantsInto(records_.at(top), out);
    }
  } else if (const Record* record = Find(window)) {
    DescendantsInto(*record, out);
  }
  return out;
}

void SimWindows::DescendantsInto(const Record& record, std::vector<WindowHandle>& out) const {
  for (const WindowHandle child : record.children) {
    out.push_back(child);
    DescendantsInto(records_.at(child), out);
  }
}

bool SimWindows::IsWindow(WindowHandle window) const { return window == kDesktop || Find(window) != nullptr; }

bool SimWindows::IsVisible(WindowHandle window) const {
  if (window == kDesktop) return true;
  // A window counts as visible only if every parent up to the top level is visible too. Owners and
  // the minimized state play no part, and an unknown handle gives false.
  for (const Record* record = Find(window); record; record = Find(record->setup.parent)) {
    if (!record->setup.visible) return false;
    if (record->setup.parent == kNoWindow) return true;
  }
  return false;
}

bool SimWindows::IsMinimized(WindowHandle window) const {
  const Record* record = Find(window);
  return record && record->setup.minimized;
}

std::string SimWindows::ClassName(WindowHandle window) const {
  if (window == kDesktop) return "#32769";
  const Record* record = Find(window);
  return record ? record->setup.className : std::string();
}

std::string SimWindows::Title(WindowHandle window) const {
  const Record* record = Find(window);
  return record ? record->setup.title : std::string();
}

Rect SimWindows::WindowRect(WindowHandle window) const {
  if (window == kDesktop) return display_.Primary();
  const Record* record = Find(window);
  return record ? record->setup.rect : Rect{};
}

int32_t SimWindows::WindowDpi(WindowHandle window) const {
  if (window == kDesktop) return display_.dpi;
  const Record* record = Find(window);
  return record ? record->setup.dpi : kBaseDpi;
}

WindowHandle SimWindows::Parent(WindowHandle window) const {
  const Record* record = Find(window);
  if (!record) return kNoWindow;
  // A top-level window reports its owner here, so a caller that climbs with Parent can pass from a
  // dialog to the window that owns it. The loops in this class that climb use setup.parent instead
  // and stop at the top level.
  return record->setup.parent != kNoWindow ? record->setup.parent : record->setup.owner;
}

WindowHandle SimWindows::WindowFromPoint(Point screen) const {
  // The first top-level window that contains the point is the one in front, so the search does not
  // go on to those behind it.
  for (const WindowHandle top : topLevel_) {
    const SimWindowSpec& setup = records_.at(top).setup;
    if (setup.visible && !setup.minimized && sim_rect::Contains(setup.rect, screen)) {
      return DeepestAt(top, screen);
    }
  }
  return kDesktop;
}

// Children are tried only once the point is known to be inside the parent, so a part of a child
// that sticks out of its parent cannot be hit.
WindowHandle SimWindows::DeepestAt(WindowHandle window, Point screen) const {
  for (const WindowHandle child : records_.at(window).children) {
    const SimWindowSpec& setup = records_.at(child).setup;
    if (setup.visible && sim_rect::Contains(setup.rect, screen)) return DeepestAt(child, screen);
  }
  return window;
}

bool SimWindows::SetForegroundWindow(WindowHandle window) {
  const Record* record = Find(window);
  if (!record) return false;
  // A child cannot be the foreground window itself; its top-level window is activated and raised
  // in its place. Visibility is not checked.
  while (record->setup.parent != kNoWindow) {
    window = record->setup.parent;
    record = Find(window);
  }
  foreground_ = window;
  Raise(window);
  return true;
}

void SimWindows::ActivateByClick(WindowHandle hit) {
  // A click on the bare desktop leaves no window in the foreground, so key events find no receiver
  // until another window is activated.
  if (hit == kDesktop) {
    foreground_ = kNoWindow;
  } else {
    SetForegroundWindow(hit);
  }
}

WindowHandle SimWindows::FindTopLevelWindow(const std::string& className, const std::string& title) const {
  for (const WindowHandle top : topLevel_) {
    const SimWindowSpec& setup = records_.at(top).setup;
    if (setup.className == className && setup.title == title) return top;
  }
  return kNoWindow;
}

// ---- creation and changes ----

WindowHandle SimWindows::Create(const SimWindowSpec& setup) {
  SimWindowSpec own = setup;
  // The desktop as parent means a top-level window, stored with kNoWindow so that the parent tests
  // in this class need only one case.
  if (own.parent == kDesktop) own.parent = kNoWindow;
  if (own.parent != kNoWindow) {
    if (!Find(own.parent)) return kNoWindow;
    // Owner and topmost belong to top-level windows; Place and CollectDestroyed look for them only
    // there.
    own.owner = kNoWindow;
    own.topmost = false;
  } else if (own.owner != kNoWindow) {
    if (!Find(own.owner)) return kNoWindow;
    // Owners are top-level windows.
    while (const WindowHandle up = records_.at(own.owner).setup.parent) own.owner = up;
  }
  const WindowHandle window = nextHandle_;
  // Destroy does not hand handles back for reuse, so an old handle does not come to mean a newer
  // window.
  nextHandle_ += 4;
  Record& record = records_[window];
  record.setup = own;
  Siblings(record).push_back(window);
  // Index 0 puts the new window in front of its siblings, though a normal top-level window still
  // goes below the topmost ones.
  Place(window, 0);
  if (own.parent == kNoWindow && own.visible && !own.minimized && own.activate) foreground_ = window;
  return window;
}

// Gathers the window, its children and the windows it owns, at every depth. The test at the start
// lists a window once even if it is reached twice. Nothing is removed here, so the lists being
// walked stay intact.
void SimWindows::CollectDestroyed(WindowHandle window, std::vector<WindowHandle>& out) const {
  if (std::find(out.begin(), out.end(), window) != out.end()) return;
  out.push_back(window);
  for (const WindowHandle child : records_.at(window).children) CollectDestroyed(child, out);
  for (const WindowHandle top : topLevel_) {
    if (records_.at(top).setup.owner == window) CollectDestroyed(top, out);
  }
}

void SimWindows::Destroy(WindowHandle window) {
  if (!Find(window)) return;
  std::vector<WindowHandle> doomed;
  CollectDestroyed(window, doomed);
  // Only the window that starts the destruction has to leave its parent's list: children further
  // down vanish with their parents' records, and owned windows are taken out of topLevel_ below.
  Erase(Siblings(records_.at(window)), window);
  for (const WindowHandle gone : doomed) {
    if (records_.at(gone).setup.parent == kNoWindow) Erase(topLevel_, gone);
    Erase(timed_, gone);
  }
  // Records go only after the lists are clean, since other methods look up listed handles with
  // at(), which throws for a missing record.
  for (const WindowHandle gone : doomed) records_.erase(gone);
  if (std::find(doomed.begin(), doomed.end(), foreground_) != doomed.end()) {
    // The doomed windows have already left topLevel_, so the successor is a surviving window.
    ActivateNextIfForeground(foreground_);
  }
  // Observers run last, when the handles are no longer windows and a successor is in the
  // foreground. The loop uses a local list, so an observer may itself destroy windows.
  if (destroyObserver_) {
    for (const WindowHandle gone : doomed) destroyObserver_(gone);
  }
}

// Hands the foreground to the frontmost window that is visible and not minimized, or to none if
// there is no such window. The stacking order stays as it is.
void SimWindows::ActivateNextIfForeground(WindowHandle window) {
  if (window != foreground_) return;
  foreground_ = kNoWindow;
  for (const WindowHandle top : topLevel_) {
    const SimWindowSpec& setup = records_.at(top).setup;
    if (top != window && setup.visible && !setup.minimized) {
      foreground_ = top;
      return;
    }
  }
}

void SimWindows::Move(WindowHandle window, const Rect& rect) {
  Record* record = Find(window);
  if (!record) return;
  const Rect old = record->setup.rect;
  // Only a new size makes the cached picture useless; a window that merely moves keeps it and is
  // not painted again.
  if (rect.right - rect.left != old.right - old.left || rect.bottom - rect.top != old.bottom - old.top) {
    record->painted = false;
  }
  record->setup.rect = rect;
  const int32_t dx = rect.left - old.left;
  const int32_t dy = rect.top - old.top;
  // Descendants holds children at every depth, so each is shifted exactly once. They follow the
  // top-left corner and keep their size: a parent going from (10, 10) to (30, 15) moves them by 20
  // and 5.
  for (const WindowHandle child : Descendants(window)) {
    Rect& childRect = records_.at(child).setup.rect;
    childRect = sim_rect::Offset(childRect, dx, dy);
  }
}

std::vector<MonitorArea> SimWindows::Monitors() const {
  std::vector<MonitorArea> areas;
  // Both rectangles of the entry are the full monitor, so no part of it is set aside.
  for (const Rect& m : display_.monitors) areas.push_back({m, m});
  return areas;
}

namespace {

// The overlap must have an area; a window that only touches a monitor's edge is not on it.
bool OnAnyMonitor(const Rect& window, const std::vector<Rect>& monitors) {
  return std::any_of(monitors.begin(), monitors.end(),
                     [&](const Rect& m) { return !sim_rect::IsEmpty(sim_rect::Intersect(window, m)); });
}

// The monitor of `before` the window overlapped most (the primary when none).
Rect FormerMonitor(const Rect& window, const std::vector<Rect>& before) {
  Rect best = before.empty() ? Rect{} : before.front();
  int64_t bestArea = 0;
  for (const Rect& m : before) {
    const Rect common = sim_rect::Intersect(window, m);
    if (sim_rect::IsEmpty(common)) continue;
    // Multiplied in 64 bits, because the area of a large overlap may not fit in 32. With equal
    // areas the earlier monitor wins, as only a larger one replaces it.
    const int64_t area = int64_t{common.right - common.left} * (common.bottom - common.top);
    if (area > bestArea) {
      bestArea = area;
      best = m;
    }
  }
  return best;
}

// Along one axis: the offset from the old monitor's start, kept where the window still fits.
int32_t PulledIn(int32_t offset, int32_t extent, int32_t start, int32_t end) {
  // The last start at which the window still fits, but not before the monitor's own start, so
  // clamp gets a valid range even for an oversized window. With offset 1000, extent 400 and a
  // monitor from 0 to 1280, last is 880 and the window starts there.
  const int32_t last = std::max(start, end - extent);
  return std::clamp(start + offset, start, last);
}

}  // namespace

// Expects display_ to hold the new monitors already and `before` the old ones. Hidden windows and
// those still partly on a monitor stay put; the others keep their offset within their former
// monitor, now counted from the primary one. Move takes their children along and leaves topLevel_
// unchanged, so the loop can go on.
void SimWindows::BringBackOntoMonitors(const std::vector<Rect>& before) {
  const Rect primary = display_.Primary();
  for (const WindowHandle window : topLevel_) {
    Record& record = records_.at(window);
    const Rect rect = record.setup.rect;
    if (!record.setup.visible || OnAnyMonitor(rect, display_.monitors)) continue;
    const Rect former = FormerMonitor(rect, before);
    const int32_t width = rect.right - rect.left;
    const int32_t height = rect.bottom - rect.top;
    const int32_t left = PulledIn(rect.left - former.left, width, primary.left, primary.right);
    const int32_t top = PulledIn(rect.top - former.top, height, primary.top, primary.bottom);
    Move(window, {left, top, left + width, top + height});
  }
}

void SimWindows::SetTitle(WindowHandle window, const std::string& title) {
  if (Record* record = Find(window)) record->setup.title = title;
}

void SimWindows::SetDpi(WindowHandle window, int32_t dpi) {
  if (Record* record = Find(window)) record->setup.dpi = dpi;
}

void SimWindows::SetVisible(WindowHandle window, bool visible) {
  Record* record = Find(window);
  if (!record) return;
  record->setup.visible = visible;
  // Hiding the foreground window passes the foreground on; showing a window does not activate it.
  if (!visible) ActivateNextIfForeground(window);
}

void SimWindows::SetMinimized(WindowHandle window, bool minimized) {
  Record* record = Find(window);
  if (!record) return;
  record->setup.minimized = minimized;
  if (minimized) ActivateNextIfForeground(window);
}

void SimWindows::SetTopmost(WindowHandle window, bool topmost) {
  Record* record = Find(window);
  if (!record || record->setup.parent != kNoWindow) return;
  // Must be set before Raise, because Place reads it to choose the group the window belongs to.
  record->setup.topmost = topmost;
  Raise(window);
}

void SimWindows::Raise(WindowHandle window) {
  if (!Find(window)) return;
  Place(window, 0);
  KeepOwnedAbove(window);
}

void SimWindows::Lower(WindowHandle window) {
  Record* record = Find(window);
  if (!record) return;
  // Without this a topmost window would stop at the end of the topmost group; cleared, the huge
  // index is clamped to the very bottom.
  record->setup.topmost = false;
  Place(window, std::numeric_limits<size_t>::max());
}

void SimWindows::InsertBehind(WindowHandle window, WindowHandle above) {
  const Record* record = Find(window);
  const Record* other = Find(above);
  // Only siblings share a stacking order, so windows with different parents are left alone.
  if (!record || !other || window == above || record->setup.parent != other->setup.parent) return;
  std::vector<WindowHandle>& siblings = Siblings(*record);
  // Taken out first so that the position of `above` is the one it has without the window; Place
  // then corrects the result if it falls in the wrong group.
  Erase(siblings, window);
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(IndexOf(siblings, above) + 1), window);
  Place(window, IndexOf(siblings, window));
}

// Puts the window at the index among its siblings, counted without it and from the top. Top-level
// windows are kept in two groups, topmost ones first, and the index is clamped to the window's own
// group: with five siblings, two of them topmost, a topmost window can get 0 to 2 and a normal one
// 2 to 5. Children can get any position.
void SimWindows::Place(WindowHandle window, size_t index) {
  const Record& record = records_.at(window);
  std::vector<WindowHandle>& siblings = Siblings(record);
  Erase(siblings, window);
  size_t first = 0;
  size_t last = siblings.size();
  if (record.setup.parent == kNoWindow) {
    const auto topmostCount = static_cast<size_t>(std::count_if(
        siblings.begin(), siblings.end(), [&](WindowHandle w) { return records_.at(w).setup.topmost; }));
    (record.setup.topmost ? last : first) = topmostCount;
  }
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::clamp(index, first, last)), window);
}

void SimWindows::KeepOwnedAbove(WindowHandle owner) {
  // Collected beforehand, since the moves below reorder topLevel_.
  std::vector<WindowHandle> owned;
  for (const WindowHandle top : topLevel_) {
    if (records_.at(top).setup.owner == owner) owned.push_back(top);
  }
  // Each goes directly above the owner; taken top first, they keep their order among themselves.
  for (const WindowHandle window : owned) {
    // Place counts without the window, so it has to be gone before the owner's index is taken;
    // otherwise a window already above its owner would land one place too low.
    Erase(topLevel_, window);
    Place(window, IndexOf(topLevel_, owner));
  }
  // Owned windows may own others, which must follow them up.
  for (const WindowHandle window : owned) KeepOwnedAbove(window);
}

// ---- content and handlers ----

void SimWindows::ChangeHandlers(WindowHandle window, const std::function<void(Handlers&)>& change) {
  Record* record = Find(window);
  if (!record) return;
  // A running handler keeps its own copy alive, so replacing one from inside it is safe.
  auto handlers = std::make_shared<Handlers>(*record->handlers);
  change(*handlers);
  record->handlers = std::move(handlers);
  Erase(timed_, window);
  if (record->handlers->time) timed_.push_back(window);
}

void SimWindows::SetPainter(WindowHandle window, SimPainter painter) {
  ChangeHandlers(window, [&](Handlers& h) { h.painter = std::move(painter); });
  Invalidate(window);
}

void SimWindows::SetPicture(WindowHandle window, Bitmap picture) {
  // Shared, so the copies of the painter that ChangeHandlers makes refer to one bitmap.
  auto fixed = std::make_shared<const Bitmap>(std::move(picture));
  SetPainter(window, [fixed](Bitmap& canvas) {
    const Bitmap& from = *fixed;
    if (!from || from.BitsPerPixel() != 24) return;
    const int32_t rows = std::min(from.Height(), canvas.Height());
    // Three bytes per pixel over the common width: a picture 100 wide on a canvas 80 wide copies
    // 240 bytes per row. Where the picture is smaller, the background stays.
    const size_t bytes = static_cast<size_t>(std::min(from.Width(), canvas.Width())) * 3;
    for (int32_t y = 0; y < rows; ++y) std::memcpy(canvas.TopRow(y), from.TopRow(y), bytes);
  });
}

void SimWindows::Invalidate(WindowHandle window) {
  if (Record* record = Find(window)) record->painted = false;
}

void SimWindows::OnMessage(WindowHandle window, SimMessageHandler handler) {
  ChangeHandlers(window, [&](Handlers& h) { h.message = std::move(handler); });
}
void SimWindows::OnMouse(WindowHandle window, SimMouseHandler handler) {
  ChangeHandlers(window, [&](Handlers& h) { h.mouse = std::move(handler); });
}
void SimWindows::OnKey(WindowHandle window, SimKeyHandler handler) {
  ChangeHandlers(window, [&](Handlers& h) { h.key = std::move(handler); });
}
void SimWindows::OnTime(WindowHandle window, SimTimeHandler handler) {
  ChangeHandlers(window, [&](Handlers& h) { h.time = std::move(handler); });
}

// ---- delivery ----

bool SimWindows::Dispatch(WindowHandle window, const SimMessage& message) const {
  const Record* record = Find(window);
  if (!record) return false;
  // Keeps the handlers alive through the call, in case the handler replaces itself or destroys its
  // window; the record is not touched afterwards.
  const std::shared_ptr<const Handlers> handlers = record->handlers;
  if (handlers->message) handlers->message(message);
  return true;
}

WindowHandle SimWindows::MouseTarget(WindowHandle hit) const {
  // Climbs from the window that was hit to the nearest one with a mouse handler. The climb ends at
  // the top level and does not go on to an owner.
  for (const Record* record = Find(hit); record; record = Find(record->setup.parent)) {
    if (record->handlers->mouse) return hit;
    hit = record->setup.parent;
  }
  return kNoWindow;
}

void SimWindows::DeliverMouse(WindowHandle receiver, SimMouse mouse) const {
  const Record* record = Find(receiver);
  if (!record || !record->handlers->mouse) return;
  // Worked out for the receiver, which may be a parent of the window hit. It can be negative or
  // beyond the window's size when a captured mouse is outside it.
  mouse.local = {mouse.screen.x - record->setup.rect.left, mouse.screen.y - record->setup.rect.top};
  const std::shared_ptr<const Handlers> handlers = record->handlers;
  handlers->mouse(mouse);
}

void SimWindows::DeliverKey(WindowHandle window, const KeyEvent& key) const {
  const Record* record = Find(window);
  // Unlike mouse events, keys do not climb to a parent; without a key handler they are dropped.
  if (!record || !record->handlers->key) return;
  const std::shared_ptr<const Handlers> handlers = record->handlers;
  handlers->key(key);
}

void SimWindows::TellTime(SimTime now) const {
  // A handler that destroys windows shortens the list; a window skipped here sees the next time.
  for (size_t i = 0; i < timed_.size(); ++i) {
    // The lookup cannot miss, because Destroy takes windows out of timed_ before it erases their
    // records. The index is compared with the current size each time, as a handler may change the
    // list.
    const std::shared_ptr<const Handlers> handlers = records_.at(timed_[i]).handlers;
    handlers->time(now);
  }
}

// ---- pixels ----

const Bitmap& SimWindows::Picture(const Record& record) const {
  if (!record.painted) {
    const Rect& r = record.setup.rect;
    record.picture = Bitmap::Create(r.right - r.left, r.bottom - r.top, 24);
    if (record.picture) {
      FillRect(record.picture, {0, 0, record.picture.Width(), record.picture.Height()},
               record.setup.background);
      const std::shared_ptr<const Handlers> handlers = record.handlers;
      if (handlers->painter) handlers->painter(record.picture);
    }
    record.painted = true;
  }
  return record.picture;
}

void SimWindows::AddLayers(WindowHandle window, const Rect& clip, std::vector<SimLayer>& out) const {
  const Record& record = records_.at(window);
  const Bitmap& picture = Picture(record);
  // The layer points at the picture inside the record, so the record must stay in place until
  // ComposeScreen has run.
  if (picture && picture.BitsPerPixel() == 24) out.push_back({record.setup.rect, clip, &picture});
  // Children show only inside their parent and whatever clips it: a child from 80 to 150 in a
  // parent from 0 to 100 shows 80 to 100.
  const Rect inner = sim_rect::Intersect(clip, record.setup.rect);
  // From the bottom child up and after the parent's own layer, so that layers later in the list
  // lie in front.
  for (auto it = record.children.rbegin(); it != record.children.rend(); ++it) {
    if (records_.at(*it).setup.visible) AddLayers(*it, inner, out);
  }
}

Bitmap SimWindows::CaptureScreen(int32_t left, int32_t top, int32_t width, int32_t height) const {
  if (width <= 0 || height <= 0) return {};
  std::vector<SimLayer> layers;
  const Rect area = sim_rect::FromSize(left, top, width, height);
  for (auto it = topLevel_.rbegin(); it != topLevel_.rend(); ++it) {
    const SimWindowSpec& setup = records_.at(*it).setup;
    // Windows outside the captured area are skipped, which also saves calling their painters.
    if (setup.visible && !setup.minimized && !sim_rect::IsEmpty(sim_rect::Intersect(setup.rect, area))) {
      AddLayers(*it, kNoClip, layers);
    }
  }
  Bitmap capture = ComposeScreen(display_, layers, left, top, width, height);
  capture.HoldToken(captureToken_);
  return capture;
}

}  // namespace zephyrin
