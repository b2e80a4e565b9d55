#pragma once
// The answers of GIO's asynchronous calls (a bus, a proxy, a method call), for member
// functions of owners that may have gone by the time they arrive. The owner cancels its calls
// when it goes; the answer of a cancelled call still arrives, later, and is dropped here before
// the owner is looked at. `answer<&C::handler, Finish>` is the GAsyncReadyCallback, `Finish`
// the call's own finish function; the handler takes what the call gave (null on failure,
// valid during the handler) and the error, if any.
#include <gio/gio.h>

#include <type_traits>

#include "platform/linux/handle.h"

namespace mimble::gtk {
namespace detail {

template <typename F>
struct CallSource;
template <typename R, typename S>
struct CallSource<R (*)(S, GAsyncResult*, GError**)> {
  using type = S;
};

// A bus or a proxy comes from finish(result, error); a method call's reply from
// finish(source, result, error), the source being the connection or the proxy called.
template <auto Finish>
auto finish_answer(GObject* source, GAsyncResult* result, GError** error) {
  if constexpr (std::is_invocable_v<decltype(Finish), GAsyncResult*, GError**>) {
    return Finish(result, error);
  } else {
    return Finish(reinterpret_cast<typename CallSource<decltype(Finish)>::type>(source), result, error);
  }
}

inline void release(GVariant* value) {
  if (value) g_variant_unref(value);
}
inline void release(gpointer object) {
  if (object) g_object_unref(object);
}

}  // namespace detail

template <auto Handler, auto Finish>
void answer(GObject* source, GAsyncResult* result, gpointer owner) noexcept {
  GError* error = nullptr;
  auto* value = detail::finish_answer<Finish>(source, result, &error);
  const Handle<GError, g_error_free> failure(error);
  if (!(failure && g_error_matches(failure.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED))) {
    (static_cast<typename OwnerCallback<Handler>::Owner*>(owner)->*Handler)(value, failure.get());
  }
  detail::release(value);
}

}  // namespace mimble::gtk
