#pragma once
// Hearing the X events of windows that are not GDK's own (the root window's, other clients'):
// a filter that sees every event GDK reads before GDK does, and the events asked of such a
// window for as long as they are wanted. Both end with their owner. UI thread.
#include <X11/Xlib.h>
#include <gdk/gdkx.h>

#include "platform/linux/handle.h"

namespace mimble::gtk {

// Calls `Handler`, a member function of its owner taking (GdkXEvent*, GdkEvent*) and
// returning what GDK is to do with the event, for every X event GDK reads.
class EventFilter {
public:
  template <auto Handler>
  static EventFilter of(typename OwnerCallback<Handler>::Owner* owner) {
    return EventFilter(owner_callback<Handler>, owner);
  }
  EventFilter(const EventFilter&) = delete;
  EventFilter& operator=(const EventFilter&) = delete;
  ~EventFilter() { gdk_window_remove_filter(nullptr, filter_, owner_); }

private:
  EventFilter(GdkFilterFunc filter, gpointer owner) : filter_(filter), owner_(owner) {
    gdk_window_add_filter(nullptr, filter_, owner_);  // every window's events
  }
  GdkFilterFunc filter_;
  gpointer owner_;
};

// Events of `mask` selected on `window` for this client, beside whatever it selected there
// already (the X server keeps one selection per client and window, which GDK shares); put
// back as they were when this goes. A window that has gone meanwhile is no error.
class SelectedEvents {
public:
  SelectedEvents(GdkDisplay* display, ::Window window, long mask);
  SelectedEvents(const SelectedEvents&) = delete;
  SelectedEvents& operator=(const SelectedEvents&) = delete;
  ~SelectedEvents();

  ::Window window() const { return window_; }

private:
  GdkDisplay* display_;
  ::Window window_;
  long before_ = 0;
  bool added_ = false;  // whether anything was selected that was not before
};

}  // namespace mimble::gtk
