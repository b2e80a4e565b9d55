// The real mimble.exe against the stand-in WebView2 runtime (webview2_standin.cpp), under Wine:
// start-up, serving, the bridge both ways, the dashboard, the refusals and the recovery from
// failed processes, the session's lock and full-screen programs, checked in what the program
// asked of the runtime. One program runs for the whole suite; each test takes up where the one
// before it left off.
#include <windows.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "message_pump.h"
#include "standin/standin_control.h"
#include "users_program.h"

namespace {

using nlohmann::json;

constexpr DWORD kWaitMs = 30000;  // a cold Wine on a busy machine is slow; no result depends on it

std::string environment(const char* name) {
  char value[MAX_PATH * 2];
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length && length < sizeof value ? std::string(value, length) : std::string();
}

// What the stand-in wrote so far, one JSON object a line.
std::vector<json> records() {
  std::ifstream in(environment("MIMBLE_STANDIN_RECORD"));
  std::vector<json> out;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) out.push_back(json::parse(line, nullptr, false));
  }
  return out;
}

// The first record after `from` that `matches`, waiting for it.
json await(std::size_t from, const std::function<bool(const json&)>& matches, const std::string& what) {
  for (DWORD waited = 0; waited < kWaitMs; waited += 50) {
    const auto all = records();
    for (std::size_t i = from; i < all.size(); ++i) {
      if (matches(all[i])) return all[i];
    }
    Sleep(50);
  }
  ADD_FAILURE() << "the stand-in never recorded " << what;
  return json();
}

auto kind(const std::string& k, const std::string& label = "") {
  return [k, label](const json& r) { return r.value("k", "") == k && (label.empty() || r.value("label", "") == label); };
}

void command(const std::string& line) {
  HWND control = nullptr;
  for (DWORD waited = 0; !control && waited < kWaitMs; waited += 50) {
    control = FindWindowW(mimble::standin::kControlClass, nullptr);
    if (!control) Sleep(50);
  }
  ASSERT_NE(control, nullptr) << "no stand-in runtime in the program";
  COPYDATASTRUCT data{mimble::standin::kCommand, static_cast<DWORD>(line.size()), const_cast<char*>(line.data())};
  DWORD_PTR answer = 0;
  ASSERT_NE(SendMessageTimeoutW(control, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, kWaitMs, &answer), 0);
}

PROCESS_INFORMATION start_program() {
  std::wstring line = L"\"";
  const std::string program = environment("MIMBLE_STANDIN_PROGRAM");
  line += std::wstring(program.begin(), program.end()) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  EXPECT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
      << "cannot start " << program;
  return process;
}

DWORD exit_code(const PROCESS_INFORMATION& process) {
  EXPECT_EQ(WaitForSingleObject(process.hProcess, kWaitMs), WAIT_OBJECT_0) << "the program did not end";
  DWORD code = 999;
  GetExitCodeProcess(process.hProcess, &code);
  return code;
}

// The texts the page of `label` received from the host after `from`, as one string.
std::string received(std::size_t from, const std::string& label) {
  std::string all;
  const auto list = records();
  for (std::size_t i = from; i < list.size(); ++i) {
    if (list[i].value("k", "") == "to-page" && list[i].value("label", "") == label) all += list[i].value("text", "") + "\n";
  }
  return all;
}

std::string received_when(std::size_t from, const std::string& label, const std::string& needle) {
  await(from, [&](const json& r) {
    return r.value("k", "") == "to-page" && r.value("label", "") == label && r.value("text", "").find(needle) != std::string::npos;
  }, label + " receiving " + needle);
  return received(from, label);
}

// The answer the page of `label` gets to `call` (`"cmd":…` and its arguments) as request `id`.
std::string answer(const std::string& label, int id, const std::string& call) {
  const std::size_t mark = records().size();
  command("post " + label + " {\"t\":\"invoke\",\"id\":" + std::to_string(id) + "," + call + "}");
  const std::string got = received_when(mark, label, "\"id\":" + std::to_string(id) + ",");
  const auto at = got.find("{\"t\":\"result\",\"id\":" + std::to_string(id) + ",");
  if (at == std::string::npos) return {};
  int depth = 0;  // to the brace that closes the result (no answer of these holds a brace in a text)
  for (std::size_t end = at; end < got.size(); ++end) {
    depth += got[end] == '{' ? 1 : got[end] == '}' ? -1 : 0;
    if (depth == 0) return got.substr(at, end - at + 1);
  }
  return {};
}

