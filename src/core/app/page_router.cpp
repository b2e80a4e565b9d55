#include "core/app/page_router.h"

#include <variant>

#include "core/app/commands.h"
#include "core/bridge/protocol.h"
#include "core/bridge/window_commands.h"

namespace mimble {

std::optional<std::string> handle_page_message(std::string_view text, HostState& state,
                                               Shell& shell, WindowTarget& window) {
  const PageMessage message = parse_page_message(text);
  if (const auto* error = std::get_if<MessageError>(&message)) {
    if (!error->id) return std::nullopt;
    return result_error_message(*error->id, error->text);
  }
  if (const auto* emit = std::get_if<EmitMessage>(&message)) {
    shell.emit(emit->event, emit->payload_json);
    return std::nullopt;
  }
  const auto& invoke = std::get<InvokeMessage>(message);
  auto result = dispatch_window_command(window, invoke.cmd, invoke.args);
  if (!result) result = dispatch_command(state, invoke.cmd, invoke.args);
  return result_message(invoke.id, *result);
}

}  // namespace mimble
