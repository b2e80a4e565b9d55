// One page's channel: what the page's bridge posts, its requests for the host's messages, and
// the batches that answer them.
#include "core/bridge/page_channel.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/bridge/protocol.h"
#include "testing/recording_windows.h"

namespace mimble {
namespace {

using test::Calls;
using test::RecordingView;

const std::string kKey = "0123456789abcdef0123456789abcdef";

struct PageChannelTest : ::testing::Test {
  Calls calls;
  RecordingView view{calls, "page"};
  std::vector<std::string> served;
  PageChannel channel{kKey, [this](std::string_view message) -> std::optional<std::string> {
                        served.emplace_back(message);
                        if (message == "call") return result_ok_message(1, true);
                        return std::nullopt;
                      }};
  void SetUp() override { channel.attach(&view); }
};

TEST_F(PageChannelTest, OnlyTextsStartingWithTheKeyAreServedAndTheKeyAloneAsksForMessages) {
  channel.posted(kKey + "call");
  channel.posted("call");                  // no key
  channel.posted(kKey.substr(1) + "call");  // not the key
  EXPECT_EQ(served, std::vector<std::string>{"call"});
  EXPECT_EQ(calls, Calls{}) << "the reply waits for the page's request";
  channel.posted(kKey);
  EXPECT_EQ(calls, Calls{R"(page answer [{"t":"result","id":1,"ok":true,"value":true}])"});

  EXPECT_TRUE(channel.is_request(kKey));
  EXPECT_FALSE(channel.is_request(kKey + "x"));
  EXPECT_FALSE(channel.is_request("x"));
  EXPECT_FALSE(channel.is_request(""));
}

TEST_F(PageChannelTest, ARequestThatIsReplacedIsAnsweredFirst) {
  channel.pulled();
  channel.answer_waiting();  // the page's next request takes its place
  channel.pulled();
  channel.deliver(event_message("pet-hidden", "true"), MessageKind::Event);
  EXPECT_EQ(calls, (Calls{"page answer []", R"(page answer [{"t":"event","event":"pet-hidden","payload":true}])"}));
  calls.clear();
  channel.answer_waiting();  // none waits: nothing to answer
  EXPECT_EQ(calls, Calls{});
}

TEST_F(PageChannelTest, AHeldPointerMoveWakesTheChannelOnceAtItsTime) {
  const auto move = [](int x) {
    return event_message("pet-input", R"({"type":"move","x":)" + std::to_string(x) + R"(,"y":0})");
  };
  channel.pulled();
  channel.deliver(move(1), MessageKind::PointerMove);
  ASSERT_EQ(calls.size(), 1u);
  calls.clear();
  channel.pulled();
  channel.deliver(move(2), MessageKind::PointerMove);
  channel.deliver(move(3), MessageKind::PointerMove);
  ASSERT_EQ(calls.size(), 1u) << "one wake for the held move";
  EXPECT_TRUE(calls[0].starts_with("page wake_after ")) << calls[0];
  calls.clear();
  std::this_thread::sleep_for(kMinMoveInterval);
  channel.woken();
  EXPECT_EQ(calls, Calls{"page answer [" + move(3) + "]"});
}

TEST_F(PageChannelTest, NothingOfAPageThatWentAwayIsForTheNextOne) {
  channel.deliver(event_message("pet-hidden", "true"), MessageKind::Event);
  channel.page_gone();
  channel.woken();  // a stray wake of the page that went away
  channel.pulled();
  EXPECT_EQ(calls, Calls{});
  channel.deliver(event_message("pet-hidden", "false"), MessageKind::Event);
  EXPECT_EQ(calls, Calls{R"(page answer [{"t":"event","event":"pet-hidden","payload":false}])"});
}

}  // namespace
}  // namespace mimble
