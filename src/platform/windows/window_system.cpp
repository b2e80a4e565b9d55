#include "platform/windows/window_system.h"

#include <iostream>
#include <memory>

#include "platform/windows/native_window.h"
#include "platform/windows/web_view.h"

namespace mimble::win32 {

Result<WindowParts> NativeWindowSystem::create_window(const WindowConfig& config, std::string_view bridge_script,
                                                     WindowEvents& events, PageChannel& channel,
                                                     std::optional<PhysicalRect> pet) {
  // The view follows the window's size, focus and visibility; it exists only once the window
  // does.
  auto view_slot = std::make_shared<WebView*>(nullptr);
  NativeWindow::Hooks hooks;
  hooks.on_resized = [view_slot](RECT client) {
    if (*view_slot) (*view_slot)->fit(client);
  };
  hooks.on_focused = [view_slot] {
    if (*view_slot) (*view_slot)->take_focus();
  };
  hooks.on_shown = [view_slot](bool shown) {
    if (*view_slot) (*view_slot)->show(shown);
  };
  auto window = NativeWindow::create(config, events, pet, std::move(hooks));
  if (!window) return window.failure();
  if (config.label == kPetWindow.label) pet_window_ = (*window)->hwnd();
  WindowParts parts{std::move(*window), nullptr};
  if (environments_) {
    const std::string label(config.label);
    auto view = WebView::create(*environments_, static_cast<NativeWindow&>(*parts.window).hwnd(), config,
                                bridge_script, channel, events, [label](const std::string& error) {
                                  std::cerr << "mimble: the " << label << " window's web view: " << error << "\n";
                                });
    *view_slot = view.get();
    parts.view = std::move(view);
  }
  return parts;
}

int NativeWindowSystem::run_loop() {
  MSG message;
  BOOL got;
  while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
    if (got == -1) break;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return got == 0 ? static_cast<int>(message.wParam) : 0;
}

bool NativeWindowSystem::end_loop(int exit_code) {
  PostQuitMessage(exit_code);
  return true;
}

}  // namespace mimble::win32
