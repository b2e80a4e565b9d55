#pragma once
// Ownership of C handles from GLib, GTK, WebKit and X11: each is wrapped the moment it is
// obtained, so every path releases it exactly once.
#include <glib-object.h>

#include <memory>
#include <utility>

namespace mimble::gtk {

// A unique handle with a free function known at compile time.
template <typename T, auto Free>
struct FreeWith {
  void operator()(T* p) const noexcept {
    if (p) Free(p);
  }
};
template <typename T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<T, Free>>;

// One strong reference to a GObject.
template <typename T>
class GRef {
public:
  GRef() = default;
  // Takes over a reference the caller owns (a constructor's or a "transfer full" result).
  static GRef adopt(T* object) { return GRef(object); }
  // Adds a reference of its own (for "transfer none" results).
  static GRef share(T* object) {
    if (object) g_object_ref(object);
    return GRef(object);
  }
  GRef(const GRef& other) : object_(other.object_) {
    if (object_) g_object_ref(object_);
  }
  GRef(GRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  GRef& operator=(GRef other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~GRef() {
    if (object_) g_object_unref(object_);
  }

  T* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void reset() { *this = GRef(); }

private:
  explicit GRef(T* object) : object_(object) {}
  T* object_ = nullptr;
};

// g_free'd strings and other g_malloc'd memory.
using GCharPtr = Handle<char, g_free>;

// A GLib signal connection that ends with its owner.
class SignalConnection {
public:
  SignalConnection() = default;
  SignalConnection(gpointer instance, gulong id) : instance_(instance), id_(id) {
    if (instance_) g_object_add_weak_pointer(G_OBJECT(instance_), &instance_);
  }
  SignalConnection(const SignalConnection&) = delete;
  SignalConnection& operator=(const SignalConnection&) = delete;
  SignalConnection(SignalConnection&& other) noexcept { take(other); }
  SignalConnection& operator=(SignalConnection&& other) noexcept {
    if (this != &other) {
      disconnect();
      take(other);
    }
    return *this;
  }
  ~SignalConnection() { disconnect(); }

  void disconnect() {
    if (instance_) {
      g_object_remove_weak_pointer(G_OBJECT(instance_), &instance_);
      if (id_) g_signal_handler_disconnect(instance_, id_);
    }
    instance_ = nullptr;
    id_ = 0;
  }

private:
  void take(SignalConnection& other) {
    instance_ = other.instance_;
    id_ = other.id_;
    if (instance_) {
      g_object_remove_weak_pointer(G_OBJECT(instance_), &other.instance_);
      g_object_add_weak_pointer(G_OBJECT(instance_), &instance_);
    }
    other.instance_ = nullptr;
    other.id_ = 0;
  }
  gpointer instance_ = nullptr;
  gulong id_ = 0;
};

// A timeout of the default main loop that is removed with its owner. The callback ends it by
// returning G_SOURCE_REMOVE after calling `ended()`, or keeps it with G_SOURCE_CONTINUE.
class Timeout {
public:
  Timeout() = default;
  Timeout(const Timeout&) = delete;
  Timeout& operator=(const Timeout&) = delete;
  ~Timeout() { cancel(); }

  void start_seconds(guint seconds, GSourceFunc callback, gpointer data) {
    cancel();
    id_ = g_timeout_add_seconds(seconds, callback, data);
  }
  void start_ms(guint ms, GSourceFunc callback, gpointer data) {
    cancel();
    id_ = g_timeout_add(ms, callback, data);
  }
  void cancel() {
    if (id_) g_source_remove(id_);
    id_ = 0;
  }
  // Called by the callback that returns G_SOURCE_REMOVE: the source is gone already.
  void ended() { id_ = 0; }
  bool active() const { return id_ != 0; }

private:
  guint id_ = 0;
};

}  // namespace mimble::gtk
