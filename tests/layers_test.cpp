// The host's layers, read from the sources' #include lines: the core includes no platform
// header (so every rule of the host builds and is tested on any machine), its folders include
// only the folders before them (base, bundle, input, bridge, app), and the two platform folders
// never include each other. The rules are checked on the source text, so a new file is held to
// them the day it is added.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = MIMBLE_SOURCE_DIR;  // src/

struct Include {
  std::string header;  // as written between the quotes or the angle brackets
  bool quoted;         // "..." (the project's own) rather than <...>
  int line;
};

// Every #include of a source text, in order; a commented-out one is none.
std::vector<Include> includes_of(std::string_view text) {
  std::vector<Include> found;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::string_view rest = line;
    const auto skip_space = [&rest] {
      while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    };
    skip_space();
    if (!rest.starts_with('#')) continue;
    rest.remove_prefix(1);
    skip_space();
    if (!rest.starts_with("include")) continue;
    rest.remove_prefix(7);
    skip_space();
    if (rest.empty() || (rest.front() != '"' && rest.front() != '<')) continue;
    const char close = rest.front() == '"' ? '"' : '>';
    const auto end = rest.find(close, 1);
    if (end == std::string_view::npos) continue;
    found.push_back({std::string(rest.substr(1, end - 1)), close == '"', number});
  }
  return found;
}

struct SourceFile {
  std::string path;  // from src/, with forward slashes
  std::vector<Include> includes;
};

std::vector<SourceFile> sources_under(std::string_view folder) {
  std::vector<SourceFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(kSources / folder)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    files.push_back({fs::relative(entry.path(), kSources).generic_string(), includes_of(text.str())});
  }
  std::ranges::sort(files, {}, &SourceFile::path);
  return files;
}

// The core builds on any machine: the standard library (whose headers have no extension), the
// two portable libraries it names, and its own headers.
bool core_may_include(const Include& include) {
  if (include.quoted) return include.header.starts_with("core/");
  const std::string& header = include.header;
  if (header.find_first_of("./") == std::string::npos) return true;
  return header.starts_with("nlohmann/") || header.starts_with("brotli/");
}

constexpr std::array<std::string_view, 5> kCoreFolders = {"base", "bundle", "input", "bridge", "app"};

// The folder of core/ a path is in ("core/input/hook.h" -> 2), if any.
std::optional<std::size_t> core_folder(std::string_view path) {
  if (!path.starts_with("core/")) return std::nullopt;
  path.remove_prefix(5);
  const std::string_view folder = path.substr(0, path.find('/'));
  const auto it = std::ranges::find(kCoreFolders, folder);
  if (it == kCoreFolders.end()) return std::nullopt;
  return static_cast<std::size_t>(it - kCoreFolders.begin());
}

// What `file` includes that it must not.
std::vector<std::string> crossings(const SourceFile& file, const std::vector<std::string_view>& forbidden) {
  std::vector<std::string> found;
  for (const Include& include : file.includes) {
    for (const std::string_view prefix : forbidden) {
      if (include.header.starts_with(prefix)) {
        found.push_back(file.path + ":" + std::to_string(include.line) + " includes " + include.header);
      }
    }
  }
  return found;
}

std::string listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

TEST(Layers, IncludesAreReadFromTheSourceText) {
  const auto found = includes_of(
      "#pragma once\n"
      "#include \"core/base/result.h\"\n"
      "  #  include <windows.h>\n"
      "// #include \"platform/linux/handle.h\"\n"
      "#define TEXT \"#include <gtk/gtk.h>\"\n"
      "#include_next <stdio.h>\n"
      "#include <vector>  // a comment after it\n");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].header, "core/base/result.h");
  EXPECT_TRUE(found[0].quoted);
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(found[1].header, "windows.h");
  EXPECT_FALSE(found[1].quoted);
  EXPECT_EQ(found[2].header, "vector");
  EXPECT_EQ(found[2].line, 7);
}

TEST(Layers, TheCoreRuleTellsPortableHeadersFromPlatformOnes) {
  const struct {
    Include include;
    bool allowed;
  } cases[] = {
      {{"string_view", false, 1}, true},      {{"nlohmann/json.hpp", false, 1}, true},
      {{"brotli/decode.h", false, 1}, true},  {{"core/app/window.h", true, 1}, true},
      {{"windows.h", false, 1}, false},       {{"gtk/gtk.h", false, 1}, false},
      {{"X11/Xlib.h", false, 1}, false},      {{"unistd.h", false, 1}, false},
      {{"glib.h", false, 1}, false},          {{"platform/linux/handle.h", true, 1}, false},
      {{"platform/windows/text.h", true, 1}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(core_may_include(c.include), c.allowed) << c.include.header;
  EXPECT_EQ(core_folder("core/input/hook.h"), 2u);
  EXPECT_EQ(core_folder("platform/linux/handle.h"), std::nullopt);
}

TEST(Layers, TheCoreIncludesNoPlatformHeader) {
  const auto files = sources_under("core");
  ASSERT_GT(files.size(), 40u) << "the core's sources are where this test looks";
  std::vector<std::string> found;
  for (const SourceFile& file : files) {
    for (const Include& include : file.includes) {
      if (!core_may_include(include)) {
        found.push_back(file.path + ":" + std::to_string(include.line) + " includes " + include.header);
      }
    }
  }
  EXPECT_TRUE(found.empty()) << "headers the core may not include:" << listed(found);
}

TEST(Layers, EachCoreFolderIncludesOnlyTheFoldersBeforeIt) {
  std::vector<std::string> found;
  for (const SourceFile& file : sources_under("core")) {
    const auto own = core_folder(file.path);
    ASSERT_TRUE(own) << file.path << " is in no folder of the core's order";
    for (const Include& include : file.includes) {
      const auto other = include.quoted ? core_folder(include.header) : std::nullopt;
      if (other && *other > *own) {
        found.push_back(file.path + ":" + std::to_string(include.line) + " includes " + include.header);
      }
    }
  }
  EXPECT_TRUE(found.empty()) << "includes against the order base, bundle, input, bridge, app:" << listed(found);
}

TEST(Layers, ThePlatformFoldersNeverIncludeEachOther) {
  const struct {
    std::string_view folder, other;
  } platforms[] = {{"platform/linux", "platform/windows/"}, {"platform/windows", "platform/linux/"}};
  for (const auto& platform : platforms) {
    const auto files = sources_under(platform.folder);
    ASSERT_GT(files.size(), 20u) << platform.folder;
    std::vector<std::string> found;
    for (const SourceFile& file : files) {
      const auto crossed = crossings(file, {platform.other});
      found.insert(found.end(), crossed.begin(), crossed.end());
    }
    EXPECT_TRUE(found.empty()) << platform.folder << " includes the other platform:" << listed(found);
  }
}

}  // namespace
