#include "core/app/commands.h"

#include <string>

#include "core/bridge/wire.h"

namespace mimble {
namespace {

using nlohmann::json;
using namespace wire::command;

// A name from a page, quoted and escaped; never throws on bytes that are not UTF-8.
std::string quoted(std::string_view text) {
  return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

CommandResult failure(std::string text) { return fail(std::move(text)); }
CommandResult done(json value = nullptr) { return value; }

// The boolean member `name` of `args`, or the error naming it and the command.
Result<bool> bool_arg(const json& args, std::string_view command, const char* name) {
  const auto it = args.find(name);
  if (it == args.end()) {
    return fail(std::string(command) + ": missing argument \"" + name + "\"");
  }
  if (!it->is_boolean()) {
    return fail(std::string(command) + ": argument \"" + name + "\" must be a boolean, got " +
                it->type_name());
  }
  return it->get<bool>();
}

}  // namespace

CommandResult dispatch_command(HostState& state, std::string_view name, const json& args) {
  enum class Command {
    IsHidden, SetHidden, SetLocked, SetFullScreenHiding, OpenDashboard, ListNotices, IsAutostartEnabled,
    SetAutostartEnabled
  };
  Command command;
  if (name == kIsHidden) {
    command = Command::IsHidden;
  } else if (name == kSetHidden) {
    command = Command::SetHidden;
  } else if (name == kSetLocked) {
    command = Command::SetLocked;
  } else if (name == kSetFullScreenHiding) {
    command = Command::SetFullScreenHiding;
  } else if (name == kOpenDashboard) {
    command = Command::OpenDashboard;
  } else if (name == kListNotices) {
    command = Command::ListNotices;
  } else if (name == kIsAutostartEnabled) {
    command = Command::IsAutostartEnabled;
  } else if (name == kSetAutostartEnabled) {
    command = Command::SetAutostartEnabled;
  } else {
    return failure("unknown command " + quoted(name));
  }

  // A call without arguments may reach us as null; anything else must be an object.
  static const json kNoArgs = json::object();
  if (!args.is_null() && !args.is_object()) {
    return failure(std::string(name) + ": arguments must be a JSON object, got " +
                   args.type_name());
  }
  const json& named = args.is_null() ? kNoArgs : args;

  switch (command) {
    case Command::IsHidden:
      return done(state.hidden());
    case Command::SetHidden: {
      const auto hidden = bool_arg(named, name, "hidden");
      if (!hidden) return hidden.failure();
      state.set_hidden(*hidden);
      return done();
    }
    case Command::SetLocked: {
      const auto locked = bool_arg(named, name, "locked");
      if (!locked) return locked.failure();
      state.set_locked(*locked);
      return done();
    }
    case Command::SetFullScreenHiding: {
      const auto hiding = bool_arg(named, name, "hiding");
      if (!hiding) return hiding.failure();
      state.set_full_screen_hiding(*hiding);
      return done();
    }
    case Command::OpenDashboard:
      if (const auto opened = state.open_dashboard(); !opened) return opened.failure();
      return done();
    case Command::ListNotices:
      return done(notices_value(state.notices()));
    case Command::IsAutostartEnabled: {
      const auto enabled = state.autostart_enabled();
      if (!enabled) return failure(std::string(name) + ": " + enabled.error());
      return done(*enabled);
    }
    case Command::SetAutostartEnabled: {
      const auto enabled = bool_arg(named, name, "enabled");
      if (!enabled) return enabled.failure();
      if (const auto set = state.set_autostart_enabled(*enabled); !set) {
        return failure(std::string(name) + ": " + set.error());
      }
      return done();
    }
  }
  return failure("unknown command " + quoted(name));
}

}  // namespace mimble
