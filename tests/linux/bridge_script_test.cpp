// The injected page side of the bridge, run in JavaScriptCore (the engine of the web view):
// around a transport given here, and around WebKit's against recorded message handlers, with
// replies built by the host's own functions.
#include <gtest/gtest.h>
#include <jsc/jsc.h>

#include <memory>
#include <string>

#include "core/bridge/outbox.h"
#include "core/bridge/protocol.h"
#include "core/bridge/script.h"
#include "platform/linux/bridge_transport.h"

namespace mimble {
namespace {

constexpr std::string_view kKey = "a1b2c3d4e5f6";
const BridgeTransport kWebKit = gtk::bridge_transport();

// A transport that posts into `posted` and keeps the bridge's `take` in `hostTake`, as one
// whose host pushes its messages (WebView2's) would.
const BridgeTransport kRecorded{
    "(text) => posted.push(text)",
    "(take, key) => { hostTake = take; receiveKeys.push(key); }",
};

class PageContext {
public:
  // The recorded message handlers: what the page posts, and its waiting requests for the
  // host's messages (each answered by `deliver`). A recorded timer stands in for setTimeout.
  PageContext() : context_(jsc_context_new()) {
    run("var window = globalThis; var sent = []; var seen = []; var settled = []; var pulls = [];"
        "var KEY_LENGTH = 12; var timers = []; var setTimeout = (f, ms) => timers.push([f, ms]);"
        "window.webkit = { messageHandlers: {"
        "  mimble: { postMessage(m) { sent.push(m); } },"
        "  mimblePull: { postMessage(m) { pullKeys.push(m); return new Promise((resolve, reject) => pulls.push(reject)); } } } };"
        "var pullKeys = [];");
  }
  ~PageContext() { g_object_unref(context_); }

  // Runs a script and returns its value as JSON text (or "undefined").
  std::string run(const std::string& script) {
    JSCValue* value = jsc_context_evaluate(context_, script.c_str(), -1);
    JSCException* exception = jsc_context_get_exception(context_);
    std::string out;
    if (exception) {
      out = std::string("exception: ") + jsc_exception_get_message(exception);
      jsc_context_clear_exception(context_);
    } else if (jsc_value_is_undefined(value)) {
      out = "undefined";
    } else {
      char* json = jsc_value_to_json(value, 0);
      out = json ? json : "null";
      g_free(json);
    }
    g_object_unref(value);
    return out;
  }

  // Answers the page's oldest waiting request with `answer` as the text of its refusal, as the
  // host does, and lets the page take it.
  void answer(const std::string& answer) {
    JSCValue* function = jsc_context_evaluate(context_, "(text) => pulls.shift()(new Error(text))", -1);
    JSCValue* result = jsc_value_function_call(function, G_TYPE_STRING, answer.c_str(), G_TYPE_NONE);
    g_object_unref(result);
    g_object_unref(function);
    drain();
  }

  // Hands host -> page messages to the page in one answer, as the host's outbox batches them.
  void deliver(std::initializer_list<std::string> messages) {
    Outbox outbox;
    // The kind decides only what goes first past the outbox's bounds, which a few never reach.
    for (const auto& m : messages) outbox.push(m, MessageKind::Event, Outbox::Clock::time_point{});
    answer(outbox.take_batch(Outbox::Clock::time_point{}));
  }

