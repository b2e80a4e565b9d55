#pragma once
// The page bridge's wire protocol, shared by every platform: what a page may send to the host
// and what the host sends back, one JSON text per message.
//   page -> host  {"t":"invoke","id":7,"cmd":"set_locked","args":{"locked":true}}
//                 {"t":"emit","event":"settings-changed","payload":{...}}
//   host -> page  {"t":"result","id":7,"ok":true,"value":null}
//                 {"t":"result","id":7,"ok":false,"error":"..."}
//                 {"t":"event","event":"pet-input","payload":{...}}
// Nothing here throws, whatever bytes a page hands over.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/base/result.h"

namespace mimble {

// A command's result (null for "done"), or its failure text, which names the command.
using CommandResult = Result<nlohmann::json>;

struct InvokeMessage {
  std::int64_t id;
  std::string cmd;
  nlohmann::json args;  // an object, or null for none
};

struct EmitMessage {
  std::string event;
  std::string payload_json;  // the payload's JSON text as the sender wrote it ("null" for none)
};

// A message that cannot be served. With an id the sender is waiting for an answer, so the
// host replies with the error (naming the command, for a call); without one the message is
// dropped.
struct MessageError {
  std::optional<std::int64_t> id;
  std::string text;
};

using PageMessage = std::variant<InvokeMessage, EmitMessage, MessageError>;

// Any text at all, of any size or nesting (page_json.h): a call whose id can be read gets an
// answer.
PageMessage parse_page_message(std::string_view text);

// Host -> page messages as JSON texts. Texts that are not valid UTF-8 are repaired, never
// rejected.
std::string result_ok_message(std::int64_t id, const nlohmann::json& value);
std::string result_error_message(std::int64_t id, std::string_view error);
// The answer to a call, whichever way the command went.
std::string result_message(std::int64_t id, const CommandResult& result);
// `payload_json` must be one complete JSON text: the host's own payloads are built as such,
// and a page's has been parsed with the message that carried it (parse_page_message). It goes
// into the message as it is, without being parsed again.
std::string event_message(std::string_view event, std::string_view payload_json);

// Every text a page posts, a message or a request for the host's messages, starts with its
// window's sender key: a secret of the host's that only the bridge script injected into the
// top frame knows. Any frame of the page can post to the handlers; only the bridge can start
// its text with the key. The message after the key, or nothing when the key is not there.
std::optional<std::string_view> open_envelope(std::string_view posted, std::string_view sender_key);

}  // namespace mimble
