#include "core/bridge/protocol.h"

#include <cmath>

#include "core/bridge/page_json.h"

namespace mimble {
namespace {

using nlohmann::json;
// Host messages keep their members in the order they are written here.
using nlohmann::ordered_json;

// JSON's integers are exact in a page's numbers only up to 2^53.
constexpr std::int64_t kMaxSafeId = (std::int64_t{1} << 53) - 1;

template <typename Json>
std::string dump(const Json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::int64_t> message_id(const json& message) {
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

PageMessage parse_invoke(json& message) {
  const auto id = message_id(message);
  if (!id) return MessageError{std::nullopt, "invoke without a valid id"};
  const auto cmd = message.find("cmd");
  if (cmd == message.end() || !cmd->is_string()) {
    return MessageError{id, "invoke: the command name must be a string"};
  }
  json args = nullptr;
  if (const auto it = message.find("args"); it != message.end()) args = std::move(*it);
  // Command arguments are objects with named members; the commands themselves name the
  // argument that is missing or mistyped.
  return InvokeMessage{*id, cmd->get<std::string>(), std::move(args)};
}

PageMessage parse_emit(const json& message, const PageJson& safe) {
  const auto event = message.find("event");
  if (event == message.end() || !event->is_string() || event->get_ref<const std::string&>().empty()) {
    return MessageError{std::nullopt, "emit: the event name must be a non-empty string"};
  }
  // The payload goes on as the sender wrote it (its members in their order); of two members
  // of the same name the last counts, as for the parser.
  std::string payload = "null";
  for (const auto& member : safe.members) {
    if (member.name == "payload") payload = safe.text.substr(member.begin, member.end - member.begin);
  }
  return EmitMessage{event->get<std::string>(), std::move(payload)};
}

// The refusal of a message that broke a bound, naming the command of a call.
MessageError refusal(const json& message, std::string_view kind, const std::string& problem) {
  const auto cmd = message.find("cmd");
  const bool named = kind == "invoke" && cmd != message.end() && cmd->is_string();
  const std::string subject = named ? cmd->get<std::string>() : std::string(kind);
  return MessageError{message_id(message), subject + ": " + problem};
}

}  // namespace

PageMessage parse_page_message(std::string_view text) {
  const PageJson safe = guard_page_json(text);
  // Unordered objects: each member is inserted in logarithmic time.
  json message = json::parse(safe.text, nullptr, /*allow_exceptions=*/false);
  if (message.is_discarded() || !message.is_object()) {
    return MessageError{std::nullopt, "message is not a JSON object"};
  }
  const auto kind = message.find("t");
  if (kind == message.end() || !kind->is_string()) {
    return MessageError{message_id(message), "message without a kind"};
  }
  const std::string name = kind->get<std::string>();
  if (safe.problem && (name == "invoke" || name == "emit")) return refusal(message, name, *safe.problem);
  if (name == "invoke") return parse_invoke(message);
  if (name == "emit") return parse_emit(message, safe);
  return MessageError{message_id(message), "unknown message kind " + dump(json(name))};
}

std::optional<std::string_view> open_envelope(std::string_view posted, std::string_view sender_key) {
  if (sender_key.empty() || posted.size() < sender_key.size()) return std::nullopt;
  // Compared in full whatever differs, so the time taken tells nothing of the key.
  unsigned char difference = 0;
  for (std::size_t i = 0; i < sender_key.size(); ++i) {
    difference |= static_cast<unsigned char>(posted[i] ^ sender_key[i]);
  }
  if (difference != 0) return std::nullopt;
  return posted.substr(sender_key.size());
}

std::string result_ok_message(std::int64_t id, const json& value) {
  return "{\"t\":\"result\",\"id\":" + std::to_string(id) + ",\"ok\":true,\"value\":" + dump(value) + "}";
}

std::string result_error_message(std::int64_t id, std::string_view error) {
  ordered_json message = {{"t", "result"}, {"id", id}, {"ok", false}, {"error", std::string(error)}};
  return dump(message);
}

std::string result_message(std::int64_t id, const CommandResult& result) {
  return result ? result_ok_message(id, result.value()) : result_error_message(id, result.error());
}

std::string event_message(std::string_view event, std::string_view payload_json) {
  return "{\"t\":\"event\",\"event\":" + dump(json(std::string(event))) +
         ",\"payload\":" + std::string(payload_json) + "}";
}

}  // namespace mimble
