#pragma once
// What a page's channel (page_channel.h) asks of the web view that shows the page: the two
// things only the platform's web view can do. UI thread.
#include <chrono>
#include <string>

namespace mimble {

class PageView {
public:
  virtual ~PageView() = default;
  // Hands `batch`, one JSON array text of the host's messages, to the page's waiting request
  // for them, as text: never as script.
  virtual void answer(std::string batch) = 0;
  // Calls the channel's woken() once, after `delay`; a wake still pending is replaced.
  virtual void wake_after(std::chrono::milliseconds delay) = 0;
};

}  // namespace mimble
