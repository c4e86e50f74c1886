// One key written into any settings file: reading it back gives what a read of the same write into an
// empty file gives, writing it again changes nothing, the file keeps its encoding (or a code-page file
// becomes UTF-16), and every other key reads as before.
// Input: separator, section, key, value, each ended by the separator, then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/fuzz_input.h"
#include "settings/profile_document.h"
#include "settings/profile_text.h"
#include "settings/windows_1252.h"

namespace zephyrin {
namespace {

// Section and key names to look up: every heading and every text before an "=" in the file's first lines,
// untrimmed (the reader trims them). Loose on purpose: a name that is no key reads as missing before and
// after.
std::vector<std::pair<std::string, std::string>> ProbeNames(const ProfileText& text) {
  constexpr size_t kMaxLines = 64;
  std::vector<std::pair<std::string, std::string>> names;
  std::string section;
  for (size_t i = 0; i < text.lines.size() && i < kMaxLines; ++i) {
    const std::string_view line = text.lines[i].text;
    const size_t first = line.find_first_not_of(" \t\v");
    if (first != std::string_view::npos && line[first] == '[') {
      section = line.substr(first + 1, line.find(']', first) - first - 1);
    } else if (const size_t equals = line.find('='); equals != std::string_view::npos) {
      names.emplace_back(section, line.substr(0, equals));
    }
  }
  return names;
}

// Names like the program's own ("AUTO-PLAY", "PlayTime:") and values that any reader takes as written.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                 "0123456789:-_") == std::string_view::npos;
}
bool IsPlainValue(std::string_view value) {
  if (value.size() > kProfileStringMax) return false;
  for (const char c : value) {
    if (c < ' ' || c > '~') return false;
  }
  const auto edge = [](char c) { return c == ' ' || c == '"' || c == '\''; };
  return value.empty() || (!edge(value.front()) && !edge(value.back()));
}

std::string_view ByteOrderMark(ProfileEncoding encoding) {
  switch (encoding) {
    case ProfileEncoding::kUtf16Le: return "\xFF\xFE";
    case ProfileEncoding::kUtf8Bom: return "\xEF\xBB\xBF";
    case ProfileEncoding::kCodePage:
    case ProfileEncoding::kUtf8: break;
  }
  return {};
}

}  // namespace
}  // namespace zephyrin

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zephyrin;
  FuzzFields fields(data, size);
  const ExactCopy section(fields.Text());
  const ExactCopy key(fields.Text());
  const ExactCopy value(fields.Text());
  const ExactCopy before(fields.Rest());
  const std::string_view s = section.View();
  const std::string_view k = key.View();
  const std::string_view v = value.View();

  const std::string after = SetProfileValue(before.View(), s, k, v, Windows1252());
  const ProfileText beforeText = ScanProfileText(before.View(), Windows1252());
  // A code-page file that cannot carry the text becomes UTF-16; every other file keeps its encoding
  // (a UTF-8 file without a mark may come out as plain ASCII, which is the same bytes in the code page).
  const ProfileEncoding afterEncoding = ScanProfileText(after, Windows1252()).encoding;
  FUZZ_CHECK(afterEncoding == beforeText.encoding ||
             (beforeText.encoding == ProfileEncoding::kCodePage && afterEncoding == ProfileEncoding::kUtf16Le) ||
             (beforeText.encoding == ProfileEncoding::kUtf8 && afterEncoding == ProfileEncoding::kCodePage));

  // Names that do not survive a write even into an empty file (a "]" in the section, an "=" in the key,
  // text the file's encoding cannot hold) are the caller's mistake: such a write only must not crash.
  const std::string fresh = SetProfileValue(ByteOrderMark(beforeText.encoding), s, k, v, Windows1252());
  const std::optional<std::string> expected = FindProfileValue(fresh, s, k, Windows1252());
  const bool plain = IsPlainName(s) && IsPlainName(k) && IsPlainValue(v);
  FUZZ_CHECK(!plain || expected == v);
  if (!expected) return 0;
  FUZZ_CHECK(FindProfileValue(after, s, k, Windows1252()) == expected);
  FUZZ_CHECK(SetProfileValue(after, s, k, v, Windows1252()) == after);

  for (const auto& [probeSection, probeKey] : ProbeNames(beforeText)) {
    if (FindProfileValue(fresh, probeSection, probeKey, Windows1252())) continue;  // names the written key
    FUZZ_CHECK(FindProfileValue(before.View(), probeSection, probeKey, Windows1252()) ==
               FindProfileValue(after, probeSection, probeKey, Windows1252()));
  }
  return 0;
}
