// Where the real Win32 windows go (under Wine in CI): the pet's first place, its resizing
// about an anchor, the places a page asks for, all kept inside the work area; the place kept
// over hiding and showing; the dashboard beside the pet, or centred without one.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/app/app.h"
#include "core/app/placement.h"
#include "platform/windows/native_window.h"
#include "platform/windows/placement.h"
#include "window_testing.h"

namespace mimble::win32 {
namespace {

using namespace test;

long right_of(const DesktopRect& r) { return r.x + r.width; }
long bottom_of(const DesktopRect& r) { return r.y + r.height; }

TEST(PetWindow, FirstPlaceIsTheWorkAreasBottomRightCornerAMarginIn) {
  auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  const DesktopRect area = primary_work_area();
  const DesktopRect frame = frame_of(pet->hwnd());
  EXPECT_EQ(right_of(frame), right_of(area) - kFirstPlaceMargin);
  EXPECT_EQ(bottom_of(frame), bottom_of(area) - kFirstPlaceMargin);
}

TEST(PetWindow, ResizedAboutItsAnchorAndKeptInsideTheWorkArea) {
  const DesktopRect area = primary_work_area();
  struct Case {
    const char* name;
    PhysicalPosition from;
    WindowSize size;
    ResizeAnchor anchor;
    DesktopRect expected;  // the 362 × 322 window's frame after (Wine's scale is 1)
  };
  const Case cases[] = {
      {"the top-left corner stays", {400, 300}, {462, 222}, {0, 0}, {400, 300, 462, 222}},
      {"the bottom centre stays", {400, 300}, {462, 222}, {0.5, 1}, {350, 400, 462, 222}},
      {"the point under the pointer stays", {400, 300}, {262, 422}, {0.25, 0.75}, {425, 225, 262, 422}},
      {"grown past the work area's corner: pushed back inside",
       {area.x + area.width - 362, area.y + area.height - 322}, {562, 522}, {0, 0},
       {area.x + area.width - 562, area.y + area.height - 522, 562, 522}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pet = make(kPetWindow);
    ASSERT_TRUE(pet);
    pet->set_position(c.from);
    pet->set_size(c.size, c.anchor);
    EXPECT_EQ(frame_of(pet->hwnd()), c.expected);
  }
}

// After a change of the monitors, their scale or the work area, the pet is back inside the
// work area of its monitor; the dashboard, an ordinary window, stays where the user put it.
TEST(PetWindow, KeptInsideTheWorkAreaWhenTheMonitorsChange) {
  const DesktopRect area = primary_work_area();
  const RECT off_screen{area.x + area.width - 100, area.y + area.height - 50, area.x + area.width + 262,
                        area.y + area.height + 272};
  struct Case {
    const char* name;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
  };
  const Case cases[] = {
      {"display change", WM_DISPLAYCHANGE, 24, MAKELPARAM(1920, 1080)},
      {"work area change", WM_SETTINGCHANGE, SPI_SETWORKAREA, 0},
      {"scale change, to the rectangle the system suggests", WM_DPICHANGED, MAKEWPARAM(96, 96),
       reinterpret_cast<LPARAM>(&off_screen)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto pet = make(kPetWindow);
    auto dashboard = make(kDashboardWindow);
    ASSERT_TRUE(pet && dashboard);
    for (HWND hwnd : {pet->hwnd(), dashboard->hwnd()}) {
      SetWindowPos(hwnd, nullptr, off_screen.left, off_screen.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      SendMessageW(hwnd, c.message, c.wparam, c.lparam);
    }
    const DesktopRect frame = frame_of(pet->hwnd());
    EXPECT_EQ(frame, (DesktopRect{area.x + area.width - 362, area.y + area.height - 322, 362, 322}));
    EXPECT_EQ(frame_of(dashboard->hwnd()).x, off_screen.left);
  }
}

TEST(Windows, APlaceAskedForIsKeptInsideTheWorkArea) {
  const DesktopRect area = primary_work_area();
  struct Case {
    PhysicalPosition asked;
    PhysicalPosition expected;  // of the 362 × 322 pet
  };
  const Case cases[] = {
      {{300, 200}, {300, 200}},
      {{-5000, -5000}, {area.x, area.y}},
      {{900000, 900000}, {area.x + area.width - 362, area.y + area.height - 322}},
      {{area.x + area.width - 100, 250}, {area.x + area.width - 362, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.asked.x) + "," + std::to_string(c.asked.y));
    CountingEvents events;
    auto pet = make(kPetWindow, events);
    ASSERT_TRUE(pet);
    pet->set_position(c.asked);
    const PhysicalPosition at = pet->outer_position();
    EXPECT_EQ(at.x, c.expected.x);
    EXPECT_EQ(at.y, c.expected.y);
    // The move is told with the arrangement of the monitors: one here, primary.
    EXPECT_EQ(events.monitors, std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" +
                                   std::to_string(GetSystemMetrics(SM_CYSCREEN)) + "+0+0*");
    EXPECT_EQ(pet->monitor_arrangement(), events.monitors);
  }
}

TEST(PetWindow, HiddenAndShownItKeepsItsPlace) {
  auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  pet->set_position({321, 123});
  pet->show_quietly();
  const DesktopRect shown = frame_of(pet->hwnd());
  for (const bool quietly : {true, false}) {
    pet->hide();
    if (quietly) {
      pet->show_quietly();
    } else {
      EXPECT_TRUE(pet->show().ok());
    }
    pump();
    EXPECT_EQ(frame_of(pet->hwnd()), shown);
    EXPECT_EQ(pet->outer_frame().x, 321);
  }
}

TEST(Dashboard, OpensBesideThePetInsideTheWorkAreaWithItsMinimumSize) {
  auto pet = make(kPetWindow);
  ASSERT_TRUE(pet);
  const PhysicalRect pet_frame = pet->outer_frame();
  auto dashboard = make(kDashboardWindow, ignored_events(), pet_frame);
  ASSERT_TRUE(dashboard);
  const HWND hwnd = dashboard->hwnd();
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(ex_style(hwnd) & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_LAYERED | WS_EX_NOACTIVATE), 0u);

  const DesktopRect frame = frame_of(hwnd);
  EXPECT_TRUE(inside(frame, primary_work_area()));
  // The pet starts at the bottom-right corner: there is room to its left, and none under it.
  EXPECT_EQ(right_of(frame), pet_frame.x - kBesideGap);
  EXPECT_TRUE(frame.y < pet_frame.y + pet_frame.height && bottom_of(frame) > pet_frame.y) << "level with it";

  const UINT dpi = static_cast<UINT>(dashboard->scale_factor() * kBaseDpi);
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, to_physical(kDashboardWindow.width, dpi));
  EXPECT_EQ(client.bottom, to_physical(kDashboardWindow.height, dpi));

  // The smallest size the user can drag the frame to holds the minimum inner size.
  MINMAXINFO limits{};
  SendMessageW(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  const long frame_x = frame.width - client.right, frame_y = frame.height - client.bottom;
  EXPECT_EQ(limits.ptMinTrackSize.x, to_physical(820, dpi) + frame_x);
  EXPECT_EQ(limits.ptMinTrackSize.y, to_physical(560, dpi) + frame_y);
}

TEST(Dashboard, WithoutAPetCentredOnThePrimaryWorkArea) {
  auto dashboard = make(kDashboardWindow);
  ASSERT_TRUE(dashboard);
  const DesktopRect area = primary_work_area();
  const DesktopRect frame = frame_of(dashboard->hwnd());
  EXPECT_TRUE(inside(frame, area));
  EXPECT_LE(std::abs((frame.x - area.x) - (right_of(area) - right_of(frame))), 1);
  EXPECT_LE(std::abs((frame.y - area.y) - (bottom_of(area) - bottom_of(frame))), 1);
}

}  // namespace
}  // namespace mimble::win32
