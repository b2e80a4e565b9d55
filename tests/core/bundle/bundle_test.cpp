#include "core/bundle/bundle.h"

#include <algorithm>
#include <regex>
#include <set>

#if MIMBLE_TEST_BROTLI
#include <brotli/encode.h>
#endif

#include <gtest/gtest.h>

#include "core/bundle/path.h"
#include "core/bundle/mime.h"

namespace mimble {
namespace {

const std::set<std::string, std::less<>> kKeys = {
    "index.html", "about.html", "docs/index.html", "assets/app.js", "guide",
};

std::optional<std::string> resolve(std::string_view request) {
  return resolve_bundle_path(request, [](std::string_view key) { return kKeys.contains(key); });
}

TEST(BundlePath, Resolution) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"/", "index.html"},
      {"", "index.html"},
      {"/index.html", "index.html"},
      {"/assets/app.js", "assets/app.js"},
      {"assets/app.js", "assets/app.js"},
      {"/assets/app.js/", "assets/app.js"},  // trailing "/" removed
      {"/about", "about.html"},              // + ".html"
      {"/about/", "about.html"},
      {"/docs", "docs/index.html"},          // + "/index.html"
      {"/docs/", "docs/index.html"},
      {"/docs/index", "docs/index.html"},
      {"/guide", "guide"},                   // the path itself first
      {"/missing.png", "index.html"},        // anything else: the entry page
      {"/ABOUT", "index.html"},              // keys are case-sensitive
      {"//assets/app.js", "index.html"},     // only one leading "/" is removed
      {"/../../etc/passwd", "index.html"},   // never a file-system path
      {"/assets/../about.html", "index.html"},  // no ".." folding either
      {"/assets/app.js?v=2", "assets/app.js"},  // query and fragment never name a file
      {"/about#top", "about.html"},
      {"/?view=dashboard", "index.html"},
      {"?", "index.html"},
  };
  for (const auto& [request, key] : cases) {
    EXPECT_EQ(resolve(request), std::optional<std::string>(key)) << "request \"" << request << "\"";
  }
}

TEST(BundlePath, CandidatesAreTriedInOrder) {
  std::vector<std::string> tried;
  const auto key = resolve_bundle_path("/x/", [&](std::string_view candidate) {
    tried.emplace_back(candidate);
    return candidate == "index.html";
  });
  EXPECT_EQ(key, "index.html");
  EXPECT_EQ(tried, (std::vector<std::string>{"x", "x.html", "x/index.html", "index.html"}));
}

TEST(BundlePath, NothingWhenEvenTheEntryPageIsMissing) {
  EXPECT_EQ(resolve_bundle_path("/a", [](std::string_view) { return false; }), std::nullopt);
}

TEST(Mime, ByExtension) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"index.html", "text/html"},
      {"assets/index-1a2B.js", "text/javascript"},
      {"assets/index.CSS", "text/css"},
      {"icons/cat.svg", "image/svg+xml"},
      {"icons/cat.png", "image/png"},
      {"fonts/a.woff2", "font/woff2"},
      {"data.json", "application/json"},
      {"guide", "application/octet-stream"},
      {"v1.2/guide", "application/octet-stream"},  // a dot in a folder is no extension
      {"archive.tar.gz", "application/octet-stream"},
  };
  for (const auto& [path, mime] : cases) EXPECT_EQ(mime_type_for(path), mime) << path;
}

using Files = std::vector<std::pair<std::string, std::string>>;

// A table like the generated one, each file stored as it is or compressed here.
class SmallTable {
public:
  SmallTable(Files files, BundleEncoding encoding) {
    std::ranges::sort(files);
    for (auto& [path, body] : files) {
      std::string data = encoding == BundleEncoding::Brotli ? compress(body) : body;
      files_.push_back({std::move(path), std::move(body), std::move(data)});
    }
    for (const auto& f : files_) {
      entries_.push_back({f.path, encoding, reinterpret_cast<const unsigned char*>(f.data.data()),
                          f.data.size(), f.body.size()});
    }
  }
  std::span<const BundleEntry> entries() const { return entries_; }
  std::vector<BundleEntry>& mutable_entries() { return entries_; }

private:
  static std::string compress(const std::string& body) {
#if MIMBLE_TEST_BROTLI
    std::string packed(BrotliEncoderMaxCompressedSize(body.size()) + 16, '\0');
    std::size_t size = packed.size();
    EXPECT_TRUE(BrotliEncoderCompress(
        5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, body.size(),
        reinterpret_cast<const std::uint8_t*>(body.data()), &size,
        reinterpret_cast<std::uint8_t*>(packed.data())));
    packed.resize(size);
    return packed;
#else
    return body;  // no encoder in this build: the decoder must refuse it anyway
#endif
  }

  struct File {
    std::string path, body, data;
  };
  std::vector<File> files_;
  std::vector<BundleEntry> entries_;
};

// The encodings this build decodes.
std::vector<BundleEncoding> decoded_encodings() {
#if MIMBLE_TEST_BROTLI
  return {BundleEncoding::Stored, BundleEncoding::Brotli};
#else
  return {BundleEncoding::Stored};
#endif
}

