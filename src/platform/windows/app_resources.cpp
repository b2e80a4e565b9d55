#include "platform/windows/app_resources.h"

#include <shlwapi.h>

#include <climits>

#include "core/bundle/bundle.h"
#include "platform/windows/app_origin.h"
#include "platform/windows/com_callback.h"
#include "platform/windows/text.h"

namespace mimble::win32 {
namespace {

AppResponse refusal(int status, std::wstring reason) {
  return {status, std::move(reason), L"Content-Type: text/plain\r\nCache-Control: no-store", {}};
}

}  // namespace

AppResponse app_response(std::wstring_view uri, std::wstring_view method) {
  const auto path = app_path(uri);
  if (!path) return refusal(403, L"Forbidden");
  if (method != L"GET" && method != L"HEAD") return refusal(405, L"Method Not Allowed");
  auto asset = lookup_asset(narrow(*path));
  if (!asset) return refusal(500, L"Internal Server Error");  // a broken bundle
  // The exact type (text is UTF-8 by the documents' own declarations), no sniffing.
  std::wstring headers = L"Content-Type: " + widen(asset->mime) +
                         L"\r\nX-Content-Type-Options: nosniff\r\nCache-Control: no-cache";
  return {200, L"OK", std::move(headers), method == L"HEAD" ? std::string() : std::move(asset->body)};
}

ComPtr<webview2::ICoreWebView2WebResourceResponse> make_response(webview2::ICoreWebView2Environment& environment,
                                                                 const AppResponse& response) {
  if (response.body.size() > UINT_MAX) return {};
  // The stream copies the body; the web view reads it when it likes.
  const ComPtr<IStream> stream = ComPtr<IStream>::adopt(SHCreateMemStream(
      reinterpret_cast<const BYTE*>(response.body.data()), static_cast<UINT>(response.body.size())));
  if (!stream) return {};
  ComPtr<webview2::ICoreWebView2WebResourceResponse> made;
  if (FAILED(environment.CreateWebResourceResponse(stream.get(), response.status, response.reason.c_str(),
                                                   response.headers.c_str(), made.put()))) {
    return {};
  }
  return made;
}

HRESULT serve_app_resources(webview2::ICoreWebView2& view, ComPtr<webview2::ICoreWebView2Environment> environment) {
  using namespace webview2;
  if (HRESULT added = view.AddWebResourceRequestedFilter(std::wstring(kAppRequestFilter).c_str(),
                                                         kWebResourceContextAll);
      FAILED(added)) {
    return added;
  }
  auto serve = event_handler<ICoreWebView2WebResourceRequestedEventArgs>(
      IID_WebResourceRequestedEventHandler,
      [environment = std::move(environment)](ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* args) {
        ComPtr<ICoreWebView2WebResourceRequest> request;
        if (!args || FAILED(args->get_Request(request.put())) || !request) return S_OK;
        LPWSTR uri = nullptr;
        LPWSTR method = nullptr;
        request->get_Uri(&uri);
        request->get_Method(&method);
        const AppResponse answer = app_response(take_text(uri), take_text(method));
        if (auto response = make_response(*environment.get(), answer)) args->put_Response(response.get());
        return S_OK;
      });
  EventRegistrationToken token{};
  view.add_WebResourceRequested(serve.get(), &token);
  return S_OK;
}

}  // namespace mimble::win32
