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
  if (!channel) return;
  const post = channel.postMessage.bind(channel);
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const PromiseCtor = Promise;
  const MapCtor = Map;
  const SetCtor = Set;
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

  const deliver = (text) => {
    let message;
    try { message = parse(text); } catch { return; }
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

  const fixed = { enumerable: false, writable: false, configurable: false };
  Object.defineProperty(window, "__MIMBLE__", { ...fixed, value: bridge });
  Object.defineProperty(window, DELIVER, { ...fixed, value: deliver });
)JS";

std::string literal(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string bridge_script(std::string_view label) {
  std::string script = "(() => {\n  const LABEL = " + literal(label) + ";\n";
  script += "  const HANDLER = " + literal(kMessageHandlerName) + ";\n";
  script += "  const DELIVER = " + literal(kDeliverGlobal) + ";\n";
  script += kBody;
  script += "})();\n";
  return script;
}

}  // namespace mimble
