#pragma once
// Ownership of C handles from GLib, GTK, WebKit and X11: each is wrapped the moment it is
// obtained, so every path releases it exactly once. Signal connections and timeouts are
// handles too, and their handlers are member functions of the owner they end with.
#include <glib-object.h>

#include <memory>

#include "core/base/shared_ref.h"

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
struct GObjectCount {
  static void add(gpointer object) { g_object_ref(object); }
  static void release(gpointer object) { g_object_unref(object); }
};
template <typename T>
using GRef = SharedRef<T, GObjectCount>;

// g_free'd strings and other g_malloc'd memory.
using GCharPtr = Handle<char, g_free>;

// GLib hands every callback its user data last, as a gpointer. A handler here is a member
// function of its owner instead, with the callback's other parameters: `owner_callback<&C::f>`
// is the C function that casts the user data back to C, the one place that cast is written,
// so the owner's type is checked where the handler is connected.
template <auto Handler>
struct OwnerCallback;
template <typename C, typename R, typename... Args, R (C::*Handler)(Args...)>
struct OwnerCallback<Handler> {
  using Owner = C;
  static R call(Args... args, gpointer owner) noexcept {
    return (static_cast<C*>(owner)->*Handler)(args...);
  }
};
template <auto Handler>
inline constexpr auto owner_callback = &OwnerCallback<Handler>::call;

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

// Connects `Handler`, a member function of `owner` taking the signal's parameters without the
// user data (the instance first), to `signal` of `instance`. The connection ends when the
// returned object goes, or with the instance.
template <auto Handler>
[[nodiscard]] SignalConnection connect(gpointer instance, const char* signal,
                                       typename OwnerCallback<Handler>::Owner* owner) {
  return SignalConnection(instance, g_signal_connect(instance, signal, G_CALLBACK(owner_callback<Handler>), owner));
}

// A timeout of the default main loop that is removed with its owner. It calls `Handler`, a
// member function of the owner taking nothing, until that returns G_SOURCE_REMOVE or the
// timeout is cancelled or started again. A handler must not destroy its owner.
class Timeout {
public:
  Timeout() = default;
  Timeout(const Timeout&) = delete;
  Timeout& operator=(const Timeout&) = delete;
  ~Timeout() { cancel(); }

  template <auto Handler>
  void start_ms(guint ms, typename OwnerCallback<Handler>::Owner* owner) {
    aim<Handler>(owner);
    id_ = g_timeout_add(ms, fire, this);
  }
  // The same, called whenever the main loop has nothing more urgent to do: after the events
  // waiting now, so that what a burst of them asks is done once.
  template <auto Handler>
  void start_when_idle(typename OwnerCallback<Handler>::Owner* owner) {
    aim<Handler>(owner);
    id_ = g_idle_add(fire, this);
  }
  bool pending() const { return id_ != 0; }
  void cancel() {
    if (id_) g_source_remove(id_);
    id_ = 0;
  }

private:
  template <auto Handler>
  void aim(typename OwnerCallback<Handler>::Owner* owner) {
    cancel();
    owner_ = owner;
    tick_ = owner_callback<Handler>;
  }
  static gboolean fire(gpointer self) {
    auto* timeout = static_cast<Timeout*>(self);
    const guint id = timeout->id_;
    const gboolean again = timeout->tick_(timeout->owner_);
    // GLib removes the source itself; one the handler started meanwhile stays.
    if (again == G_SOURCE_REMOVE && timeout->id_ == id) timeout->id_ = 0;
    return again;
  }

  guint id_ = 0;
  gpointer owner_ = nullptr;
  gboolean (*tick_)(gpointer) = nullptr;
};

}  // namespace mimble::gtk
