// The bridge's wire protocol: what pages may send, and replies that stay data.
#include <gtest/gtest.h>

#include <variant>

#include "core/bridge/protocol.h"
#include "core/bridge/page_json.h"

namespace mimble {
namespace {

using nlohmann::json;

TEST(ParsePageMessage, InvokeCarriesIdCommandAndArguments) {
  auto message = parse_page_message(R"({"t":"invoke","id":7,"cmd":"set_locked","args":{"locked":true}})");
  auto* invoke = std::get_if<InvokeMessage>(&message);
  ASSERT_NE(invoke, nullptr);
  EXPECT_EQ(invoke->id, 7);
  EXPECT_EQ(invoke->cmd, "set_locked");
  EXPECT_EQ(invoke->args, json({{"locked", true}}));
}

TEST(ParsePageMessage, InvokeWithoutArgumentsHasNull) {
  auto message = parse_page_message(R"({"t":"invoke","id":1,"cmd":"is_hidden"})");
  auto* invoke = std::get_if<InvokeMessage>(&message);
  ASSERT_NE(invoke, nullptr);
  EXPECT_TRUE(invoke->args.is_null());
}

TEST(ParsePageMessage, EmitCarriesEventAndPayload) {
  auto message = parse_page_message(R"({"t":"emit","event":"settings-changed", "payload": {"scale":2} })");
  auto* emit = std::get_if<EmitMessage>(&message);
  ASSERT_NE(emit, nullptr);
  EXPECT_EQ(emit->event, "settings-changed");
  EXPECT_EQ(emit->payload_json, R"({"scale":2})");
  auto bare = parse_page_message(R"({"t":"emit","event":"pet-demo"})");
  ASSERT_TRUE(std::holds_alternative<EmitMessage>(bare));
  EXPECT_EQ(std::get<EmitMessage>(bare).payload_json, "null");
  // Of two payloads the last counts, as for every other member.
  auto twice = parse_page_message(R"({"t":"emit","event":"e","payload":1,"payload":[2]})");
  EXPECT_EQ(std::get<EmitMessage>(twice).payload_json, "[2]");
}

struct BadMessage {
  const char* text;
  std::optional<std::int64_t> id;  // the id an error reply goes to, if any
};

class ParseBadMessage : public testing::TestWithParam<BadMessage> {};

TEST_P(ParseBadMessage, IsAnErrorRepliedOnlyWhenTheSenderWaits) {
  auto message = parse_page_message(GetParam().text);
  auto* error = std::get_if<MessageError>(&message);
  ASSERT_NE(error, nullptr) << GetParam().text;
  EXPECT_EQ(error->id, GetParam().id) << GetParam().text;
  EXPECT_FALSE(error->text.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseBadMessage,
    testing::Values(BadMessage{"", std::nullopt}, BadMessage{"not json", std::nullopt},
                    BadMessage{"[1,2]", std::nullopt}, BadMessage{"\"text\"", std::nullopt},
                    BadMessage{R"({"id":3})", 3},
                    BadMessage{R"({"t":5,"id":3})", 3},
                    BadMessage{R"({"t":"shout","id":4})", 4},
                    BadMessage{R"({"t":"invoke","cmd":"is_hidden"})", std::nullopt},
                    BadMessage{R"({"t":"invoke","id":-1,"cmd":"is_hidden"})", std::nullopt},
                    BadMessage{R"({"t":"invoke","id":1.5,"cmd":"is_hidden"})", std::nullopt},
                    BadMessage{R"({"t":"invoke","id":"7","cmd":"is_hidden"})", std::nullopt},
                    BadMessage{R"({"t":"invoke","id":9007199254740992,"cmd":"x"})", std::nullopt},
                    BadMessage{R"({"t":"invoke","id":8})", 8},
                    BadMessage{R"({"t":"invoke","id":8,"cmd":null})", 8},
                    BadMessage{R"({"t":"emit","payload":1})", std::nullopt},
                    BadMessage{R"({"t":"emit","event":""})", std::nullopt},
                    BadMessage{R"({"t":"emit","event":3})", std::nullopt}));

// Whatever breaks a bound, a call is still answered with an error that names its command, and
// an event is dropped.
TEST(ParsePageMessage, BoundsAreRefusedWithAnAnswer) {
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  std::string wide = "{";
  for (int i = 0; i < 20000; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
  wide += "}";
  const std::string big = "{\"s\":\"" + std::string(kMaxPageMessageBytes, 'a') + "\"}";
  for (const std::string& args : {deep, wide, big}) {
    auto message = parse_page_message(R"({"t":"invoke","id":5,"cmd":"set_locked","args":)" + args + "}");
    auto* error = std::get_if<MessageError>(&message);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->id, 5);
    EXPECT_EQ(error->text.rfind("set_locked: ", 0), 0u) << error->text;
    auto emit = parse_page_message(R"({"t":"emit","event":"e","payload":)" + args + "}");
    ASSERT_TRUE(std::holds_alternative<MessageError>(emit));
    EXPECT_FALSE(std::get<MessageError>(emit).id);
  }
}

TEST(ParsePageMessage, HalfASurrogatePairArrivesAsTheReplacementCharacter) {
  auto message = parse_page_message(R"({"t":"invoke","id":3,"cmd":"a\ud800","args":{"s":"\udc00!"}})");
  auto* invoke = std::get_if<InvokeMessage>(&message);
  ASSERT_NE(invoke, nullptr);
  EXPECT_EQ(invoke->cmd, "a\xEF\xBF\xBD");
  EXPECT_EQ(invoke->args["s"], "\xEF\xBF\xBD!");
  auto emit = parse_page_message(R"({"t":"emit","event":"e","payload":"\ud83d"})");
  ASSERT_TRUE(std::holds_alternative<EmitMessage>(emit));
  EXPECT_EQ(std::get<EmitMessage>(emit).payload_json, "\"\\ufffd\"");
}

TEST(OpenEnvelope, OnlyTextsStartingWithTheWholeKeyAreOpened) {
  EXPECT_EQ(open_envelope("k3y{\"t\":1}", "k3y"), std::optional<std::string_view>("{\"t\":1}"));
  EXPECT_EQ(open_envelope("k3y", "k3y"), std::optional<std::string_view>(""));
  for (const char* posted : {"{\"t\":1}", "k3", "K3y{}", "x3y{}", ""}) {
    EXPECT_FALSE(open_envelope(posted, "k3y")) << posted;
  }
  EXPECT_FALSE(open_envelope("{}", "")) << "a window without a key accepts nothing";
}

TEST(HostMessages, ResultsAndEventsHaveTheWireShape) {
  EXPECT_EQ(json::parse(result_ok_message(7, nullptr)),
            json::parse(R"({"t":"result","id":7,"ok":true,"value":null})"));
  EXPECT_EQ(json::parse(result_error_message(7, "set_hidden: missing argument \"hidden\"")),
            json::parse(R"({"t":"result","id":7,"ok":false,"error":"set_hidden: missing argument \"hidden\""})"));
  EXPECT_EQ(json::parse(event_message("pet-input", R"({"type":"keyDown","code":"KeyA","label":"A"})")),
            json::parse(R"({"t":"event","event":"pet-input","payload":{"type":"keyDown","code":"KeyA","label":"A"}})"));
  // A page's payload is passed on without being parsed again: what the page's message parse
  // lets through must always make a whole JSON message.
  for (const char* emit : {R"({"t":"emit","event":"e","payload":[1,{"a":"\ud800"}]})",
                           R"({"t":"emit","event":"e","payload":"\u2028"} )",
                           R"({"t":"emit","event":"e"})", R"({"t":"emit","event":"e","payload":1e400})"}) {
    const auto message = parse_page_message(emit);
    if (const auto* passed = std::get_if<EmitMessage>(&message)) {
      EXPECT_TRUE(json::accept(event_message(passed->event, passed->payload_json))) << emit;
    }
  }
}

TEST(HostMessages, PayloadMembersKeepTheSendersOrder) {
  EXPECT_EQ(event_message("pet-input", R"({"type":"keyUp","code":"KeyA"})"),
            R"({"t":"event","event":"pet-input","payload":{"type":"keyUp","code":"KeyA"}})");
  auto message = parse_page_message(R"({"t":"emit","event":"e","payload":{"z":1,"a":2}})");
  EXPECT_EQ(std::get<EmitMessage>(message).payload_json, R"({"z":1,"a":2})");
}

TEST(HostMessages, InvalidUtf8IsRepairedNotThrown) {
  const std::string bad = "bad \xff\xfe bytes";
  EXPECT_NO_THROW({
    auto text = result_error_message(1, bad);
    EXPECT_TRUE(json::accept(text));
  });
}

}  // namespace
}  // namespace mimble
