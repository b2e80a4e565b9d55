#pragma once
// A Shell that records every call as one line of text, so tests can assert the exact
// sequence of window, menu and event operations.
#include <string>
#include <vector>

#include "core/app/app.h"
#include "core/app/shell.h"

namespace mimble::test {

class RecordingShell : public Shell {
public:
  std::vector<std::string> calls;

  bool dashboard = false;
  // The error each dashboard step fails with; empty: it succeeds.
  std::string unminimize_error, show_error, focus_error, create_error;

  void emit(std::string_view event, std::string payload_json) override {
    calls.push_back("emit " + std::string(event) + " " + payload_json);
  }
  void emit_pointer_move(std::string payload_json) override {
    calls.push_back("emit_pointer_move " + payload_json);
  }
  void pet_hide() override { calls.push_back("pet_hide"); }
  void pet_show() override { calls.push_back("pet_show"); }
  void pet_set_keep_above(bool on) override {
    calls.push_back(std::string("pet_set_keep_above ") + (on ? "true" : "false"));
  }
  void pet_set_click_through(bool on) override {
    calls.push_back(std::string("pet_set_click_through ") + (on ? "true" : "false"));
  }
  void pet_set_aside(bool on) override { calls.push_back(std::string("pet_set_aside ") + (on ? "true" : "false")); }
  void set_lock_item_checked(bool checked) override {
    calls.push_back(std::string("set_lock_item_checked ") + (checked ? "true" : "false"));
  }
  void show_trouble(std::string text) override { calls.push_back("show_trouble " + text); }
  bool dashboard_exists() override { return dashboard; }
  Result<> dashboard_unminimize() override {
    calls.push_back("dashboard_unminimize");
    return outcome(unminimize_error);
  }
  Result<> dashboard_show() override {
    calls.push_back("dashboard_show");
    return outcome(show_error);
  }
  Result<> dashboard_focus() override {
    calls.push_back("dashboard_focus");
    return outcome(focus_error);
  }
  Result<> dashboard_create(const WindowConfig& config) override {
    calls.push_back("dashboard_create " + std::string(config.label) + " " +
                    std::to_string(config.width) + "x" + std::to_string(config.height));
    created = &config;
    return outcome(create_error);
  }
  void quit(int exit_code) override { calls.push_back("quit " + std::to_string(exit_code)); }

  const WindowConfig* created = nullptr;

private:
  static Result<> outcome(const std::string& error) {
    if (error.empty()) return {};
    return fail(error);
  }
};

}  // namespace mimble::test
