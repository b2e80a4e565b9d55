// The parts of WebView2 hosting that run without a web view: the app origin, the answers to
// its requests, the bridge's channels, where the runtime is looked for, and what a computer
// without one is told.
#include <windows.h>

#include <gtest/gtest.h>

#include "core/bridge/script.h"
#include "platform/windows/app_origin.h"
#include "platform/windows/app_resources.h"
#include "platform/windows/bridge_transport.h"
#include "platform/windows/missing_runtime.h"
#include "platform/windows/webview2_loader.h"

namespace mimble::win32 {
namespace {

TEST(AppOrigin, OnlyTheAppOriginItself) {
  const std::pair<std::wstring_view, std::optional<std::wstring_view>> cases[] = {
      {L"http://mimble.localhost/", L"/"},
      {L"http://mimble.localhost/assets/x.js?v=1", L"/assets/x.js?v=1"},
      {L"HTTP://Mimble.LocalHost/index.html", L"/index.html"},
      {L"http://mimble.localhost", L""},
      {L"http://mimble.localhost#top", L"#top"},
      {L"http://mimble.localhost.example/", std::nullopt},
      {L"http://mimble.localhost:8080/", std::nullopt},
      {L"http://mimble.localhost@elsewhere.test/", std::nullopt},
      {L"https://mimble.localhost/", std::nullopt},
      {L"http://other.localhost/", std::nullopt},
      {L"about:blank", std::nullopt},
      {L"", std::nullopt},
  };
  for (const auto& [uri, path] : cases) EXPECT_EQ(app_path(uri), path) << std::string(uri.begin(), uri.end());
  EXPECT_EQ(app_url("index.html"), L"http://mimble.localhost/index.html");
  EXPECT_EQ(app_url("/index.html"), L"http://mimble.localhost/index.html");
}

TEST(AppResources, AnswersFromTheBundle) {
  const AppResponse entry = app_response(L"http://mimble.localhost/", L"GET");
  EXPECT_EQ(entry.status, 200);
  EXPECT_NE(entry.headers.find(L"Content-Type: text/html"), std::wstring::npos);
  EXPECT_NE(entry.headers.find(L"X-Content-Type-Options: nosniff"), std::wstring::npos);
  EXPECT_NE(entry.body.find("<html"), std::string::npos);
  // A path the bundle does not hold serves the entry page.
  EXPECT_EQ(app_response(L"http://mimble.localhost/no/such/page", L"GET").body, entry.body);
  EXPECT_EQ(app_response(L"http://mimble.localhost/../../windows/win.ini", L"GET").body, entry.body);
  const AppResponse head = app_response(L"http://mimble.localhost/index.html", L"HEAD");
  EXPECT_EQ(head.status, 200);
  EXPECT_TRUE(head.body.empty());

  const std::pair<std::wstring_view, std::wstring_view> refused[] = {
      {L"http://elsewhere.test/index.html", L"GET"},
      {L"http://mimble.localhost/index.html", L"POST"},
  };
  for (const auto& [uri, method] : refused) {
    const AppResponse answer = app_response(uri, method);
    EXPECT_GE(answer.status, 400);
    EXPECT_TRUE(answer.body.empty());
  }
}

TEST(BridgeTransport, TopFrameOnlyAndKeyAloneAsksForMessages) {
  const BridgeTransport transport = bridge_transport();
  for (const std::string* part : {&transport.post, &transport.receive}) {
    EXPECT_NE(part->find("window === window.top"), std::string::npos);
    EXPECT_NE(part->find("window.chrome.webview"), std::string::npos);
  }
  // A request for messages is the sender key alone, after each batch and once at the start.
  EXPECT_NE(transport.receive.find("post(key)"), std::string::npos);
  const std::string script = bridge_script("main", "0123abcd", transport);
  EXPECT_NE(script.find("__MIMBLE__"), std::string::npos);
  EXPECT_NE(script.find(transport.receive), std::string::npos);
}

TEST(WebViewRuntime, WhereTheInstalledRuntimeIs) {
  const std::wstring folder = L"C:\\Program Files (x86)\\Microsoft\\EdgeWebView\\Application\\120.0.2210.91";
  EXPECT_EQ(client_dll_path(folder), folder + L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll");
  EXPECT_EQ(client_dll_path(folder + L"\\"), folder + L"\\EBWebView\\x64\\EmbeddedBrowserWebView.dll");
  EXPECT_EQ(runtime_version(folder), L"120.0.2210.91");
  EXPECT_EQ(runtime_version(folder + L"\\"), L"120.0.2210.91");
  EXPECT_EQ(std::wstring(kWebViewChannels[0]), L"{F3017226-FE2A-4295-8BDF-00C3A9A7E4C5}");  // stable first
}

// Wine has no WebView2 runtime: the search ends with the reason, which the message names.
TEST(WebViewRuntime, MissingRuntimeIsReportedWithInstructions) {
  auto found = WebViewRuntime::find();
  ASSERT_FALSE(found.ok());
  const std::string reason = found.error();
  EXPECT_NE(reason.find("no WebView2 runtime"), std::string::npos);
  const std::wstring text = missing_runtime_text(reason);
  EXPECT_NE(text.find(L"WebView2 Runtime"), std::wstring::npos);
  EXPECT_NE(text.find(L"no WebView2 runtime is installed"), std::wstring::npos);
  EXPECT_NE(text.find(L"Evergreen"), std::wstring::npos);
  EXPECT_NE(text.find(L"Start Mimble again"), std::wstring::npos);
}

}  // namespace
}  // namespace mimble::win32