// One of the program's windows: the dashboard is the decorated one, the pet the other.
HWND program_window(bool decorated) {
  struct Search {
    bool decorated;
    HWND found;
  } search{decorated, nullptr};
  EnumWindows([](HWND hwnd, LPARAM out) {
    auto& search = *reinterpret_cast<Search*>(out);
    wchar_t name[64];
    if (GetClassNameW(hwnd, name, 64) && std::wstring(name) == L"MimbleWindow" &&
        ((GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) == search.decorated) {
      search.found = hwnd;
      return FALSE;
    }
    return TRUE;
  }, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

class StandInRuntime : public testing::Test {
protected:
  static void SetUpTestSuite() { program_ = start_program(); }
  static void TearDownTestSuite() {
    if (!program_.hProcess) return;
    // Asked to end as the installer asks (the tray's Quit): exit code 0.
    if (HWND running = FindWindowW(L"MimbleRunningCopy", nullptr)) PostMessageW(running, WM_CLOSE, 0, 0);
    const DWORD code = exit_code(program_);
    EXPECT_EQ(code, 0u) << "the program's exit code after it was asked to end";
    if (code == 999 || code == STILL_ACTIVE) TerminateProcess(program_.hProcess, 1);
    CloseHandle(program_.hThread);
    CloseHandle(program_.hProcess);
  }
  static PROCESS_INFORMATION program_;
};
PROCESS_INFORMATION StandInRuntime::program_{};

TEST_F(StandInRuntime, StartsInOrderWithItsDataFolderSettingsAndTransparentPet) {
  await(0, kind("loaded", "main"), "the pet page loaded");
  const auto all = records();
  std::vector<std::string> order;
  json environment_record, background;
  std::map<std::string, bool> settings;
  for (const auto& r : all) {
    const std::string k = r.value("k", "");
    if (r.value("view", 0) > 1) continue;  // the pet's view only
    if (k == "environment" && environment_record.is_null()) environment_record = r;
    if (k == "setting") settings[r["name"]] = r["value"];
    if (k == "background") background = r;
    for (const char* step : {"environment", "controller", "filter", "script", "navigate", "navigation", "loaded"}) {
      if (k == step && (order.empty() || order.back() != k)) order.push_back(k);
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"environment", "controller", "filter", "script", "navigate", "navigation", "loaded"}));
  const std::string folder = environment_record.value("folder", "");
  EXPECT_TRUE(folder.size() > 15 && folder.substr(folder.size() - 15) == "\\com.mimble.app") << folder;
  EXPECT_EQ(environment_record.value("runtime_kind", -1), 0);
  EXPECT_TRUE(environment_record.value("apartment_sta", false));
  EXPECT_EQ(settings, (std::map<std::string, bool>{{"AreBrowserAcceleratorKeysEnabled", false},
                                                   {"AreDefaultContextMenusEnabled", false},
                                                   {"AreDevToolsEnabled", false},
                                                   {"AreHostObjectsAllowed", false},
                                                   {"IsStatusBarEnabled", false},
                                                   {"IsWebMessageEnabled", true},
                                                   {"IsZoomControlEnabled", false}}));
  EXPECT_EQ(background, (json{{"k", "background"}, {"view", 1}, {"a", 0}, {"r", 0}, {"g", 0}, {"b", 0}}));
  const json script = await(0, kind("script", "main"), "the bridge script");
  EXPECT_TRUE(script.value("before_navigation", false)) << "added at document creation, before the page";
  EXPECT_TRUE(script.value("has_bridge", false));
  const json navigate = await(0, kind("navigate", "main"), "the navigation");
  EXPECT_EQ(navigate.value("uri", ""), "http://mimble.localhost/index.html");
  EXPECT_EQ(await(0, kind("filter", ""), "the filter").value("uri", ""), "http://mimble.localhost/*");
  for (const auto& r : all) {
    EXPECT_NE(r.value("k", ""), "execute-script") << "the bridge runs no script of the host's";
    EXPECT_NE(r.value("k", ""), "host-object");
    EXPECT_NE(r.value("k", ""), "folder-mapping");
  }
}

TEST_F(StandInRuntime, ThePetPageAndItsAssetsAreServedFromTheBundleWithTheirTypes) {
  await(0, kind("loaded", "main"), "the pet page loaded");
  std::map<std::string, std::string> types;  // by the file's extension
  for (const auto& r : records()) {
    if (r.value("k", "") != "request" || r.value("label", "") != "main") continue;
    EXPECT_TRUE(r.value("answered", false)) << r.dump();
    EXPECT_EQ(r.value("status", 0), 200) << r.dump();
    EXPECT_GT(r.value("bytes", 0), 0) << r.dump();
    const std::string uri = r.value("uri", ""), headers = r.value("headers", "");
    const std::string type = headers.substr(headers.find("Content-Type: ") + 14, headers.find('\r') - 14);
    types[uri.substr(uri.rfind('.') + 1)] = type;
    EXPECT_NE(headers.find("X-Content-Type-Options: nosniff"), std::string::npos) << headers;
  }
  EXPECT_EQ(types, (std::map<std::string, std::string>{
                       {"html", "text/html"}, {"js", "text/javascript"}, {"css", "text/css"}, {"png", "image/png"}}));
}

TEST_F(StandInRuntime, ACallFromThePageIsAnsweredAndAHostEventDelivered) {
  await(0, kind("loaded", "main"), "the pet page loaded");
  std::size_t mark = records().size();
  command(R"(post main {"t":"invoke","id":41,"cmd":"is_hidden"})");
  EXPECT_NE(received_when(mark, "main", "\"id\":41").find(R"({"t":"result","id":41,"ok":true,"value":false})"), std::string::npos);

  mark = records().size();
  command(R"(post main {"t":"invoke","id":42,"cmd":"set_locked","args":{"locked":true}})");
  // The event and the answer may come in one batch or in two: each is waited for itself.
  received_when(mark, "main", "pet-locked");
  const std::string got = received_when(mark, "main", "\"id\":42,");
  EXPECT_NE(got.find(R"({"t":"event","event":"pet-locked","payload":true})"), std::string::npos) << got;
  EXPECT_NE(got.find(R"({"t":"result","id":42,"ok":true,"value":null})"), std::string::npos) << got;

  mark = records().size();
  command(R"(post main {"t":"invoke","id":43,"cmd":"rm_rf","args":{}})");
  EXPECT_NE(received_when(mark, "main", "\"id\":43").find("rm_rf"), std::string::npos);
  command(R"(post main {"t":"invoke","id":44,"cmd":"set_locked","args":{"locked":false}})");
  command(R"(post-raw main {"t":"invoke","id":45,"cmd":"is_hidden"})");  // no sender key: not the bridge's
  received_when(mark, "main", "\"id\":44");
  EXPECT_EQ(received(mark, "main").find("\"id\":45"), std::string::npos);
}

// The commands the pet page uses to place its window and to say which part of it takes the
// pointer, through the real program: the window follows, and a bad argument changes nothing.
TEST_F(StandInRuntime, ThePetPageSetsItsInputRegionItsPlaceAndItsSizeAboutAnAnchor) {
  await(0, kind("loaded", "main"), "the pet page loaded");
  const HWND pet = program_window(false);
  ASSERT_NE(pet, nullptr);
  const std::string done = R"("ok":true,"value":null})";
  const std::string rect = R"({"x":10,"y":20,"width":100,"height":50})";
  EXPECT_NE(answer("main", 81, R"("cmd":"window_set_input_region","args":{"rects":[)" + rect + "]}").find(done),
            std::string::npos);
  const std::unique_ptr<std::remove_pointer_t<HRGN>, decltype(&DeleteObject)> owned(CreateRectRgn(0, 0, 0, 0),
                                                                                     &DeleteObject);
  const HRGN region = owned.get();
  RECT box{};
  EXPECT_EQ(GetWindowRgn(pet, region), SIMPLEREGION);
  GetRgnBox(region, &box);
  EXPECT_EQ(std::vector<LONG>({box.left, box.top, box.right, box.bottom}), std::vector<LONG>({10, 20, 110, 70}));
  EXPECT_NE(answer("main", 82, R"("cmd":"window_set_input_region","args":{"rects":[{"x":10}]})").find("rects[0].y"),
            std::string::npos);
  EXPECT_EQ(GetWindowRgn(pet, region), SIMPLEREGION) << "a bad region changes nothing";

  EXPECT_NE(answer("main", 83, R"("cmd":"window_set_position","args":{"x":200,"y":200})").find(done), std::string::npos);
  EXPECT_NE(answer("main", 84, R"("cmd":"window_set_size","args":{"width":400,"height":300,"anchor":{"x":1,"y":1}})")
                .find(done), std::string::npos);
  RECT frame{};
  GetWindowRect(pet, &frame);
  EXPECT_EQ(std::vector<LONG>({frame.left, frame.top, frame.right, frame.bottom}),
            std::vector<LONG>({162, 222, 562, 522})) << "the bottom-right corner stayed";
  const std::string place = answer("main", 85, R"("cmd":"window_outer_position")");
  EXPECT_NE(place.find(R"("scale":1.0,"x":162,"y":222})"), std::string::npos) << place;
  EXPECT_NE(place.find(R"("value":{"monitors":")"), std::string::npos) << place;
  EXPECT_NE(answer("main", 86, R"("cmd":"window_set_position","args":{"x":-5000,"y":-5000})").find(done),
            std::string::npos);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(pet, MONITOR_DEFAULTTOPRIMARY), &monitor);
  GetWindowRect(pet, &frame);
  EXPECT_EQ(frame.left, monitor.rcWork.left) << "kept inside the work area";
  EXPECT_EQ(frame.top, monitor.rcWork.top);
}

TEST_F(StandInRuntime, ASecondStartOpensTheDashboardAndItsChangeReachesThePet) {
  await(0, kind("loaded", "main"), "the pet page loaded");
  std::size_t mark = records().size();
  const PROCESS_INFORMATION second = start_program();
  EXPECT_EQ(exit_code(second), 0u) << "a second start hands over and ends with 0";
  CloseHandle(second.hThread);
  CloseHandle(second.hProcess);
  await(mark, kind("loaded", "dashboard"), "the dashboard opened by the second start");

  mark = records().size();
  command(R"(post dashboard {"t":"emit","event":"settings-changed","payload":{"animal":"dog","coatId":"golden"}})");
  const std::string got = received_when(mark, "main", "settings-changed");
  EXPECT_NE(got.find(R"({"t":"event","event":"settings-changed","payload":{"animal":"dog","coatId":"golden"}})"),
            std::string::npos) << got;
}

TEST_F(StandInRuntime, TheTrayIconsClickOpensTheDashboardAgainOnceItWasClosed) {
  await(0, kind("loaded", "dashboard"), "the dashboard open");
  const HWND dashboard = program_window(true);
  ASSERT_NE(dashboard, nullptr);
  const std::size_t mark = records().size();
  PostMessageW(dashboard, WM_CLOSE, 0, 0);
  await(mark, kind("closed", "dashboard"), "the dashboard's view closed with its window");
  const HWND icon = FindWindowW(L"MimbleNotifyIcon", nullptr);
  ASSERT_NE(icon, nullptr);
  constexpr UINT kIconMessage = WM_APP + 2;  // the icon's callback message (tray_icon.cpp)
  PostMessageW(icon, kIconMessage, 0, MAKELPARAM(WM_LBUTTONDOWN, 1));
  PostMessageW(icon, kIconMessage, 0, MAKELPARAM(WM_LBUTTONUP, 1));
  await(mark, kind("loaded", "dashboard"), "the dashboard opened by the icon");
}

// The dashboard's switch, through the page's commands, and the Run value it keeps.
std::string run_value() {
  char text[1024];
  DWORD bytes = sizeof text;
  if (RegGetValueA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Mimble", RRF_RT_REG_SZ,
                   nullptr, text, &bytes) != ERROR_SUCCESS) {
    return "<none>";
  }
  return text;
}

TEST_F(StandInRuntime, TheStartWithMyComputerSwitchKeepsTheRunEntry) {
  await(0, kind("loaded", "dashboard"), "the dashboard open");
  const auto ask = [](int id, const std::string& call) { return answer("dashboard", id, call); };
  const std::string program = environment("MIMBLE_STANDIN_PROGRAM");
  EXPECT_EQ(ask(71, R"("cmd":"is_autostart_enabled")"), R"({"t":"result","id":71,"ok":true,"value":false})");
  EXPECT_EQ(ask(72, R"("cmd":"set_autostart_enabled","args":{"enabled":true})"), R"({"t":"result","id":72,"ok":true,"value":null})");
  EXPECT_EQ(run_value(), "\"" + program + "\"");
  EXPECT_EQ(ask(73, R"("cmd":"is_autostart_enabled")"), R"({"t":"result","id":73,"ok":true,"value":true})");
  RegDeleteKeyValueA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Mimble");
  EXPECT_EQ(ask(74, R"("cmd":"is_autostart_enabled")"), R"({"t":"result","id":74,"ok":true,"value":false})")
      << "an entry removed by other means reads as off";
  EXPECT_NE(ask(75, R"("cmd":"set_autostart_enabled","args":{"enabled":"yes"})").find("\"ok\":false"), std::string::npos);
  EXPECT_EQ(run_value(), "<none>");
}

TEST_F(StandInRuntime, ForeignNavigationsNewWindowsAndDownloadsAreRefused) {
  await(0, kind("loaded", "main"), "the pet page loaded");
  const std::size_t mark = records().size();
  command("foreign main");
  command("new-window main");
  command("download main");
  EXPECT_TRUE(await(mark, kind("foreign-navigation", "main"), "a foreign navigation").value("cancelled", false));
  EXPECT_TRUE(await(mark, kind("foreign-frame-navigation", "main"), "a frame's").value("cancelled", false));
  EXPECT_TRUE(await(mark, kind("new-window", "main"), "a new window").value("handled", false));
  const json download = await(mark, kind("download", "main"), "a download");
  EXPECT_TRUE(download.value("cancelled", false));
  EXPECT_TRUE(download.value("handled", false));
}

TEST_F(StandInRuntime, APageWhoseProcessFailedIsReloadedAndTalksAgain) {
  await(0, kind("loaded", "main"), "the pet page loaded");
  const std::size_t mark = records().size();
  command("crash-page main");
  await(mark, kind("reload", "main"), "the reload");
  await(mark, kind("loaded", "main"), "the page loaded again");
  const std::size_t after = records().size();
  command(R"(post main {"t":"invoke","id":51,"cmd":"is_hidden"})");
  received_when(after, "main", "\"id\":51");
}

TEST_F(StandInRuntime, AfterTheBrowserProcessHasGoneTheViewsAreCreatedAgain) {
  await(0, kind("loaded", "main"), "the pet page loaded");
  const std::size_t mark = records().size();
  command("crash-browser -");
  const json renewed = await(mark, kind("environment"), "a new environment");
  EXPECT_GE(renewed.value("number", 0), 2);
  await(mark, [](const json& r) { return r.value("k", "") == "controller" && r.value("environment", 0) >= 2; },
        "a view of the new environment");
  await(mark, kind("loaded", "main"), "the pet page again");
  await(mark, kind("loaded", "dashboard"), "the dashboard page again");
  std::size_t environments = 0;
  for (const auto& r : records()) environments += r.value("k", "") == "environment" && r.value("number", 0) > 1;
  EXPECT_EQ(environments, 1u) << "both views share one new environment";
  const std::size_t after = records().size();
  command(R"(post main {"t":"invoke","id":61,"cmd":"is_hidden"})");
  received_when(after, "main", "\"id\":61");
}

// Pumps this thread's messages until `fact` holds, or for kWaitMs at most; whether it holds.
bool until(const std::function<bool()>& fact) { return mimble::win32::test::until(fact, kWaitMs); }

// Sends the program's session window (its class is session_window.h's) what Windows would.
LRESULT send_session(UINT message, WPARAM wparam, LPARAM lparam) {
  const HWND window = FindWindowW(L"MimbleSessionWatch", nullptr);
  EXPECT_NE(window, nullptr) << "no session window in the program";
  DWORD_PTR answer = 0;
  EXPECT_NE(SendMessageTimeoutW(window, message, wparam, lparam, SMTO_ABORTIFHUNG, kWaitMs, &answer), 0);
  return static_cast<LRESULT>(answer);
}

void type(WORD vk) {
  INPUT keys[2]{};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = vk;
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

// A window of the test's own in the foreground, which tells when a key typed has been through
// every low-level hook, the program's among them: the system hands the foreground window a
// key only once each hook has returned.
class KeyWitness {
public:
  KeyWitness() {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = [](HWND window, UINT message, WPARAM wparam, LPARAM lparam) -> LRESULT {
      if (message == WM_KEYUP) released_ = static_cast<UINT>(wparam);
      return DefWindowProcW(window, message, wparam, lparam);
    };
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"MimbleTestKeyWitness";
    RegisterClassW(&window_class);
    window_ = CreateWindowExW(0, window_class.lpszClassName, L"Witness", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(window_);
    SetFocus(window_);
  }
  ~KeyWitness() { DestroyWindow(window_); }
  KeyWitness(const KeyWitness&) = delete;
  KeyWitness& operator=(const KeyWitness&) = delete;

  bool in_front() const { return GetForegroundWindow() == window_; }
  bool released(UINT vk) const { return released_ == vk; }

private:
  static inline UINT released_ = 0;
  HWND window_ = nullptr;
};

// Wine has no lock screen and sends no session change: the test sends the lock and the unlock
// as Windows does. The keys typed meanwhile reach the program's hook, and no page.
TEST_F(StandInRuntime, WhileTheSessionIsLockedThePagesRestAndHearNoKey) {
  await(0, kind("loaded", "main"), "the pet page loaded");
  // Another program's words first: a power change whose setting is not the program's to read,
  // and a request to close the window. Neither ends or deafens it.
  send_session(WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE, 0x10);
  send_session(WM_CLOSE, 0, 0);

  std::size_t mark = records().size();
  send_session(WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1);
  received_when(mark, "main", R"({"t":"event","event":"pet-unseen","payload":true})");
  {
    const KeyWitness witness;
    ASSERT_TRUE(until([&] { return witness.in_front(); }));
    type('P');  // on the lock screen
    ASSERT_TRUE(until([&] { return witness.released('P'); })) << "the key went through the program's hook";
  }
  const std::size_t unlocked = records().size();
  send_session(WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1);
  received_when(unlocked, "main", R"({"t":"event","event":"pet-unseen","payload":false})");
  type('Q');
  const std::string got = received_when(mark, "main", R"("type":"keyDown","code":"KeyQ")");
  EXPECT_EQ(got.find("KeyP"), std::string::npos) << got;
}

std::vector<LONG> corners(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

TEST_F(StandInRuntime, WithTheSwitchOnThePetStepsAsideForAFullScreenProgramAndItsViewRests) {
  await(0, kind("loaded", "main"), "the pet page loaded");
  const HWND pet = program_window(false);
  ASSERT_NE(pet, nullptr);
  ASSERT_TRUE(IsWindowVisible(pet));
  const std::string done = R"("ok":true,"value":null})";
  const std::string refused = answer("main", 91, R"("cmd":"set_full_screen_hiding","args":{"hiding":"yes"})");
  EXPECT_NE(refused.find(R"("ok":false,"error":"set_full_screen_hiding)"), std::string::npos) << refused;
  EXPECT_NE(answer("main", 92, R"("cmd":"set_full_screen_hiding","args":{"hiding":true})").find(done),
            std::string::npos);
  RECT place{};
  GetWindowRect(pet, &place);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(pet, MONITOR_DEFAULTTONEAREST), &monitor);
  const auto view_shown = [](bool shown) {
    return [shown](const json& r) { return kind("visible", "main")(r) && r.value("value", !shown) == shown; };
  };

  // A program of the user's (users_program.h) going full screen on the pet's monitor.
  mimble::win32::test::UsersProgram program;
  std::size_t mark = records().size();
  program.come_forward(monitor.rcMonitor);
  EXPECT_TRUE(until([&] { return !IsWindowVisible(pet); })) << "a program as large as the pet's monitor";
  await(mark, view_shown(false), "the view hidden with its window");
  EXPECT_EQ(answer("main", 93, R"("cmd":"is_hidden")"), R"({"t":"result","id":93,"ok":true,"value":false})")
      << "not the user's hiding";
  EXPECT_EQ(received(mark, "main").find("pet-hidden"), std::string::npos);

  mark = records().size();
  program.move_to(RECT{100, 100, 900, 700});
  EXPECT_TRUE(until([&] { return IsWindowVisible(pet) != FALSE; })) << "back when the program leaves full screen";
  await(mark, view_shown(true), "the view shown again");
  RECT back{};
  GetWindowRect(pet, &back);
  EXPECT_EQ(corners(back), corners(place)) << "where it was";

  program.move_to(monitor.rcMonitor);
  EXPECT_TRUE(until([&] { return !IsWindowVisible(pet); })) << "full screen again";
  EXPECT_NE(answer("main", 94, R"("cmd":"set_full_screen_hiding","args":{"hiding":false})").find(done),
            std::string::npos);
  EXPECT_TRUE(until([&] { return IsWindowVisible(pet) != FALSE; })) << "the switch turned off brings it back";
}

}  // namespace
