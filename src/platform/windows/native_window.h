#pragma once
// One top-level Win32 window configured from a WindowConfig, with the states the host
// changes (shown without activation, topmost, click-through) and the operations a page may
// ask of its window. It holds no web view itself: it reports its size so one can follow it.
// UI thread only.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/app.h"
#include "core/result.h"
#include "core/window_target.h"

namespace mimble::windows_shell {

class NativeWindow final : public WindowTarget {
public:
  struct Hooks {
    std::function<void(RECT client)> on_resized;        // the client area changed size
    std::function<void(PhysicalPosition)> on_moved;     // the outer top-left moved
    std::function<void()> on_destroyed;                 // closed by the user or the system
    std::function<void()> on_focused;                   // the window got the keyboard focus
  };

  static Result<std::unique_ptr<NativeWindow>> create(const WindowConfig& config, Hooks hooks);
  ~NativeWindow() override;
  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  bool destroyed() const { return hwnd_ == nullptr; }

  // Shows the window without activating it (the focus stays where it is).
  void show_quietly();
  void hide();
  // Puts the window above (or among) ordinary windows again, without activating it.
  void set_topmost(bool on);
  void set_click_through(bool on);
  Result<> unminimize();
  Result<> show();

  // WindowTarget
  void set_size(WindowSize size) override;
  void start_drag() override;
  void focus() override;
  PhysicalPosition outer_position() override;
  double scale_factor() override;

  // Focus with its error, for open_dashboard.
  Result<> take_focus();

private:
  NativeWindow(const WindowConfig& config, Hooks hooks);
  static LRESULT CALLBACK window_proc(HWND, UINT, WPARAM, LPARAM);
  LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);
  UINT dpi() const;
  // The outer size for an inner size in physical pixels at `dpi`.
  SIZE outer_size(int inner_width, int inner_height, UINT dpi) const;

  HWND hwnd_ = nullptr;
  bool transparent_;
  std::optional<LogicalSize> min_size_;
  Hooks hooks_;
};

}  // namespace mimble::windows_shell
