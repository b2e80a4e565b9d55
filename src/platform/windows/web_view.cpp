#include "platform/windows/web_view.h"

#include "platform/windows/app_origin.h"
#include "platform/windows/app_resources.h"
#include "platform/windows/com_callback.h"
#include "platform/windows/hresult.h"
#include "platform/windows/text.h"
#include "platform/windows/web_view_rules.h"

namespace mimble::win32 {
namespace {

using namespace webview2;

constexpr wchar_t kViewProperty[] = L"MimbleWebView";
constexpr UINT_PTR kWakeTimer = 1;

}  // namespace

WebView::WebView(WebEnvironment& environments, HWND parent, const WindowConfig& config, std::string_view bridge_script,
                 PageChannel& channel, WindowEvents& events, OnFailed on_failed)
    : environments_(environments),
      parent_(parent),
      config_(config),
      script_(widen(bridge_script)),
      channel_(channel),
      events_(events),
      on_failed_(std::move(on_failed)) {}

std::unique_ptr<WebView> WebView::create(WebEnvironment& environments, HWND parent, const WindowConfig& config,
                                         std::string_view bridge_script, PageChannel& channel, WindowEvents& events,
                                         OnFailed on_failed) {
  std::unique_ptr<WebView> view(
      new WebView(environments, parent, config, bridge_script, channel, events, std::move(on_failed)));
  SetPropW(parent, kViewProperty, view.get());
  if (ICoreWebView2Environment* environment = environments.current()) {
    view->start(*environment);
  } else {
    view->report_failure("the web view cannot be created", E_UNEXPECTED);
  }
  return view;
}

void WebView::start(ICoreWebView2Environment& environment) {
  environment_ = ComPtr<ICoreWebView2Environment>::share(&environment);
  const std::weak_ptr<const void> alive = alive_;
  auto created = completion<ICoreWebView2Controller*>(
      IID_CreateControllerCompletedHandler, [alive, this](HRESULT result, ICoreWebView2Controller* controller) {
        if (alive.expired()) {
          if (controller) controller->Close();  // the window went away first
          return S_OK;
        }
        return on_created(result, controller);
      });
  const HRESULT started = environment.CreateCoreWebView2Controller(parent_, created.get());
  if (FAILED(started)) report_failure("cannot start creating the web view", started);
}

WebView::~WebView() {
  alive_.reset();
  KillTimer(parent_, kWakeTimer);
  if (IsWindow(parent_)) RemovePropW(parent_, kViewProperty);
  if (controller_) controller_->Close();
}

void WebView::report_failure(const std::string& what, HRESULT error) {
  if (on_failed_) on_failed_(what + " (" + hresult_text(error) + ")");
}

HRESULT WebView::on_created(HRESULT error, ICoreWebView2Controller* controller) {
  if (FAILED(error) || !controller) {
    report_failure("the web view cannot be created", FAILED(error) ? error : E_POINTER);
    return S_OK;
  }
  controller_ = ComPtr<ICoreWebView2Controller>::share(controller);
  if (const HRESULT got = controller_->get_CoreWebView2(view_.put()); FAILED(got) || !view_) {
    report_failure("the web view has no page", FAILED(got) ? got : E_POINTER);
    return S_OK;
  }
  if (const HRESULT set = set_up(); FAILED(set)) report_failure("the web view cannot be set up", set);
  return S_OK;
}

HRESULT WebView::set_up() {
  const std::weak_ptr<const void> alive = alive_;
  if (HRESULT ruled = apply_web_view_rules(*view_.get(), *controller_.get(), config_); FAILED(ruled)) return ruled;
  if (HRESULT served = serve_app_resources(*view_.get(), environment_); FAILED(served)) return served;

  EventRegistrationToken token{};
  // The view's own navigations, kept to the app origin like its frames'.
  auto navigation = event_handler<ICoreWebView2NavigationStartingEventArgs>(
      IID_NavigationStartingEventHandler, [alive, this](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) {
        if (!args) return S_OK;
        keep_to_app_origin(*args);
        BOOL cancelled = FALSE;
        // Nothing queued for the page that is going away is for the one that comes next.
        if (!alive.expired() && SUCCEEDED(args->get_Cancel(&cancelled)) && !cancelled) channel_.page_gone();
        return S_OK;
      });
  view_->add_NavigationStarting(navigation.get(), &token);
  auto posted = event_handler<ICoreWebView2WebMessageReceivedEventArgs>(
      IID_WebMessageReceivedEventHandler, [alive, this](ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs* args) {
        if (!alive.expired() && args) on_posted(*args);
        return S_OK;
      });
  view_->add_WebMessageReceived(posted.get(), &token);

  auto completed = event_handler<ICoreWebView2NavigationCompletedEventArgs>(
      IID_NavigationCompletedEventHandler, [alive, this](ICoreWebView2*, ICoreWebView2NavigationCompletedEventArgs* args) {
        BOOL success = FALSE;
        if (!alive.expired() && args && SUCCEEDED(args->get_IsSuccess(&success)) && success) events_.page_loaded();
        return S_OK;
      });
  view_->add_NavigationCompleted(completed.get(), &token);
  auto process_failed = event_handler<ICoreWebView2ProcessFailedEventArgs>(
      IID_ProcessFailedEventHandler, [alive, this](ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs* args) {
        ProcessFailedKind kind{};
        if (!alive.expired() && args && SUCCEEDED(args->get_ProcessFailedKind(&kind))) on_process_failed(kind);
        return S_OK;
      });
  view_->add_ProcessFailed(process_failed.get(), &token);

  // The bridge first, then the page: a script added before the navigation runs in it.
  const std::wstring page = app_url(config_.page);
  auto injected = completion<LPCWSTR>(IID_AddScriptCompletedHandler, [alive, this, page](HRESULT result, LPCWSTR) {
    if (alive.expired()) return S_OK;
    if (FAILED(result)) {
      report_failure("the page bridge cannot be injected", result);
      return S_OK;
    }
    if (const HRESULT navigated = view_->Navigate(page.c_str()); FAILED(navigated)) {
      report_failure("the page cannot be opened", navigated);
    }
    return S_OK;
  });
  if (HRESULT added = view_->AddScriptToExecuteOnDocumentCreated(script_.c_str(), injected.get()); FAILED(added)) {
    return added;
  }

  RECT client{};
  GetClientRect(parent_, &client);
  fit(client);
  show(IsWindowVisible(parent_) != FALSE);
  if (GetFocus() == parent_) take_focus();
  return S_OK;
}

void WebView::on_process_failed(ProcessFailedKind kind) {
  switch (kind) {
    case kRenderProcessExited:
    case kRenderProcessUnresponsive:
      // The view remains with an empty (or frozen) page: reload it, while the budget lasts.
      channel_.page_gone();
      if (events_.page_failed() && view_) view_->Reload();
      return;
    case kBrowserProcessExited: {
      // The view went with its browser process: make it again, in a new environment.
      channel_.page_gone();
      view_.reset();
      if (controller_) std::exchange(controller_, {})->Close();
      if (!events_.page_failed()) return;
      const std::weak_ptr<const void> alive = alive_;
      environments_.renew(environment_.get(), [alive, this](ICoreWebView2Environment* renewed) {
        if (alive.expired()) return;
        if (renewed) {
          start(*renewed);
        } else {
          report_failure("the WebView2 runtime did not start again", E_FAIL);
        }
      });
      return;
    }
    default:
      return;  // a child frame, the GPU or a helper: the browser restarts those itself
  }
}

void WebView::fit(RECT client) {
  if (controller_) controller_->put_Bounds(client);
}

void WebView::show(bool shown) {
  if (controller_) controller_->put_IsVisible(shown ? TRUE : FALSE);
}

void WebView::take_focus() {
  constexpr int kProgrammatic = 0;  // COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC
  if (controller_) controller_->MoveFocus(kProgrammatic);
}

void WebView::on_posted(ICoreWebView2WebMessageReceivedEventArgs& args) {
  // Only the top frame of a page of the app origin may talk to the host: the message's
  // source says the page's origin; the channel checks the sender key, which only the bridge
  // has.
  LPWSTR source = nullptr;
  if (FAILED(args.get_Source(&source)) || !is_app_origin(take_text(source))) return;
  LPWSTR posted_text = nullptr;
  if (FAILED(args.TryGetWebMessageAsString(&posted_text))) return;  // not a string
  channel_.posted(narrow(take_text(posted_text)));
}

void WebView::answer(std::string batch) {
  // Text, which the bridge's transport hands to the waiting request; never script.
  if (view_) view_->PostWebMessageAsString(widen(batch).c_str());
}

void WebView::wake_after(std::chrono::milliseconds delay) {
  SetTimer(parent_, kWakeTimer, static_cast<UINT>(delay.count()), on_wake);
}

void CALLBACK WebView::on_wake(HWND hwnd, UINT, UINT_PTR id, DWORD) {
  KillTimer(hwnd, id);
  if (auto* self = static_cast<WebView*>(GetPropW(hwnd, kViewProperty))) self->channel_.woken();
}

}  // namespace mimble::win32
