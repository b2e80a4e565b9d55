// A stand-in for the WebView2 runtime, written from the public API reference against the
// program's own declarations (src/platform/windows/webview2.h): built as the runtime's
// EmbeddedBrowserWebView.dll, which the program finds where the runtime's installer records
// it. It runs no script and draws nothing. It does what the runtime does around a page: it
// creates environments and views, asks the host for every request of a filtered origin and
// reads the answers, loads the page's scripts, style sheets and icons the document names,
// raises the events a page raises (navigation, a new window, a download, a message from the
// bridge, a failed process) and hands the host's messages back as the bridge would, asking for
// the next batch after each one. Everything the program asks of it is written, one JSON object
// a line, to the file named by MIMBLE_STANDIN_RECORD; a test sends it commands
// (standin_control.h) to play the page's part.
#include <windows.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/webview2.h"
#include "standin/standin_control.h"

using namespace mimble::webview2;
using nlohmann::json;

namespace {

// ---- plumbing -------------------------------------------------------------------------------

std::string narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

std::wstring widen(const std::string& text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
  return out;
}

LPWSTR co_string(const std::wstring& text) {
  auto* out = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
  if (out) wcscpy(out, text.c_str());
  return out;
}

void record(json entry) {
  char path[MAX_PATH];
  if (!GetEnvironmentVariableA("MIMBLE_STANDIN_RECORD", path, MAX_PATH)) return;
  if (FILE* file = std::fopen(path, "ab")) {
    const std::string line = entry.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
  }
}

// Work for later on this thread, from its message loop, as the runtime's answers come.
std::deque<std::function<void()>> g_tasks;
HWND g_control = nullptr;

void later(std::function<void()> task) {
  g_tasks.push_back(std::move(task));
  PostMessageW(g_control, WM_APP, 0, 0);
}

// A reference-counted COM object of one or more interfaces.
template <typename Self>
struct Counted {
  std::atomic<ULONG> references{1};
  ULONG add() { return ++references; }
  ULONG release(Self* self) {
    const ULONG left = --references;
    if (left == 0) delete self;
    return left;
  }
};

#define COUNTED(Self)                                                          \
  Counted<Self> counted_;                                                      \
  ULONG STDMETHODCALLTYPE AddRef() override { return counted_.add(); }         \
  ULONG STDMETHODCALLTYPE Release() override { return counted_.release(this); }

HRESULT answer(void** object, IUnknown* self) {
  self->AddRef();
  *object = self;
  return S_OK;
}

template <typename T>
void keep(T*& slot, T* object) {
  if (object) object->AddRef();
  if (slot) slot->Release();
  slot = object;
}

// ---- the objects of one request -----------------------------------------------------------

// Private: how the stand-in knows its own response objects again.
constexpr GUID kStandInResponse{0x5a3c1e52, 0x44d1, 0x4c9e, {0x9e, 0x31, 0x2a, 0x61, 0x0b, 0x7d, 0x55, 0x01}};

struct Response final : ICoreWebView2WebResourceResponse {
  COUNTED(Response)
  int status;
  std::wstring reason, headers;
  std::string body;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, kStandInResponse)) return answer(object, this);
    *object = nullptr;
    return E_NOINTERFACE;
  }
};

