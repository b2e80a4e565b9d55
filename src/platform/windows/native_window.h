#pragma once
// One top-level Win32 window configured from a WindowConfig, with the states the host
// changes (shown without activation, kept above, click-through) and the operations a page may
// ask of its window. It holds no web view itself (web_view.h): it reports its size, its focus
// and whether it is shown so that one can follow. UI thread only.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/app.h"
#include "core/app/placement.h"
#include "core/app/window.h"
#include "platform/windows/message_window.h"

namespace mimble::win32 {

class NativeWindow final : public Window, private MessageWindow {
public:
  // What only the window's own content follows; the rest goes to its WindowEvents.
  struct Hooks {
    std::function<void(RECT client)> on_resized;  // the client area changed size
    std::function<void()> on_focused;             // the window got the keyboard focus
    std::function<void(bool shown)> on_shown;     // the window is being shown or hidden
  };

  // `pet`: the pet window's outer frame, for a window placed beside it.
  static Result<std::unique_ptr<NativeWindow>> create(const WindowConfig& config, WindowEvents& events,
                                                      std::optional<PhysicalRect> pet = std::nullopt,
                                                      Hooks hooks = {});
  ~NativeWindow() override;
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  using MessageWindow::hwnd;

  // Window
  bool closed() const override { return hwnd() == nullptr; }
  // Without activating it: the focus stays where it is. Hidden and shown again, a window is
  // where it was.
  void show_quietly() override;
  void hide() override;
  // Above (or among) ordinary windows again, without activating it.
  void set_keep_above(bool on) override;
  void set_click_through(bool on) override;
  Result<> unminimize() override;
  // A window that never takes the focus is shown, and brought to the front, without it.
  Result<> show() override;
  Result<> bring_to_front() override;
  PhysicalRect outer_frame() override;

  // WindowTarget
  void set_size(WindowSize size, ResizeAnchor anchor) override;
  void set_position(PhysicalPosition position) override;
  void set_input_region(std::vector<LogicalRect> region) override;
  void start_drag() override;
  void close() override;
  PhysicalPosition outer_position() override;
  double scale_factor() override;
  std::string monitor_arrangement() override;

private:
  NativeWindow(const WindowConfig& config, WindowEvents& events, Hooks hooks);
  LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;
  void on_destroyed() override;
  UINT dpi() const;
  // What the window's frame adds to its inner size at `dpi`.
  SIZE frame_size(UINT dpi) const;
  // The outer size for an inner size in physical pixels at `dpi`.
  SIZE outer_size(int inner_width, int inner_height, UINT dpi) const;
  DesktopRect frame() const;
  void move_frame_to(const DesktopRect& frame);
  // A window that stays on the screen goes back inside the work area of its monitor.
  void keep_on_screen();
  // The click-through state and the page's region, as the window's style and region.
  void apply_pointer_input();

  bool transparent_;
  bool focusable_;
  bool stays_on_screen_;
  std::optional<LogicalSize> min_size_;
  bool click_through_ = false;
  std::optional<std::vector<LogicalRect>> input_region_;  // none: the whole window
  WindowEvents* events_;  // none once the window is destroyed or dropped
  Hooks hooks_;
};

}  // namespace mimble::win32