  // Lets promise reactions run (they are microtasks of the next evaluation).
  void drain() { run("0"); }

private:
  JSCContext* context_;
};

TEST(BridgeScriptAroundATransport, PostsThroughItAndTakesOnlyBatches) {
  PageContext page;
  page.run("var posted = [], receiveKeys = [], hostTake = null;");
  page.run(bridge_script("main", kKey, kRecorded));
  EXPECT_EQ(page.run("receiveKeys"), R"(["a1b2c3d4e5f6"])");
  page.run("__MIMBLE__.invoke('is_hidden').then(v => settled.push(v));"
           "__MIMBLE__.listen('pet-hidden', p => seen.push(p)); __MIMBLE__.emit('pet-demo', 'boop');");
  EXPECT_EQ(page.run("posted"),
            nlohmann::json({std::string(kKey) + R"({"t":"invoke","id":1,"cmd":"is_hidden","args":null})",
                            std::string(kKey) + R"({"t":"emit","event":"pet-demo","payload":"boop"})"})
                .dump());
  Outbox outbox;
  outbox.push(result_ok_message(1, false), MessageKind::Result, Outbox::Clock::time_point{});
  outbox.push(event_message("pet-hidden", "true"), MessageKind::Event, Outbox::Clock::time_point{});
  const std::string batch = outbox.take_batch(Outbox::Clock::time_point{});
  EXPECT_EQ(page.run("[hostTake(" + nlohmann::json(batch).dump() +
                     "), hostTake('not json'), hostTake('{}'), hostTake(null)]"),
            "[true,false,false,false]");
  page.drain();
  EXPECT_EQ(page.run("[settled, seen]"), "[[false],[true]]");
}

TEST(BridgeScriptAroundATransport, LabelAndKeyStayDataWhateverTheyHold) {
  const std::string hostile =
      "\"); globalThis.pwned = 1; (\"\u2028\u2029</script><!-- \\\"'`${globalThis.pwned = 2}\n\xff";
  const std::string repaired = nlohmann::json(hostile).dump(-1, ' ', false,
                                                            nlohmann::json::error_handler_t::replace);
  PageContext page;
  page.run("var posted = [], receiveKeys = [], hostTake = null;");
  page.run(bridge_script(hostile, hostile, kRecorded));
  EXPECT_EQ(page.run("typeof globalThis.pwned"), "\"undefined\"");
  // Bytes that are not UTF-8 become U+FFFD; everything else arrives as it was.
  EXPECT_EQ(page.run("__MIMBLE__.label === " + repaired), "true");
  EXPECT_EQ(page.run("receiveKeys[0] === " + repaired), "true");
  EXPECT_EQ(script_string("a\u2028b").find("\u2028"), std::string::npos);
}

TEST(BridgeScriptAroundATransport, WithoutAHostThereIsNoBridge) {
  for (const BridgeTransport& none : {BridgeTransport{"undefined", kRecorded.receive},
                                      BridgeTransport{kRecorded.post, "null"}}) {
    PageContext page;
    page.run("var posted = [], receiveKeys = [], hostTake = null;");
    EXPECT_EQ(page.run(bridge_script("main", kKey, none)), "undefined");
    EXPECT_EQ(page.run("typeof window.__MIMBLE__"), "\"undefined\"");
  }
  // WebKit's transport without its message handlers: an ordinary browser.
  PageContext page;
  page.run("delete window.webkit;");
  EXPECT_EQ(page.run(bridge_script("main", kKey, kWebKit)), "undefined");
  EXPECT_EQ(page.run("typeof window.__MIMBLE__"), "\"undefined\"");
}

TEST(BridgeScript, DefinesTheBridgeWithItsLabelOnce) {
  PageContext page;
  page.run(bridge_script("dashboard", kKey, kWebKit));
  EXPECT_EQ(page.run("window.__MIMBLE__.label"), "\"dashboard\"");
  EXPECT_EQ(page.run("Object.keys(window.__MIMBLE__).sort()"),
            "[\"emit\",\"invoke\",\"label\",\"listen\"]");
  // A second injection (or a page) cannot replace it.
  page.run(bridge_script("main", kKey, kWebKit));
  page.run("try { window.__MIMBLE__ = null; } catch (e) {}");
  EXPECT_EQ(page.run("window.__MIMBLE__.label"), "\"dashboard\"");
}

TEST(BridgeScript, InvokeSendsTheWireMessageAndSettlesFromTheReply) {
  PageContext page;
  page.run(bridge_script("main", kKey, kWebKit));
  page.run("window.__MIMBLE__.invoke('set_locked', {locked: true}).then(v => settled.push(['ok', v]));"
           "window.__MIMBLE__.invoke('is_hidden').then(null, e => settled.push(['err', e]));");
  EXPECT_EQ(page.run("sent.map(s => JSON.parse(s.slice(KEY_LENGTH)))"),
            R"([{"t":"invoke","id":1,"cmd":"set_locked","args":{"locked":true}},)"
            R"({"t":"invoke","id":2,"cmd":"is_hidden","args":null}])");
  page.deliver({result_error_message(2, "is_hidden: nope")});
  page.deliver({result_ok_message(1, nullptr), result_ok_message(1, true)});  // a second reply is ignored
  page.drain();
  EXPECT_EQ(page.run("settled"), R"([["err","is_hidden: nope"],["ok",null]])");
}

TEST(BridgeScript, ListenDeliversUntilUnlistenAndEmitPosts) {
  PageContext page;
  page.run(bridge_script("main", kKey, kWebKit));
  page.run("var stop = window.__MIMBLE__.listen('pet-input', p => seen.push(p));"
           "window.__MIMBLE__.listen('pet-input', p => { throw new Error('bad handler'); });"
           "window.__MIMBLE__.listen('pet-input', p => seen.push('second'));");
  page.deliver({event_message("pet-input", R"({"type":"keyDown","code":"KeyA","label":"A"})")});
  page.run("stop(); stop();");
  page.deliver({event_message("pet-input", R"({"type":"keyUp","code":"KeyA"})"), event_message("pet-hidden", "true")});
  EXPECT_EQ(page.run("seen"), R"([{"type":"keyDown","code":"KeyA","label":"A"},"second","second"])");
  page.run("window.__MIMBLE__.emit('pet-demo', 'boop'); window.__MIMBLE__.emit('pet-demo');");
  EXPECT_EQ(page.run("sent.map(s => JSON.parse(s.slice(KEY_LENGTH)))"),
            R"([{"t":"emit","event":"pet-demo","payload":"boop"},{"t":"emit","event":"pet-demo","payload":null}])");
}

TEST(BridgeScript, AReplyIsDataAndNeverRunsAsScript) {
  PageContext page;
  page.run(bridge_script("main", kKey, kWebKit));
  page.run("window.__MIMBLE__.invoke('open_dashboard').then(null, e => settled.push(e));");
  const std::string hostile =
      "\"); globalThis.pwned = 1; (\"\u2028</script>\\u0022'); globalThis.pwned = 2; //";
  page.deliver({result_error_message(1, hostile)});
  EXPECT_EQ(page.run("typeof globalThis.pwned"), "\"undefined\"");
  EXPECT_EQ(page.run("settled[0] === " + nlohmann::json(hostile).dump()), "true");
}

TEST(BridgeScript, KeepsOneRequestForTheHostsMessagesWaitingAndTakesABatchInOrder) {
  PageContext page;
  page.run(bridge_script("main", kKey, kWebKit));
  EXPECT_EQ(page.run("pulls.length"), "1");
  page.run("window.__MIMBLE__.listen('pet-input', p => seen.push(p.n));");
  page.deliver({event_message("pet-input", R"({"n":1})"), event_message("pet-demo", "1"),
                event_message("pet-input", R"({"n":2})")});
  EXPECT_EQ(page.run("seen"), "[1,2]");
  EXPECT_EQ(page.run("pulls.length"), "1");  // asked again at once
  // An answer that is not a list of messages is dropped; the page asks again a second later.
  page.answer("not json");
  EXPECT_EQ(page.run("[pulls.length, timers.length, timers[0][1]]"), "[0,1,1000]");
  page.run("timers.shift()[0]()");
  EXPECT_EQ(page.run("pulls.length"), "1");
  page.deliver({event_message("pet-input", R"({"n":3})")});
  EXPECT_EQ(page.run("seen"), "[1,2,3]");
}

TEST(BridgeScript, ArgumentsThatCannotBeSentRejectInsteadOfThrowing) {
  PageContext page;
  page.run(bridge_script("main", kKey, kWebKit));
  page.run("var cyclic = {}; cyclic.self = cyclic;"
           "window.__MIMBLE__.invoke('set_hidden', cyclic).then(null, e => settled.push(typeof e));");
  page.drain();
  EXPECT_EQ(page.run("settled"), R"(["string"])");
  EXPECT_EQ(page.run("sent.length"), "0");
}

TEST(BridgeScript, EveryPostStartsWithTheSenderKeyThatNoPageFunctionShows) {
  PageContext page;
  page.run(bridge_script("main", kKey, kWebKit));
  page.run("window.__MIMBLE__.invoke('is_hidden'); window.__MIMBLE__.emit('pet-demo', 1);");
  EXPECT_EQ(page.run("sent.map(s => s.slice(0, KEY_LENGTH))"), R"(["a1b2c3d4e5f6","a1b2c3d4e5f6"])");
  EXPECT_EQ(page.run("pullKeys"), R"(["a1b2c3d4e5f6"])");
  EXPECT_EQ(page.run("[String(__MIMBLE__.invoke), String(__MIMBLE__.listen), String(__MIMBLE__.emit),"
                     " String(__MIMBLE__.listen('e', () => {}))].some(source => source.includes('a1b2'))"),
            "false");
}

// Page script that replaces built-ins after the bridge is injected sees no call, answer or
// event, and cannot answer a call itself.
TEST(BridgeScript, ReplacedBuiltInsNeitherSeeNorAnswerCalls) {
  PageContext page;
  page.run(bridge_script("main", kKey, kWebKit));
  page.run("var realApply = Reflect.apply, realThen = Promise.prototype.then, spied = [];"
           "var spy = (name) => function (...args) { spied.push(name); return args[0]; };"
           "Map.prototype.get = spy('Map.get'); Map.prototype.set = spy('Map.set');"
           "for (const name of ['t', 'id', 'ok', 'value', 'error', 'event', 'payload', 'resolve', '1'])"
           "  Object.defineProperty(Object.prototype, name, { get() { spied.push('get ' + name); }, configurable: true });"
           "Set.prototype.add = spy('Set.add'); Array.prototype[Symbol.iterator] = spy('iterator');"
           "Object.prototype.toJSON = function () { spied.push('toJSON'); return {forged: true}; };"
           "JSON.stringify = spy('stringify'); JSON.parse = spy('parse'); Reflect.apply = spy('apply');"
           "Function.prototype.call = spy('call'); Function.prototype.apply = spy('apply');"
           "Promise.prototype.then = spy('then'); String = spy('String'); 0;");
  page.run("realApply(realThen, __MIMBLE__.invoke('is_hidden', {__proto__: null, x: 1}), [(v) => { settled.push(v); }]);"
           "__MIMBLE__.listen('pet-input', (p) => { seen.push(p); }); 0;");
  page.deliver({result_ok_message(1, true), event_message("pet-input", R"({"type":"keyUp","code":"KeyA"})")});
  page.run("var names = ['t', 'id', 'ok', 'value', 'error', 'event', 'payload', 'resolve', '1', 'toJSON'];"
           "for (let i = 0; i < names.length; i++) delete Object.prototype[names[i]];");
  EXPECT_EQ(page.run("spied"), "[]");
  EXPECT_EQ(page.run("settled"), "[true]");
  EXPECT_EQ(page.run("seen"), R"([{"type":"keyUp","code":"KeyA"}])");
  EXPECT_EQ(page.run("sent.length"), "1");
  EXPECT_EQ(page.run("sent[0].slice(KEY_LENGTH)"),
            nlohmann::json(R"({"t":"invoke","id":1,"cmd":"is_hidden","args":{"x":1}})").dump());
}

}  // namespace
}  // namespace mimble
