#include "core/bridge_protocol.h"

#include <cmath>

namespace mimble {
namespace {

using nlohmann::json;
// Payloads pass through in the order their sender wrote them (PetInput's `type` comes first).
using nlohmann::ordered_json;

// JSON's integers are exact in a page's numbers only up to 2^53.
constexpr std::int64_t kMaxSafeId = (std::int64_t{1} << 53) - 1;

template <typename Json>
std::string dump(const Json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::int64_t> message_id(const ordered_json& message) {
  const auto it = message.find("id");
  if (it == message.end()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const auto id = it->get<std::uint64_t>();
    if (id <= static_cast<std::uint64_t>(kMaxSafeId)) return static_cast<std::int64_t>(id);
    return std::nullopt;
  }
  if (it->is_number_integer()) {
    const auto id = it->get<std::int64_t>();
    if (id >= 0 && id <= kMaxSafeId) return id;
    return std::nullopt;
  }
  if (it->is_number_float()) {
    const double id = it->get<double>();
    if (std::isfinite(id) && id >= 0 && id <= static_cast<double>(kMaxSafeId) &&
        std::floor(id) == id) {
      return static_cast<std::int64_t>(id);
    }
  }
  return std::nullopt;
}

PageMessage parse_invoke(const ordered_json& message) {
  const auto id = message_id(message);
  if (!id) return MessageError{std::nullopt, "invoke without a valid id"};
  const auto cmd = message.find("cmd");
  if (cmd == message.end() || !cmd->is_string()) {
    return MessageError{id, "invoke: the command name must be a string"};
  }
  json args = nullptr;
  if (const auto it = message.find("args"); it != message.end()) {
    args = json::parse(dump(*it), nullptr, /*allow_exceptions=*/false);
  }
  // Command arguments are objects with named members; the commands themselves name the
  // argument that is missing or mistyped.
  return InvokeMessage{*id, cmd->get<std::string>(), std::move(args)};
}

PageMessage parse_emit(const ordered_json& message) {
  const auto event = message.find("event");
  if (event == message.end() || !event->is_string() || event->get_ref<const std::string&>().empty()) {
    return MessageError{std::nullopt, "emit: the event name must be a non-empty string"};
  }
  ordered_json payload = nullptr;
  if (const auto it = message.find("payload"); it != message.end()) payload = *it;
  return EmitMessage{event->get<std::string>(), std::move(payload)};
}

}  // namespace

PageMessage parse_page_message(std::string_view text) {
  if (text.size() > kMaxPageMessageBytes) return MessageError{std::nullopt, "message too large"};
  ordered_json message =
      ordered_json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (message.is_discarded() || !message.is_object()) {
    return MessageError{std::nullopt, "message is not a JSON object"};
  }
  const auto kind = message.find("t");
  if (kind == message.end() || !kind->is_string()) {
    return MessageError{message_id(message), "message without a kind"};
  }
  const auto& name = kind->get_ref<const std::string&>();
  if (name == "invoke") return parse_invoke(message);
  if (name == "emit") return parse_emit(message);
  return MessageError{message_id(message), "unknown message kind " + dump(ordered_json(name))};
}

std::string result_ok_message(std::int64_t id, const json& value) {
  // Through text, so the value's members keep their order on the way to ordered_json.
  ordered_json message = {{"t", "result"}, {"id", id}, {"ok", true},
                          {"value", ordered_json::parse(dump(value), nullptr, false)}};
  return dump(message);
}

std::string result_error_message(std::int64_t id, std::string_view error) {
  ordered_json message = {{"t", "result"}, {"id", id}, {"ok", false}, {"error", std::string(error)}};
  return dump(message);
}

std::optional<std::string> event_message(std::string_view event, std::string_view payload_json) {
  ordered_json payload = ordered_json::parse(payload_json.begin(), payload_json.end(), nullptr, false);
  if (payload.is_discarded()) return std::nullopt;
  ordered_json message = {{"t", "event"}, {"event", std::string(event)}, {"payload", std::move(payload)}};
  return dump(message);
}

}  // namespace mimble
