#include "platform/windows/web_view_rules.h"

#include "platform/windows/app_origin.h"
#include "platform/windows/com_callback.h"
#include "platform/windows/handle.h"

namespace mimble::win32 {

using namespace webview2;

HRESULT keep_to_app_origin(ICoreWebView2NavigationStartingEventArgs& args) {
  LPWSTR uri = nullptr;
  if (FAILED(args.get_Uri(&uri)) || !is_app_origin(take_text(uri))) args.put_Cancel(TRUE);
  return S_OK;
}

HRESULT apply_web_view_rules(ICoreWebView2& view, ICoreWebView2Controller& controller, const WindowConfig& config) {
  ComPtr<ICoreWebView2Settings> settings;
  if (HRESULT got = view.get_Settings(settings.put()); FAILED(got)) return got;
  settings->put_AreDefaultContextMenusEnabled(FALSE);
  settings->put_AreDevToolsEnabled(FALSE);
  settings->put_IsStatusBarEnabled(FALSE);
  settings->put_IsZoomControlEnabled(FALSE);
  settings->put_AreHostObjectsAllowed(FALSE);
  settings->put_IsWebMessageEnabled(TRUE);
  // Reload, find, print, history and the like are the browser's, not the pet's.
  if (auto settings3 = query<ICoreWebView2Settings3>(settings.get(), IID_ICoreWebView2Settings3)) {
    settings3->put_AreBrowserAcceleratorKeysEnabled(FALSE);
  }
  if (config.transparent) {
    if (auto controller2 = query<ICoreWebView2Controller2>(&controller, IID_ICoreWebView2Controller2)) {
      controller2->put_DefaultBackgroundColor(Color{0, 0, 0, 0});
    }
  }

  // The view's own navigations are kept to the app origin by the view (web_view.h), which
  // also learns from them that its page goes.
  EventRegistrationToken token{};
  auto frame_navigation = event_handler<ICoreWebView2NavigationStartingEventArgs>(
      IID_NavigationStartingEventHandler, [](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) {
        return args ? keep_to_app_origin(*args) : S_OK;
      });
  view.add_FrameNavigationStarting(frame_navigation.get(), &token);
  auto new_window = event_handler<ICoreWebView2NewWindowRequestedEventArgs>(
      IID_NewWindowRequestedEventHandler, [](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* args) {
        // Handled without a new view: window.open returns null, nothing opens.
        if (args) args->put_Handled(TRUE);
        return S_OK;
      });
  view.add_NewWindowRequested(new_window.get(), &token);
  if (auto view4 = query<ICoreWebView2_4>(&view, IID_ICoreWebView2_4)) {
    auto download = event_handler<ICoreWebView2DownloadStartingEventArgs>(
        IID_DownloadStartingEventHandler, [](ICoreWebView2*, ICoreWebView2DownloadStartingEventArgs* args) {
          if (args) {
            args->put_Cancel(TRUE);
            args->put_Handled(TRUE);  // and no download bar either
          }
          return S_OK;
        });
    view4->add_DownloadStarting(download.get(), &token);
  }
  return S_OK;
}

}  // namespace mimble::win32
