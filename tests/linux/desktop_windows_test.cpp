// The window manager's windows as the full-screen rules take them: what another client's
// properties may hold, read defensively, and what each window then counts as.
// GoogleTest first: the X headers define macros (None among them) that its own names use.
#include <gtest/gtest.h>

#include "platform/linux/desktop_windows.h"

#include <X11/Xatom.h>

#include <optional>
#include <vector>

#include "platform/linux/x11_property.h"

namespace mimble::gtk {
namespace {

TEST(X11Property, OnlyWholeListsOfTheTypeAskedForAreRead) {
  const unsigned long windows[] = {0x1200001, 0xa0000f, 0x400007};
  const auto* data = reinterpret_cast<const unsigned char*>(windows);
  using Items = std::optional<std::vector<unsigned long>>;
  struct Case {
    const char* what;
    PropertyReply reply;
    Items items;
  };
  const Case cases[] = {
      {"three windows", {XA_WINDOW, 32, 3, 0, data}, std::vector<unsigned long>{0x1200001, 0xa0000f, 0x400007}},
      {"none listed", {XA_WINDOW, 32, 0, 0, nullptr}, std::vector<unsigned long>{}},
      {"no such property", {None, 0, 0, 0, nullptr}, std::nullopt},
      {"of another type", {XA_CARDINAL, 32, 3, 0, data}, std::nullopt},
      {"in bytes", {XA_WINDOW, 8, 24, 0, data}, std::nullopt},
      {"in 16-bit items", {XA_WINDOW, 16, 3, 0, data}, std::nullopt},
      {"cut short", {XA_WINDOW, 32, 3, 400, data}, std::nullopt},
      {"items without data", {XA_WINDOW, 32, 3, 0, nullptr}, std::nullopt},
      {"more than any desktop has", {XA_WINDOW, 32, kMostPropertyItems + 1, 0, data}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(long_items(c.reply, XA_WINDOW), c.items) << c.what;
}

// Atoms as numbers: what matters is which is which.
const DesktopAtoms kAtoms{1, 2, 3, 10, 11, 4, 20, 21};
constexpr unsigned long kFullScreen = 10, kHidden = 11, kAbove = 12, kDesktop = 20, kDock = 21, kNormal = 22;

TEST(DesktopWindows, WhatAWindowCountsAsFromItsStatesAndTypes) {
  const DesktopRect at{0, 0, 1920, 1080};
  struct Case {
    const char* what;
    bool viewable;
    std::vector<unsigned long> states, types;
    ClientWindow counted;
  };
  const Case cases[] = {
      {"an ordinary window", true, {}, {kNormal}, {at, true, false, false}},
      {"full screen", true, {kAbove, kFullScreen}, {kNormal}, {at, true, true, false}},
      {"minimised", true, {kHidden}, {}, {at, false, false, false}},
      {"minimised full screen", true, {kFullScreen, kHidden}, {}, {at, false, true, false}},
      {"not viewable", false, {}, {}, {at, false, false, false}},
      {"the desktop", true, {}, {kDesktop}, {at, true, false, true}},
      {"a panel", true, {}, {kDock}, {at, true, false, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(client_window(at, c.viewable, c.states, c.types, kAtoms), c.counted) << c.what;
  }
}

TEST(DesktopWindows, TheActiveWindowIsAProgramsShownWindow) {
  const DesktopRect at{1920, 0, 1920, 1080};
  struct Case {
    const char* what;
    std::optional<ClientWindow> active;
    std::optional<StackedWindow> program;
  };
  const Case cases[] = {
      {"none", std::nullopt, std::nullopt},
      {"a program full screen", ClientWindow{at, true, true, false}, StackedWindow{at, true, false}},
      {"a program as large as its monitor", ClientWindow{at, true, false, false}, StackedWindow{at, false, false}},
      {"minimised", ClientWindow{at, false, true, false}, std::nullopt},
      {"the desktop, as large as its monitor", ClientWindow{at, true, false, true}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto program = active_program(c.active);
    ASSERT_EQ(program.has_value(), c.program.has_value()) << c.what;
    if (!program) continue;
    EXPECT_EQ(program->frame, c.program->frame) << c.what;
    EXPECT_EQ(program->full_screen, c.program->full_screen) << c.what;
    EXPECT_FALSE(program->pet) << c.what;
  }
}

}  // namespace
}  // namespace mimble::gtk
