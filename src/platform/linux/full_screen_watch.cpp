#include "platform/linux/full_screen_watch.h"

#include <algorithm>
#include <utility>

#include "core/app/full_screen.h"
#include "platform/linux/desktop_monitors.h"

namespace mimble::gtk {
namespace {

// The active window's state changes and moves; its destruction.
constexpr long kActiveEvents = PropertyChangeMask | StructureNotifyMask;

// The window a structure event is about: it comes to the window itself, and to its parent.
::Window structure_changed(const XEvent& event) {
  switch (event.type) {
    case ConfigureNotify: return event.xconfigure.window;
    case MapNotify: return event.xmap.window;
    case UnmapNotify: return event.xunmap.window;
    case DestroyNotify: return event.xdestroywindow.window;
    default: return None;
  }
}

}  // namespace

std::unique_ptr<FullScreenWatch> FullScreenWatch::create(GtkWindow* pet, std::function<void(bool)> covered,
                                                         std::function<void(bool)> active) {
  if (!pet || !GDK_IS_X11_DISPLAY(gtk_widget_get_display(GTK_WIDGET(pet)))) return nullptr;
  return std::unique_ptr<FullScreenWatch>(new FullScreenWatch(pet, std::move(covered), std::move(active)));
}

FullScreenWatch::FullScreenWatch(GtkWindow* pet, std::function<void(bool)> covered, std::function<void(bool)> active)
    : pet_(GRef<GtkWindow>::share(pet)),
      display_(gtk_widget_get_display(GTK_WIDGET(pet))),
      atoms_(DesktopAtoms::of(display_)),
      root_(DefaultRootWindow(gdk_x11_display_get_xdisplay(display_))),
      covered_(std::move(covered)),
      active_(std::move(active)),
      root_events_(display_, root_, PropertyChangeMask),
      filter_(EventFilter::of<&FullScreenWatch::on_event>(this)),
      monitors_changed_(connect<&FullScreenWatch::on_monitors_changed>(gtk_widget_get_screen(GTK_WIDGET(pet)),
                                                                       "monitors-changed", this)) {
  read_again(kDesktop | kPet | kMonitors);
}

std::optional<::Window> FullScreenWatch::pet_window() const {
  GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(pet_.get()));
  if (!window || !GDK_IS_X11_WINDOW(window)) return std::nullopt;  // not shown yet, or closed
  return gdk_x11_window_get_xid(window);
}

GdkFilterReturn FullScreenWatch::on_event(GdkXEvent* xevent, GdkEvent*) {
  const XEvent& event = *static_cast<const XEvent*>(xevent);
  const ::Window window = event.xany.window;
  const bool active = active_events_ && window == active_events_->window();
  switch (event.type) {
    case PropertyNotify: {
      const Atom atom = event.xproperty.atom;
      if ((window == root_ && (atom == atoms_.active_window || atom == atoms_.client_list_stacking)) ||
          (active && atom == atoms_.wm_state)) {
        read_again(kDesktop);
      }
      break;
    }
    case ConfigureNotify:
    case MapNotify:
    case UnmapNotify:
    case DestroyNotify:
      if (structure_changed(event) != window) break;  // a child's, told to its parent
      if (active) read_again(kDesktop);
      if (window == pet_window()) read_again(kPet);
      break;
    default:
      break;
  }
  return GDK_FILTER_CONTINUE;
}

void FullScreenWatch::on_monitors_changed(GdkScreen*) { read_again(kDesktop | kPet | kMonitors); }

void FullScreenWatch::read_again(unsigned what) {
  unread_ |= what;
  if (!reading_.pending()) reading_.start_when_idle<&FullScreenWatch::on_idle>(this);
}

gboolean FullScreenWatch::on_idle() {
  const unsigned what = std::exchange(unread_, 0);
  if (what & kDesktop) read_desktop();
  if (what & kPet) read_pet();
  if (what & kMonitors) monitors_ = physical_monitors(display_);
  judge();
  return G_SOURCE_REMOVE;
}

void FullScreenWatch::read_desktop() {
  const auto active = read_active_window(display_, atoms_);
  follow_active(active);
  // Read once it is followed, so that no change of it falls between the two.
  active_window_ = active ? read_client_window(display_, *active, atoms_) : std::nullopt;

  above_pet_.clear();
  const std::vector<::Window> stacking = read_stacking(display_, atoms_);
  const auto pet = pet_window();
  const auto at = pet ? std::ranges::find(stacking, *pet) : stacking.end();
  pet_stacked_ = at != stacking.end();
  if (!pet_stacked_) return;
  for (auto above = at + 1; above != stacking.end(); ++above) {
    const auto window = read_client_window(display_, *above, atoms_);
    if (window && window->shown) above_pet_.push_back({window->frame, window->full_screen, false});
  }
}

void FullScreenWatch::read_pet() {
  const auto pet = pet_window();
  const auto window = pet ? read_client_window(display_, *pet, atoms_) : std::nullopt;
  if (window && window->shown) pet_frame_ = window->frame;
}

void FullScreenWatch::follow_active(std::optional<::Window> active) {
  const std::optional<::Window> followed =
      active_events_ ? std::optional<::Window>(active_events_->window()) : std::nullopt;
  if (followed == active) return;
  active_events_.reset();
  if (active) active_events_.emplace(display_, *active, kActiveEvents);
}

void FullScreenWatch::judge() {
  bool covered = false;
  bool active = false;
  if (pet_frame_) {
    if (pet_stacked_) {
      std::vector<StackedWindow> stack{{*pet_frame_, false, true}};
      stack.insert(stack.end(), above_pet_.begin(), above_pet_.end());
      covered = covered_by_full_screen(stack);
    }
    active = full_screen_on_pets_monitor(active_program(active_window_), *pet_frame_, monitors_);
  }
  if (covered != told_covered_) {
    told_covered_ = covered;
    covered_(covered);
  }
  if (active != told_active_) {
    told_active_ = active;
    active_(active);
  }
}

}  // namespace mimble::gtk