struct Request final : ICoreWebView2WebResourceRequest {
  COUNTED(Request)
  std::wstring uri, method = L"GET";
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown)) return answer(object, this);
    *object = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* out) override { return (*out = co_string(uri)) ? S_OK : E_OUTOFMEMORY; }
  HRESULT STDMETHODCALLTYPE put_Uri(LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Method(LPWSTR* out) override { return (*out = co_string(method)) ? S_OK : E_OUTOFMEMORY; }
  HRESULT STDMETHODCALLTYPE put_Method(LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Content(IStream**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Content(IStream*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Headers(Unused*) override { return E_NOTIMPL; }
};

struct RequestArgs final : ICoreWebView2WebResourceRequestedEventArgs {
  COUNTED(RequestArgs)
  Request* request = new Request();
  Response* response = nullptr;
  ~RequestArgs() {
    request->Release();
    if (response) response->Release();
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown)) return answer(object, this);
    *object = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE get_Request(ICoreWebView2WebResourceRequest** out) override {
    request->AddRef();
    *out = request;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Response(ICoreWebView2WebResourceResponse**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Response(ICoreWebView2WebResourceResponse* given) override {
    Response* mine = nullptr;
    if (!given || FAILED(given->QueryInterface(kStandInResponse, reinterpret_cast<void**>(&mine)))) return E_INVALIDARG;
    if (response) response->Release();
    response = mine;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDeferral(ICoreWebView2Deferral**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_ResourceContext(WebResourceContext* out) override {
    *out = kWebResourceContextAll;
    return S_OK;
  }
};

// ---- event arguments ----------------------------------------------------------------------

#define PLAIN_QI                                                                  \
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {  \
    if (IsEqualIID(iid, IID_IUnknown)) return answer(object, this);               \
    *object = nullptr;                                                            \
    return E_NOINTERFACE;                                                         \
  }

struct NavigationArgs final : ICoreWebView2NavigationStartingEventArgs {
  COUNTED(NavigationArgs)
  PLAIN_QI
  std::wstring uri;
  BOOL cancel = FALSE;
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* out) override { return (*out = co_string(uri)) ? S_OK : E_OUTOFMEMORY; }
  HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* out) override { return *out = FALSE, S_OK; }
  HRESULT STDMETHODCALLTYPE get_IsRedirected(BOOL* out) override { return *out = FALSE, S_OK; }
  HRESULT STDMETHODCALLTYPE get_RequestHeaders(Unused*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Cancel(BOOL* out) override { return *out = cancel, S_OK; }
  HRESULT STDMETHODCALLTYPE put_Cancel(BOOL value) override { return cancel = value, S_OK; }
  HRESULT STDMETHODCALLTYPE get_NavigationId(UINT64* out) override { return *out = 1, S_OK; }
};

struct CompletedArgs final : ICoreWebView2NavigationCompletedEventArgs {
  COUNTED(CompletedArgs)
  PLAIN_QI
  BOOL success = TRUE;
  HRESULT STDMETHODCALLTYPE get_IsSuccess(BOOL* out) override { return *out = success, S_OK; }
  HRESULT STDMETHODCALLTYPE get_WebErrorStatus(int* out) override { return *out = 0, S_OK; }
  HRESULT STDMETHODCALLTYPE get_NavigationId(UINT64* out) override { return *out = 1, S_OK; }
};

struct FailedArgs final : ICoreWebView2ProcessFailedEventArgs {
  COUNTED(FailedArgs)
  PLAIN_QI
  ProcessFailedKind kind{};
  HRESULT STDMETHODCALLTYPE get_ProcessFailedKind(ProcessFailedKind* out) override { return *out = kind, S_OK; }
};

struct NewWindowArgs final : ICoreWebView2NewWindowRequestedEventArgs {
  COUNTED(NewWindowArgs)
  PLAIN_QI
  BOOL handled = FALSE;
  HRESULT STDMETHODCALLTYPE get_Uri(LPWSTR* out) override { return (*out = co_string(L"http://elsewhere.test/popup")) ? S_OK : E_OUTOFMEMORY; }
  HRESULT STDMETHODCALLTYPE put_NewWindow(ICoreWebView2*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_NewWindow(ICoreWebView2**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Handled(BOOL value) override { return handled = value, S_OK; }
  HRESULT STDMETHODCALLTYPE get_Handled(BOOL* out) override { return *out = handled, S_OK; }
  HRESULT STDMETHODCALLTYPE get_IsUserInitiated(BOOL* out) override { return *out = TRUE, S_OK; }
  HRESULT STDMETHODCALLTYPE GetDeferral(ICoreWebView2Deferral**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_WindowFeatures(Unused*) override { return E_NOTIMPL; }
};

struct DownloadArgs final : ICoreWebView2DownloadStartingEventArgs {
  COUNTED(DownloadArgs)
  PLAIN_QI
  BOOL cancel = FALSE, handled = FALSE;
  HRESULT STDMETHODCALLTYPE get_DownloadOperation(Unused*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Cancel(BOOL* out) override { return *out = cancel, S_OK; }
  HRESULT STDMETHODCALLTYPE put_Cancel(BOOL value) override { return cancel = value, S_OK; }
  HRESULT STDMETHODCALLTYPE get_ResultFilePath(LPWSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_ResultFilePath(LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Handled(BOOL* out) override { return *out = handled, S_OK; }
  HRESULT STDMETHODCALLTYPE put_Handled(BOOL value) override { return handled = value, S_OK; }
  HRESULT STDMETHODCALLTYPE GetDeferral(ICoreWebView2Deferral**) override { return E_NOTIMPL; }
};

struct MessageArgs final : ICoreWebView2WebMessageReceivedEventArgs {
  COUNTED(MessageArgs)
  PLAIN_QI
  std::wstring source, text;
  HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* out) override { return (*out = co_string(source)) ? S_OK : E_OUTOFMEMORY; }
  HRESULT STDMETHODCALLTYPE get_WebMessageAsJson(LPWSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE TryGetWebMessageAsString(LPWSTR* out) override { return (*out = co_string(text)) ? S_OK : E_OUTOFMEMORY; }
};

// ---- settings -------------------------------------------------------------------------------

struct Settings final : ICoreWebView2Settings3 {
  COUNTED(Settings)
  int view;
  explicit Settings(int v) : view(v) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_ICoreWebView2Settings3)) return answer(object, this);
    *object = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT put(const char* name, BOOL value) {
    record({{"k", "setting"}, {"view", view}, {"name", name}, {"value", value != FALSE}});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_IsScriptEnabled(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_IsScriptEnabled(BOOL v) override { return put("IsScriptEnabled", v); }
  HRESULT STDMETHODCALLTYPE get_IsWebMessageEnabled(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_IsWebMessageEnabled(BOOL v) override { return put("IsWebMessageEnabled", v); }
  HRESULT STDMETHODCALLTYPE get_AreDefaultScriptDialogsEnabled(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_AreDefaultScriptDialogsEnabled(BOOL v) override { return put("AreDefaultScriptDialogsEnabled", v); }
  HRESULT STDMETHODCALLTYPE get_IsStatusBarEnabled(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_IsStatusBarEnabled(BOOL v) override { return put("IsStatusBarEnabled", v); }
  HRESULT STDMETHODCALLTYPE get_AreDevToolsEnabled(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_AreDevToolsEnabled(BOOL v) override { return put("AreDevToolsEnabled", v); }
  HRESULT STDMETHODCALLTYPE get_AreDefaultContextMenusEnabled(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_AreDefaultContextMenusEnabled(BOOL v) override { return put("AreDefaultContextMenusEnabled", v); }
  HRESULT STDMETHODCALLTYPE get_AreHostObjectsAllowed(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_AreHostObjectsAllowed(BOOL v) override { return put("AreHostObjectsAllowed", v); }
  HRESULT STDMETHODCALLTYPE get_IsZoomControlEnabled(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_IsZoomControlEnabled(BOOL v) override { return put("IsZoomControlEnabled", v); }
  HRESULT STDMETHODCALLTYPE get_IsBuiltInErrorPageEnabled(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_IsBuiltInErrorPageEnabled(BOOL v) override { return put("IsBuiltInErrorPageEnabled", v); }
  HRESULT STDMETHODCALLTYPE get_UserAgent(LPWSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_UserAgent(LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_AreBrowserAcceleratorKeysEnabled(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_AreBrowserAcceleratorKeysEnabled(BOOL v) override { return put("AreBrowserAcceleratorKeysEnabled", v); }
};

// ---- the web view and its controller ------------------------------------------------------

struct Environment;

// One event's handler, as the program adds it.
template <typename Handler>
struct Slot {
  Handler* handler = nullptr;
  ~Slot() { keep(handler, static_cast<Handler*>(nullptr)); }
  HRESULT add(Handler* given, EventRegistrationToken* token) {
    keep(handler, given);
    if (token) token->value = 1;
    return S_OK;
  }
};

struct View final : ICoreWebView2_4, ICoreWebView2Controller2 {
  Counted<View> counted_;
  ULONG STDMETHODCALLTYPE AddRef() override { return counted_.add(); }
  ULONG STDMETHODCALLTYPE Release() override { return counted_.release(this); }

  Environment* environment;
  int id;
  HWND parent;
  bool closed = false;
  std::string label, key;
  std::wstring source;
  std::vector<std::wstring> filters;
  Slot<NavigationStartingEventHandler> navigation_starting, frame_navigation_starting;
  Slot<NavigationCompletedEventHandler> navigation_completed;
  Slot<ProcessFailedEventHandler> process_failed;
  Slot<WebMessageReceivedEventHandler> message_received;
  Slot<NewWindowRequestedEventHandler> new_window;
  Slot<WebResourceRequestedEventHandler> resource_requested;
  Slot<DownloadStartingEventHandler> download_starting;

  View(Environment* e, int i, HWND p);
  ~View();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_ICoreWebView2_4)) {
      return answer(object, static_cast<ICoreWebView2_4*>(this));
    }
    if (IsEqualIID(iid, IID_ICoreWebView2Controller2)) return answer(object, static_cast<ICoreWebView2Controller2*>(this));
    *object = nullptr;
    return E_NOINTERFACE;
  }

  void note(json entry) {
    entry["view"] = id;
    if (!label.empty()) entry["label"] = label;
    record(std::move(entry));
  }

  // What the page's bridge does.
  void post_from_page(const std::string& text) {
    if (closed || !message_received.handler) return;
    auto* args = new MessageArgs();
    args->source = source;
    args->text = widen(text);
    message_received.handler->Invoke(this, args);
    args->Release();
  }
  void pull() { post_from_page(key); }

  // One request of the page, answered by the program when its origin is filtered.
  void fetch(const std::wstring& uri) {
    bool filtered = false;
    for (const auto& filter : filters) {
      const std::wstring prefix = filter.substr(0, filter.find(L'*'));
      if (uri.compare(0, prefix.size(), prefix) == 0) filtered = true;
    }
    json entry{{"k", "request"}, {"uri", narrow(uri)}};
    if (!filtered || !resource_requested.handler) {
      entry["answered"] = false;
      note(entry);
      return;
    }
    auto* args = new RequestArgs();
    args->request->uri = uri;
    resource_requested.handler->Invoke(this, args);
    if (Response* response = args->response) {
      entry["answered"] = true;
      entry["status"] = response->status;
      entry["headers"] = narrow(response->headers);
      entry["bytes"] = response->body.size();
      note(entry);
      // The document names what it needs next: its scripts, style sheets and icons.
      if (response->headers.find(L"text/html") != std::wstring::npos) {
        for (const char* attribute : {"src=\"", "href=\""}) {
          for (std::size_t at = 0; (at = response->body.find(attribute, at)) != std::string::npos;) {
            at += std::strlen(attribute);
            const std::string target = response->body.substr(at, response->body.find('"', at) - at);
            if (!target.empty() && target[0] == '/') fetch(L"http://mimble.localhost" + widen(target));
          }
        }
      }
    } else {
      entry["answered"] = false;
      note(entry);
    }
    args->Release();
  }

  void navigate(const std::wstring& uri) {
    AddRef();
    later([this, uri] {
      if (!closed) {
        auto* args = new NavigationArgs();
        args->uri = uri;
        if (navigation_starting.handler) navigation_starting.handler->Invoke(this, args);
        const bool cancelled = args->cancel != FALSE;
        args->Release();
        note({{"k", "navigation"}, {"uri", narrow(uri)}, {"cancelled", cancelled}});
        if (!cancelled) {
          source = uri;
          fetch(uri);
          auto* done = new CompletedArgs();
          if (navigation_completed.handler) navigation_completed.handler->Invoke(this, done);
          done->Release();
          note({{"k", "loaded"}, {"uri", narrow(uri)}});
          pull();  // the bridge's first request for the host's messages
        }
      }
      Release();
    });
  }

  void fail(ProcessFailedKind kind) {
    if (closed || !process_failed.handler) return;
    auto* args = new FailedArgs();
    args->kind = kind;
    process_failed.handler->Invoke(this, args);
    args->Release();
  }

  // ICoreWebView2
  HRESULT STDMETHODCALLTYPE get_Settings(ICoreWebView2Settings** out) override {
    *out = new Settings(id);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Source(LPWSTR* out) override { return (*out = co_string(source)) ? S_OK : E_OUTOFMEMORY; }
  HRESULT STDMETHODCALLTYPE Navigate(LPCWSTR uri) override {
    if (!uri) return E_INVALIDARG;
    note({{"k", "navigate"}, {"uri", narrow(uri)}});
    navigate(uri);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE NavigateToString(LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE add_NavigationStarting(NavigationStartingEventHandler* h, EventRegistrationToken* t) override { return navigation_starting.add(h, t); }
  HRESULT STDMETHODCALLTYPE remove_NavigationStarting(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_ContentLoading(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_ContentLoading(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_SourceChanged(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_SourceChanged(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_HistoryChanged(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_HistoryChanged(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_NavigationCompleted(NavigationCompletedEventHandler* h, EventRegistrationToken* t) override { return navigation_completed.add(h, t); }
  HRESULT STDMETHODCALLTYPE remove_NavigationCompleted(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_FrameNavigationStarting(NavigationStartingEventHandler* h, EventRegistrationToken* t) override { return frame_navigation_starting.add(h, t); }
  HRESULT STDMETHODCALLTYPE remove_FrameNavigationStarting(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_FrameNavigationCompleted(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_FrameNavigationCompleted(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_ScriptDialogOpening(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_ScriptDialogOpening(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_PermissionRequested(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_PermissionRequested(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_ProcessFailed(ProcessFailedEventHandler* h, EventRegistrationToken* t) override { return process_failed.add(h, t); }
  HRESULT STDMETHODCALLTYPE remove_ProcessFailed(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE AddScriptToExecuteOnDocumentCreated(LPCWSTR script, AddScriptCompletedHandler* handler) override {
    if (!script) return E_INVALIDARG;
    // The bridge names its window and its key in two constants (core/bridge/script.cpp).
    const std::string text = narrow(script);
    const auto constant = [&text](const std::string& name) {
      const std::string start = "const " + name + " = \"";
      const auto at = text.find(start);
      if (at == std::string::npos) return std::string();
      const auto from = at + start.size();
      return text.substr(from, text.find('"', from) - from);
    };
    label = constant("LABEL");
    key = constant("KEY");
    note({{"k", "script"}, {"bytes", text.size()}, {"before_navigation", source.empty()},
          {"has_bridge", text.find("__MIMBLE__") != std::string::npos}});
    if (handler) {
      handler->AddRef();
      later([handler] {
        handler->Invoke(S_OK, L"script-1");
        handler->Release();
      });
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE RemoveScriptToExecuteOnDocumentCreated(LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ExecuteScript(LPCWSTR, Unused) override {
    note({{"k", "execute-script"}});  // the bridge never needs it; the test fails if it is used
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE CapturePreview(int, IStream*, Unused) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Reload() override {
    note({{"k", "reload"}});
    if (!source.empty()) navigate(source);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE PostWebMessageAsJson(LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE PostWebMessageAsString(LPCWSTR message) override {
    if (!message) return E_INVALIDARG;
    note({{"k", "to-page"}, {"text", narrow(message)}});
    // The bridge takes the batch and asks for the next one at once.
    AddRef();
    later([this] {
      pull();
      Release();
    });
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE add_WebMessageReceived(WebMessageReceivedEventHandler* h, EventRegistrationToken* t) override { return message_received.add(h, t); }
  HRESULT STDMETHODCALLTYPE remove_WebMessageReceived(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE CallDevToolsProtocolMethod(LPCWSTR, LPCWSTR, Unused) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_BrowserProcessId(UINT32*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_CanGoBack(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_CanGoForward(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GoBack() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GoForward() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetDevToolsProtocolEventReceiver(LPCWSTR, Unused*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Stop() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE add_NewWindowRequested(NewWindowRequestedEventHandler* h, EventRegistrationToken* t) override { return new_window.add(h, t); }
  HRESULT STDMETHODCALLTYPE remove_NewWindowRequested(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_DocumentTitleChanged(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_DocumentTitleChanged(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_DocumentTitle(LPWSTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE AddHostObjectToScript(LPCWSTR, VARIANT*) override {
    note({{"k", "host-object"}});
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE RemoveHostObjectFromScript(LPCWSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OpenDevToolsWindow() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE add_ContainsFullScreenElementChanged(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_ContainsFullScreenElementChanged(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_ContainsFullScreenElement(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE add_WebResourceRequested(WebResourceRequestedEventHandler* h, EventRegistrationToken* t) override { return resource_requested.add(h, t); }
  HRESULT STDMETHODCALLTYPE remove_WebResourceRequested(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE AddWebResourceRequestedFilter(LPCWSTR uri, WebResourceContext context) override {
    if (!uri) return E_INVALIDARG;
    filters.emplace_back(uri);
    note({{"k", "filter"}, {"uri", narrow(uri)}, {"context", static_cast<int>(context)}});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE RemoveWebResourceRequestedFilter(LPCWSTR, WebResourceContext) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE add_WindowCloseRequested(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_WindowCloseRequested(EventRegistrationToken) override { return S_OK; }
  // ICoreWebView2_2
  HRESULT STDMETHODCALLTYPE add_WebResourceResponseReceived(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_WebResourceResponseReceived(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE NavigateWithWebResourceRequest(ICoreWebView2WebResourceRequest*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE add_DOMContentLoaded(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_DOMContentLoaded(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_CookieManager(Unused*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Environment(ICoreWebView2Environment**) override;
  // ICoreWebView2_3
  HRESULT STDMETHODCALLTYPE TrySuspend(Unused) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Resume() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_IsSuspended(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetVirtualHostNameToFolderMapping(LPCWSTR, LPCWSTR, int) override {
    note({{"k", "folder-mapping"}});  // would expose the file system; the test fails if used
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE ClearVirtualHostNameToFolderMapping(LPCWSTR) override { return E_NOTIMPL; }
  // ICoreWebView2_4
  HRESULT STDMETHODCALLTYPE add_FrameCreated(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_FrameCreated(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_DownloadStarting(DownloadStartingEventHandler* h, EventRegistrationToken* t) override { return download_starting.add(h, t); }
  HRESULT STDMETHODCALLTYPE remove_DownloadStarting(EventRegistrationToken) override { return S_OK; }

  // ICoreWebView2Controller
  HRESULT STDMETHODCALLTYPE get_IsVisible(BOOL*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_IsVisible(BOOL visible) override {
    note({{"k", "visible"}, {"value", visible != FALSE}});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Bounds(RECT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Bounds(RECT bounds) override {
    note({{"k", "bounds"}, {"width", bounds.right - bounds.left}, {"height", bounds.bottom - bounds.top}});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_ZoomFactor(double*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_ZoomFactor(double) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE add_ZoomFactorChanged(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_ZoomFactorChanged(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetBoundsAndZoomFactor(RECT, double) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE MoveFocus(int) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_MoveFocusRequested(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_MoveFocusRequested(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_GotFocus(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_GotFocus(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_LostFocus(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_LostFocus(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE add_AcceleratorKeyPressed(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_AcceleratorKeyPressed(EventRegistrationToken) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_ParentWindow(HWND* out) override { return *out = parent, S_OK; }
  HRESULT STDMETHODCALLTYPE put_ParentWindow(HWND) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE NotifyParentWindowPositionChanged() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Close() override;
  HRESULT STDMETHODCALLTYPE get_CoreWebView2(ICoreWebView2** out) override {
    AddRef();
    *out = static_cast<ICoreWebView2_4*>(this);
    return S_OK;
  }
  // ICoreWebView2Controller2
  HRESULT STDMETHODCALLTYPE get_DefaultBackgroundColor(Color*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_DefaultBackgroundColor(Color color) override {
    note({{"k", "background"}, {"a", color.A}, {"r", color.R}, {"g", color.G}, {"b", color.B}});
    return S_OK;
  }
};

std::vector<View*> g_views;  // the open ones, not owned
int g_next_view = 1;
int g_environments = 0;

View::View(Environment* e, int i, HWND p) : environment(e), id(i), parent(p) { g_views.push_back(this); }
View::~View() { std::erase(g_views, this); }

HRESULT View::Close() {
  if (!closed) {
    closed = true;
    note({{"k", "closed"}});
    std::erase(g_views, this);
  }
  return S_OK;
}

struct Environment final : ICoreWebView2Environment {
  COUNTED(Environment)
  PLAIN_QI
  int number;
  bool alive = true;
  explicit Environment(int n) : number(n) {}

  HRESULT STDMETHODCALLTYPE CreateCoreWebView2Controller(HWND parent, CreateControllerCompletedHandler* handler) override {
    if (!handler) return E_INVALIDARG;
    if (!alive) return HRESULT_FROM_WIN32(ERROR_INVALID_STATE);
    AddRef();
    handler->AddRef();
    later([this, parent, handler] {
      auto* view = new View(this, g_next_view++, parent);
      view->note({{"k", "controller"}, {"environment", number}, {"parent_is_window", IsWindow(parent) != FALSE}});
      handler->Invoke(S_OK, static_cast<ICoreWebView2Controller2*>(view));
      handler->Release();
      static_cast<ICoreWebView2Controller2*>(view)->Release();  // the program holds its own
      Release();
    });
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE CreateWebResourceResponse(IStream* content, int status, LPCWSTR reason, LPCWSTR headers,
                                                      ICoreWebView2WebResourceResponse** out) override {
    auto* response = new Response();
    response->status = status;
    response->reason = reason ? reason : L"";
    response->headers = headers ? headers : L"";
    if (content) {
      char buffer[4096];
      ULONG read = 0;
      while (SUCCEEDED(content->Read(buffer, sizeof buffer, &read)) && read > 0) response->body.append(buffer, read);
    }
    *out = response;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_BrowserVersionString(LPWSTR* out) override { return (*out = co_string(L"130.0.0.0-standin")) ? S_OK : E_OUTOFMEMORY; }
  HRESULT STDMETHODCALLTYPE add_NewBrowserVersionAvailable(Unused, EventRegistrationToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE remove_NewBrowserVersionAvailable(EventRegistrationToken) override { return S_OK; }
};

HRESULT View::get_Environment(ICoreWebView2Environment** out) {
  environment->AddRef();
  *out = environment;
  return S_OK;
}

View* view_of(const std::string& label) {
  for (auto it = g_views.rbegin(); it != g_views.rend(); ++it) {
    if ((*it)->label == label && !(*it)->closed) return *it;
  }
  return nullptr;
}

// ---- commands from the test ---------------------------------------------------------------

void run_command(const std::string& line) {
  const auto space = line.find(' ');
  const std::string verb = line.substr(0, space);
  std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
  const auto space2 = rest.find(' ');
  const std::string label = rest.substr(0, space2);
  const std::string text = space2 == std::string::npos ? "" : rest.substr(space2 + 1);
  record({{"k", "command"}, {"line", line}});
  if (verb == "crash-browser") {
    // Every view of the environment goes with its browser process.
    const std::vector<View*> views = g_views;
    for (View* view : views) view->environment->alive = false;
    for (View* view : views) {
      view->AddRef();
      view->fail(kBrowserProcessExited);
      view->closed = true;
      std::erase(g_views, view);
      view->Release();
    }
    return;
  }
  View* view = view_of(label);
  if (!view) {
    record({{"k", "no-view"}, {"label", label}});
    return;
  }
  view->AddRef();
  if (verb == "post") {
    view->post_from_page(view->key + text);
  } else if (verb == "post-raw") {
    view->post_from_page(text);
  } else if (verb == "foreign") {
    for (auto* slot : {&view->navigation_starting, &view->frame_navigation_starting}) {
      auto* args = new NavigationArgs();
      args->uri = L"http://elsewhere.test/";
      if (slot->handler) slot->handler->Invoke(view, args);
      view->note({{"k", slot == &view->navigation_starting ? "foreign-navigation" : "foreign-frame-navigation"},
                  {"cancelled", args->cancel != FALSE}});
      args->Release();
    }
  } else if (verb == "new-window") {
    auto* args = new NewWindowArgs();
    if (view->new_window.handler) view->new_window.handler->Invoke(view, args);
    view->note({{"k", "new-window"}, {"handled", args->handled != FALSE}});
    args->Release();
  } else if (verb == "download") {
    auto* args = new DownloadArgs();
    if (view->download_starting.handler) view->download_starting.handler->Invoke(view, args);
    view->note({{"k", "download"}, {"cancelled", args->cancel != FALSE}, {"handled", args->handled != FALSE}});
    args->Release();
  } else if (verb == "crash-page") {
    view->fail(kRenderProcessExited);
  }
  view->Release();
}

LRESULT CALLBACK control_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_APP) {
    while (!g_tasks.empty()) {
      auto task = std::move(g_tasks.front());
      g_tasks.pop_front();
      task();
    }
    return 0;
  }
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    if (data && data->dwData == mimble::standin::kCommand && data->lpData) {
      run_command(std::string(static_cast<const char*>(data->lpData), data->cbData));
    }
    return TRUE;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

void ensure_control_window() {
  if (g_control) return;
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = control_proc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = mimble::standin::kControlClass;
  RegisterClassExW(&window_class);
  g_control = CreateWindowExW(0, mimble::standin::kControlClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

// The runtime's own entry point, as the loader calls it.
extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE CreateWebViewEnvironmentWithOptionsInternal(
    bool check_running_instance, int runtime_kind, LPCWSTR user_data_folder, IUnknown* options,
    CreateEnvironmentCompletedHandler* handler) {
  if (!handler) return E_POINTER;
  ensure_control_window();
  const int number = ++g_environments;
  // The runtime needs a single-threaded apartment: asking for one again says whether it is.
  const HRESULT apartment = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (SUCCEEDED(apartment)) CoUninitialize();
  record({{"k", "environment"}, {"number", number}, {"check_running_instance", check_running_instance},
          {"runtime_kind", runtime_kind}, {"folder", user_data_folder ? narrow(user_data_folder) : ""},
          {"options", options != nullptr}, {"apartment_sta", apartment == S_FALSE}});
  handler->AddRef();
  later([handler, number] {
    auto* environment = new Environment(number);
    handler->Invoke(S_OK, environment);
    handler->Release();
    environment->Release();
  });
  return S_OK;
}