TEST(BundleLookup, DecodesTheResolvedEntryInEveryEncodingOfTheBuild) {
  const std::tuple<std::string_view, std::string_view, std::string_view, std::string_view>
      cases[] = {
          {"/", "index.html", "text/html", "<!doctype html><p>entry</p>"},
          {"/assets/app.js", "assets/app.js", "text/javascript", "console.log(1);"},
          {"/about", "about.html", "text/html", "<p>about</p>"},
          {"/empty.txt", "empty.txt", "text/plain", ""},
          {"/nope.js", "index.html", "text/html", "<!doctype html><p>entry</p>"},
      };
  for (const BundleEncoding encoding : decoded_encodings()) {
    SmallTable table(Files{{"index.html", "<!doctype html><p>entry</p>"},
                           {"assets/app.js", "console.log(1);"},
                           {"about.html", "<p>about</p>"},
                           {"empty.txt", ""}},
                     encoding);
    for (const auto& [request, path, mime, body] : cases) {
      const auto asset = lookup_asset(table.entries(), request);
      ASSERT_TRUE(asset) << request;
      EXPECT_EQ(asset->path, path);
      EXPECT_EQ(asset->mime, mime);
      EXPECT_EQ(asset->body, body);
    }
  }
}

TEST(BundleLookup, AStoredEntryOfAnotherSizeThanRecordedIsBroken) {
  SmallTable table(Files{{"index.html", "<p>entry</p>"}}, BundleEncoding::Stored);
  BundleEntry& entry = table.mutable_entries()[0];
  ++entry.size;
  const auto asset = lookup_asset(table.entries(), "/");
  ASSERT_FALSE(asset);
  EXPECT_NE(asset.error().find("index.html"), std::string::npos) << asset.error();
  entry.size -= 2;
  EXPECT_FALSE(lookup_asset(table.entries(), "/"));
  ++entry.size;
  EXPECT_EQ(lookup_asset(table.entries(), "/")->body, "<p>entry</p>");
}

#if MIMBLE_TEST_BROTLI
TEST(BundleLookup, ABrokenCompressedEntryIsAnError) {
  SmallTable table(Files{{"index.html", "<p>entry</p>"}}, BundleEncoding::Brotli);
  BundleEntry& entry = table.mutable_entries()[0];

  ++entry.size;  // recorded larger than it decodes
  EXPECT_FALSE(lookup_asset(table.entries(), "/"));
  entry.size -= 2;  // recorded smaller
  EXPECT_FALSE(lookup_asset(table.entries(), "/"));
  ++entry.size;
  ASSERT_TRUE(lookup_asset(table.entries(), "/"));

  const unsigned char garbage[] = {0xff, 0xff, 0xff, 0xff, 0x00, 0x13};
  entry.data = garbage;
  entry.data_size = sizeof garbage;
  EXPECT_FALSE(lookup_asset(table.entries(), "/"));

  entry.data_size = 0;
  EXPECT_FALSE(lookup_asset(table.entries(), "/"));
}
#else
TEST(BundleLookup, ACompressedEntryIsAnErrorInABuildWithoutBrotli) {
  SmallTable table(Files{{"index.html", "<p>entry</p>"}}, BundleEncoding::Brotli);
  const auto asset = lookup_asset(table.entries(), "/");
  ASSERT_FALSE(asset);
  EXPECT_NE(asset.error().find("no Brotli decoder"), std::string::npos) << asset.error();
}
#endif

TEST(BundleLookup, ATableWithoutTheEntryPageServesOnlyWhatItHolds) {
  SmallTable table(Files{{"app.js", "1"}}, BundleEncoding::Stored);
  EXPECT_EQ(lookup_asset(table.entries(), "/app.js")->body, "1");
  const auto entry_page = lookup_asset(table.entries(), "/");
  ASSERT_FALSE(entry_page);
  EXPECT_EQ(entry_page.error(), "the page bundle has no index.html");
}

TEST(EmbeddedBundle, IsSortedAndEveryEntryDecodes) {
  const auto table = bundle_entries();
  ASSERT_FALSE(table.empty());
  EXPECT_TRUE(std::ranges::is_sorted(table, std::ranges::less_equal{}, &BundleEntry::path) &&
              std::ranges::adjacent_find(table, {}, &BundleEntry::path) == table.end());
  for (const auto& entry : table) {
    EXPECT_FALSE(entry.path.starts_with('/')) << entry.path;
    const auto asset = lookup_asset(std::string("/") + std::string(entry.path));
    ASSERT_TRUE(asset) << entry.path;
    EXPECT_EQ(asset->path, entry.path);
    EXPECT_EQ(asset->body.size(), entry.size);
  }
}

TEST(EmbeddedBundle, EveryPathYieldsAPageAndTheEntryScriptIsServed) {
  for (const std::string_view request : {"/", "", "/index.html", "/no/such/file.png"}) {
    const auto asset = lookup_asset(request);
    ASSERT_TRUE(asset) << request;
    EXPECT_EQ(asset->path, "index.html") << request;
    EXPECT_EQ(asset->mime, "text/html");
  }
  const std::string html = lookup_asset("/")->body;
  EXPECT_NE(html.find("<html"), std::string::npos);

  // The script the entry page loads is in the table under the same path.
  std::smatch script;
  ASSERT_TRUE(std::regex_search(html, script, std::regex(R"re(src="(/[^"]+\.js)")re")));
  const auto js = lookup_asset(script[1].str());
  ASSERT_TRUE(js);
  EXPECT_EQ("/" + std::string(js->path), script[1].str());
  EXPECT_EQ(js->mime, "text/javascript");
  EXPECT_FALSE(js->body.empty());
}

}  // namespace
}  // namespace mimble
