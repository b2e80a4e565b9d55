#include "core/bundle.h"

#include <algorithm>
#include <regex>
#include <set>

#include <brotli/encode.h>

#include <gtest/gtest.h>

#include "core/bundle_path.h"
#include "core/mime.h"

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

// A table like the generated one, compressed here.
class SmallTable {
public:
  explicit SmallTable(Files files) {
    std::ranges::sort(files);
    for (auto& [path, body] : files) {
      std::string packed(BrotliEncoderMaxCompressedSize(body.size()) + 16, '\0');
      std::size_t size = packed.size();
      EXPECT_TRUE(BrotliEncoderCompress(
          5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, body.size(),
          reinterpret_cast<const std::uint8_t*>(body.data()), &size,
          reinterpret_cast<std::uint8_t*>(packed.data())));
      packed.resize(size);
      files_.push_back({std::move(path), std::move(body), std::move(packed)});
    }
    for (const auto& f : files_) {
      entries_.push_back({f.path, reinterpret_cast<const unsigned char*>(f.packed.data()),
                          f.packed.size(), f.body.size()});
    }
  }
  std::span<const BundleEntry> entries() const { return entries_; }
  std::vector<BundleEntry>& mutable_entries() { return entries_; }

private:
  struct File {
    std::string path, body, packed;
  };
  std::vector<File> files_;
  std::vector<BundleEntry> entries_;
};

TEST(BundleLookup, DecodesTheResolvedEntry) {
  SmallTable table(Files{{"index.html", "<!doctype html><p>entry</p>"},
                    {"assets/app.js", "console.log(1);"},
                    {"about.html", "<p>about</p>"},
                    {"empty.txt", ""}});
  const std::tuple<std::string_view, std::string_view, std::string_view, std::string_view>
      cases[] = {
          {"/", "index.html", "text/html", "<!doctype html><p>entry</p>"},
          {"/assets/app.js", "assets/app.js", "text/javascript", "console.log(1);"},
          {"/about", "about.html", "text/html", "<p>about</p>"},
          {"/empty.txt", "empty.txt", "text/plain", ""},
          {"/nope.js", "index.html", "text/html", "<!doctype html><p>entry</p>"},
      };
  for (const auto& [request, path, mime, body] : cases) {
    const auto asset = lookup_asset(table.entries(), request);
    ASSERT_TRUE(asset) << request;
    EXPECT_EQ(asset->path, path);
    EXPECT_EQ(asset->mime, mime);
    EXPECT_EQ(asset->body, body);
  }
}

TEST(BundleLookup, ABrokenEntryYieldsNothing) {
  SmallTable table(Files{{"index.html", "<p>entry</p>"}});
  BundleEntry& entry = table.mutable_entries()[0];

  ++entry.size;  // recorded larger than it decodes
  EXPECT_EQ(lookup_asset(table.entries(), "/"), std::nullopt);
  entry.size -= 2;  // recorded smaller
  EXPECT_EQ(lookup_asset(table.entries(), "/"), std::nullopt);
  ++entry.size;
  ASSERT_TRUE(lookup_asset(table.entries(), "/"));

  const unsigned char garbage[] = {0xff, 0xff, 0xff, 0xff, 0x00, 0x13};
  entry.compressed = garbage;
  entry.compressed_size = sizeof garbage;
  EXPECT_EQ(lookup_asset(table.entries(), "/"), std::nullopt);

  entry.compressed_size = 0;
  EXPECT_EQ(lookup_asset(table.entries(), "/"), std::nullopt);
}

TEST(BundleLookup, ATableWithoutTheEntryPageServesOnlyWhatItHolds) {
  SmallTable table(Files{{"app.js", "1"}});
  EXPECT_EQ(lookup_asset(table.entries(), "/app.js")->body, "1");
  EXPECT_EQ(lookup_asset(table.entries(), "/"), std::nullopt);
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
