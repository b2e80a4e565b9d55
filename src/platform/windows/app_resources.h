#pragma once
// Answers the web view's requests for the app origin from the embedded page bundle. The
// request path only ever selects a bundle entry: nothing reaches the file system.
#include <string>
#include <string_view>

#include "platform/windows/handle.h"
#include "platform/windows/webview2.h"

namespace mimble::win32 {

// What the host answers for one request: status, reason, headers (CRLF-separated, as the
// web view takes them) and body. Pure apart from the bundle it reads.
struct AppResponse {
  int status;
  std::wstring reason;
  std::wstring headers;
  std::string body;
};
AppResponse app_response(std::wstring_view uri, std::wstring_view method);

// The response object for a request, or empty when the web view cannot make one.
ComPtr<webview2::ICoreWebView2WebResourceResponse> make_response(webview2::ICoreWebView2Environment& environment,
                                                                 const AppResponse& response);

// Hands `view` every request of the app origin and answers it, with responses made by
// `environment` (the view's own). The runtime's error, if the view refuses the filter.
HRESULT serve_app_resources(webview2::ICoreWebView2& view,
                            ComPtr<webview2::ICoreWebView2Environment> environment);

}  // namespace mimble::win32
