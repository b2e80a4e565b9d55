#pragma once
// One counted reference to an object whose library counts its references itself (a GObject,
// a COM object): taken over from its giver or added, copied, moved, and released exactly
// once, through the library's own calls (`Count::add` and `Count::release`). The platforms
// name theirs (GRef, ComPtr); the core holds no such object.
#include <utility>

namespace mimble {

template <typename T, typename Count>
class SharedRef {
public:
  SharedRef() = default;
  // Takes over a reference the caller owns (a constructor's, a "transfer full" result, an out
  // parameter's).
  static SharedRef adopt(T* object) { return SharedRef(object); }
  // Adds a reference of its own (a "transfer none" result, a parameter handed to a callback).
  static SharedRef share(T* object) {
    if (object) Count::add(object);
    return SharedRef(object);
  }
  SharedRef(const SharedRef& other) : object_(other.object_) {
    if (object_) Count::add(object_);
  }
  SharedRef(SharedRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  SharedRef& operator=(SharedRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~SharedRef() {
    if (object_) Count::release(object_);
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void reset() { *this = SharedRef(); }
  // For out parameters: releases what is held and hands out the slot, for a reference the
  // callee gives away.
  T** put() {
    reset();
    return &object_;
  }

private:
  explicit SharedRef(T* object) : object_(object) {}
  T* object_ = nullptr;
};

}  // namespace mimble
