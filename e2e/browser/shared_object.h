// Reference counting across the engine's C interface. A pointer that crosses it carries one reference
// that the receiver owns: what we hand the engine (our app, client and handlers) is counted up first,
// and what the engine hands us (a browser, a browser host, a command line) we release when done.
#pragma once

#include <atomic>
#include <utility>

#include "e2e/browser/engine_api.h"

namespace zbrowser {

// An object of ours that offers the engine one or more C interfaces, all sharing its one count; it
// deletes itself when the last reference goes. It starts with the one reference of its creator.
class SharedObject {
 public:
  SharedObject() = default;
  SharedObject(const SharedObject&) = delete;
  SharedObject& operator=(const SharedObject&) = delete;

  void AddRef() { count_.fetch_add(1, std::memory_order_relaxed); }
  bool Release() {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) != 1) return false;
    delete this;
    return true;
  }
  bool HasOneRef() const { return count_.load(std::memory_order_acquire) == 1; }

 protected:
  virtual ~SharedObject() = default;

 private:
  std::atomic<int> count_{1};
};

// One C interface of a SharedObject: the interface first, so the engine's pointer to it is a
// pointer to the face, then its owner.
template <class Interface>
struct Face {
  Interface api{};
  SharedObject* owner = nullptr;

  explicit Face(SharedObject* object) : owner(object) {
    api.base.size = sizeof(Interface);
    api.base.add_ref = [](engine::Counted* self) { Of(self).owner->AddRef(); };
    api.base.release = [](engine::Counted* self) { return Of(self).owner->Release() ? 1 : 0; };
    api.base.has_one_ref = [](engine::Counted* self) { return Of(self).owner->HasOneRef() ? 1 : 0; };
  }

  // The interface with a reference of its own, for the engine to keep.
  Interface* Hand() {
    owner->AddRef();
    return &api;
  }

  static Face& Of(engine::Counted* self) { return *reinterpret_cast<Face*>(self); }
  static Face& Of(Interface* self) { return *reinterpret_cast<Face*>(self); }
};

// A reference to one of the engine's objects that we own; released with the holder.
template <class Interface>
class EngineRef {
 public:
  EngineRef() = default;
  explicit EngineRef(Interface* adopted) : object_(adopted) {}
  EngineRef(EngineRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  EngineRef& operator=(EngineRef&& other) noexcept {
    if (this != &other) {
      Reset();
      object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
  }
  EngineRef(const EngineRef&) = delete;
  EngineRef& operator=(const EngineRef&) = delete;
  ~EngineRef() { Reset(); }

  Interface* get() const { return object_; }
  Interface* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void Reset() {
    Interface* const released = std::exchange(object_, nullptr);
    if (released != nullptr) released->base.release(&released->base);
  }

 private:
  Interface* object_ = nullptr;
};

}  // namespace zbrowser
