#include "core/bridge/script.h"

#include <nlohmann/json.hpp>

namespace mimble {
namespace {

// Everything the bridge calls after it is injected is captured before any page script runs:
// page script that replaces a global or a method of a built-in prototype must not see a call,
// its answer or an event, nor answer a call itself. So the bridge's own objects have no
// prototype, it reads only own properties of what the host sends, and it calls captured
// functions through a captured `apply`. Every message it posts starts with the sender key,
// which only this script knows (never a function the page can see the source of), so the host
// can tell the top frame's bridge from any other frame that posts to the same handler.
constexpr std::string_view kBody = R"JS(
  if (typeof post !== "function" || typeof receive !== "function") return;
  const apply = Reflect.apply;
  const hasOwn = Object.prototype.hasOwnProperty;
  const keysOf = Object.keys;
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const PromiseCtor = Promise;
  const isArray = Array.isArray;
  const StringCtor = String;
  const TypeErrorCtor = TypeError;
  const reportError = typeof window.reportError === "function"
    ? window.reportError.bind(window)
    : console.error.bind(console);

  const own = (object, name) =>
    object !== null && typeof object === "object" && apply(hasOwn, object, [name]) ? object[name] : undefined;

  let nextId = 1;
  let nextEntry = 1;
  const pending = { __proto__: null };    // id -> { resolve, reject }
  const listeners = { __proto__: null };  // event -> { entry number -> handler }

  const send = (message) => post(KEY + stringify(message));

  const bridge = Object.freeze({
    label: LABEL,
    invoke(cmd, args) {
      const name = StringCtor(cmd);
      return new PromiseCtor((resolve, reject) => {
        const id = nextId++;
        pending[id] = { __proto__: null, resolve, reject };
        try {
          send({ __proto__: null, t: "invoke", id, cmd: name, args: args === undefined ? null : args });
        } catch (error) {
          delete pending[id];
          reject(name + ": arguments cannot be sent: " +
                 (error && error.message ? error.message : StringCtor(error)));
        }
      });
    },
    listen(event, handler) {
      if (typeof handler !== "function") throw new TypeErrorCtor("listen: the handler must be a function");
      const name = StringCtor(event);
      let entries = listeners[name];
      if (!entries) listeners[name] = entries = { __proto__: null };
      // One entry per call, so the same function listened twice is called twice and each
      // unlisten removes only its own subscription.
      const entry = nextEntry++;
      entries[entry] = handler;
      let active = true;
      return () => {
        if (!active) return;
        active = false;
        delete entries[entry];
        if (keysOf(entries).length === 0 && listeners[name] === entries) delete listeners[name];
      };
    },
    emit(event, payload) {
      send({ __proto__: null, t: "emit", event: StringCtor(event), payload: payload === undefined ? null : payload });
    },
  });

  const deliver = (message) => {
    const kind = own(message, "t");
    if (kind === "result") {
      const id = own(message, "id");
      if (typeof id !== "number") return;
      const call = pending[id];
      if (!call) return;
      delete pending[id];
      if (own(message, "ok") === true) call.resolve(own(message, "value"));
      else {
        const error = own(message, "error");
        call.reject(typeof error === "string" ? error : "command failed");
      }
    } else if (kind === "event") {
      const name = own(message, "event");
      const entries = typeof name === "string" ? listeners[name] : undefined;
      if (!entries) return;
      const payload = own(message, "payload");
      // The handlers of this moment: one added or removed by a handler changes the next event.
      const numbers = keysOf(entries);
      const current = { __proto__: null };
      for (let i = 0; i < numbers.length; i++) current[i] = entries[numbers[i]];
      for (let i = 0; i < numbers.length; i++) {
        try { current[i](payload); } catch (error) { reportError(error); }
      }
    }
  };

  // The host's messages arrive in batches, each one JSON array text; anything else (there
  // should be nothing else) is dropped, and the transport told so.
  const take = (text) => {
    let batch = null;
    if (typeof text === "string") { try { batch = parse(text); } catch {} }
    if (!isArray(batch)) return false;
    for (let i = 0; i < batch.length; i++) deliver(batch[i]);
    return true;
  };

  const fixed = { enumerable: false, writable: false, configurable: false };
  Object.defineProperty(window, "__MIMBLE__", { ...fixed, value: bridge });
  receive(take, KEY);
)JS";

}  // namespace

std::string script_string(std::string_view text) {
  // ASCII only: U+2028 and U+2029, which end a line in older script engines, and every other
  // character outside ASCII are escaped; bytes that are not UTF-8 become U+FFFD.
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

std::string bridge_script(std::string_view label, std::string_view sender_key,
                          const BridgeTransport& transport) {
  std::string script = "(() => {\n  \"use strict\";\n";
  script += "  if (Object.prototype.hasOwnProperty.call(window, \"__MIMBLE__\")) return;\n";
  script += "  const LABEL = " + script_string(label) + ";\n";
  script += "  const KEY = " + script_string(sender_key) + ";\n";
  // The platform's expressions run here, before any page script, each in its own line.
  script += "  const post = (\n" + transport.post + "\n  );\n";
  script += "  const receive = (\n" + transport.receive + "\n  );\n";
  script += kBody;
  script += "})();\n";
  return script;
}

}  // namespace mimble
