#include "core/bridge_script.h"

#include <nlohmann/json.hpp>

#include "core/bridge_protocol.h"

namespace mimble {
namespace {

// The page's globals (JSON, Promise, the message handler) are captured before any page
// script runs, so a page that replaces them later cannot change how the bridge talks to
// the host. Both globals are frozen, non-writable and non-configurable for the same reason.
constexpr std::string_view kBody = R"JS(
  "use strict";
  if (Object.prototype.hasOwnProperty.call(window, "__MIMBLE__")) return;
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers[HANDLER];
  const pullChannel = handlers && handlers[PULL_HANDLER];
  if (!channel || !pullChannel) return;
  const post = channel.postMessage.bind(channel);
  const pull = pullChannel.postMessage.bind(pullChannel);
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const PromiseCtor = Promise;
  const resolved = PromiseCtor.resolve.bind(PromiseCtor);
  const then = PromiseCtor.prototype.then;
  const isArray = Array.isArray;
  const MapCtor = Map;
  const SetCtor = Set;
  const later = setTimeout;
  const reportError = typeof window.reportError === "function"
    ? window.reportError.bind(window)
    : (e) => console.error(e);

  let nextId = 1;
  const pending = new MapCtor();
  const listeners = new MapCtor();

  const send = (message) => post(stringify(message));

  const bridge = Object.freeze({
    label: LABEL,
    invoke(cmd, args) {
      return new PromiseCtor((resolve, reject) => {
        const id = nextId++;
        pending.set(id, { resolve, reject });
        try {
          send({ t: "invoke", id, cmd: String(cmd), args: args === undefined ? null : args });
        } catch (error) {
          pending.delete(id);
          reject(String(cmd) + ": arguments cannot be sent: " +
                 (error && error.message ? error.message : String(error)));
        }
      });
    },
    listen(event, handler) {
      if (typeof handler !== "function") throw new TypeError("listen: the handler must be a function");
      const name = String(event);
      let entries = listeners.get(name);
      if (!entries) listeners.set(name, (entries = new SetCtor()));
      // One entry per call, so the same function listened twice is called twice and each
      // unlisten removes only its own subscription.
      const entry = { handler };
      entries.add(entry);
      let active = true;
      return () => {
        if (!active) return;
        active = false;
        entries.delete(entry);
        if (entries.size === 0 && listeners.get(name) === entries) listeners.delete(name);
      };
    },
    emit(event, payload) {
      send({ t: "emit", event: String(event), payload: payload === undefined ? null : payload });
    },
  });

  const receive = (message) => {
    if (!message || typeof message !== "object") return;
    if (message.t === "result") {
      const call = pending.get(message.id);
      if (!call) return;
      pending.delete(message.id);
      if (message.ok === true) call.resolve(message.value);
      else call.reject(typeof message.error === "string" ? message.error : "command failed");
    } else if (message.t === "event") {
      const entries = listeners.get(message.event);
      if (!entries) return;
      for (const entry of [...entries]) {
        try { entry.handler(message.payload); } catch (error) { reportError(error); }
      }
    }
  };

  // One request for the host's messages is always waiting; its answer is a JSON array of
  // them, and the next request goes out at once. An answer that is not one (there should be
  // none) is dropped, and the host asked again a second later.
  const pullNext = () => {
    let answer;
    try { answer = pull(null); } catch { return; }
    then.call(resolved(answer), (text) => {
      let batch = null;
      if (typeof text === "string") { try { batch = parse(text); } catch {} }
      if (!isArray(batch)) { later(pullNext, 1000); return; }
      for (const message of batch) receive(message);
      pullNext();
    }, () => later(pullNext, 1000));
  };

  const fixed = { enumerable: false, writable: false, configurable: false };
  Object.defineProperty(window, "__MIMBLE__", { ...fixed, value: bridge });
  pullNext();
)JS";

std::string literal(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string bridge_script(std::string_view label) {
  std::string script = "(() => {\n  const LABEL = " + literal(label) + ";\n";
  script += "  const HANDLER = " + literal(kMessageHandlerName) + ";\n";
  script += "  const PULL_HANDLER = " + literal(kPullHandlerName) + ";\n";
  script += kBody;
  script += "})();\n";
  return script;
}

}  // namespace mimble
