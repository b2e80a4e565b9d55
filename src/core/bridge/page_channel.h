#pragma once
// One page's side of the bridge on the host: the window's sender key, what the host has for
// the page (outbox.h, with its bounds and the pacing of pointer moves), the page's waiting
// request for it, and the page's messages, opened and served. The platform's web view only
// carries texts both ways (page_view.h) and says when its page goes away. UI thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/bridge/outbox.h"
#include "core/bridge/page_view.h"

namespace mimble {

class PageChannel {
public:
  // The reply (a JSON text) to one message of the page, when it asks for one.
  using Serve = std::function<std::optional<std::string>(std::string_view message)>;

  PageChannel(std::string sender_key, Serve serve);
  PageChannel(const PageChannel&) = delete;
  PageChannel& operator=(const PageChannel&) = delete;

  // The view that carries the page's texts, once it exists; nullptr: none (yet).
  void attach(PageView* view) { view_ = view; }
  const std::string& sender_key() const { return sender_key_; }

  // A message for the page: handed over with its waiting request, or the next one it makes.
  void deliver(std::string message, MessageKind kind);

  // What the platform hands over: only texts posted by the top frame of a page of the app
  // origin, which the platform has checked. A text that does not start with the sender key
  // is not the bridge's, and is dropped.
  //
  // A text the page's bridge posted: a message for the host, or, the key alone, a request for
  // the host's messages (where requests travel as messages too, as in WebView2).
  void posted(std::string_view text);
  // Whether `text`, which came with a reply of its own (WebKit's messages with reply), is the
  // bridge's request for the host's messages. One that is not should be refused.
  bool is_request(std::string_view text) const;
  // The page asks for the host's messages: answered at once when any may go, else when one
  // arrives or a held pointer move may go.
  void pulled();
  // Answers the waiting request now with what may go, if anything: a request that is about to
  // be replaced by the page's next one must not be left open.
  void answer_waiting();
  // The view's wake (PageView::wake_after) has come.
  void woken();
  // The page went away (a load started, its web process ended): nothing queued or waiting is
  // for the next one.
  void page_gone();

private:
  void answer_or_wait(bool ready);
  void answer();

  std::string sender_key_;
  Serve serve_;
  PageView* view_ = nullptr;
  Outbox outbox_;
  bool wake_pending_ = false;
};

}  // namespace mimble
