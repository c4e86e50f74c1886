#pragma once
// Fields of the reference game's log lines (flat JSON objects of texts, numbers and flags).
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace zephyrin::testing {

// The text after "key":"; empty when the line has none.
inline std::string TextField(const std::string& line, std::string_view key) {
  const std::string tag = "\"" + std::string(key) + "\":\"";
  const size_t at = line.find(tag);
  if (at == std::string::npos) return {};
  const size_t from = at + tag.size();
  return line.substr(from, line.find('"', from) - from);
}

// The number after "key":; -1 when the line has none.
inline int64_t NumberField(const std::string& line, std::string_view key) {
  constexpr int64_t kAbsent = -1;
  const std::string tag = "\"" + std::string(key) + "\":";
  const size_t at = line.find(tag);
  if (at == std::string::npos) return kAbsent;
  int64_t value = kAbsent;
  std::from_chars(line.data() + at + tag.size(), line.data() + line.size(), value);
  return value;
}

inline bool FlagField(const std::string& line, std::string_view key) {
  return line.find("\"" + std::string(key) + "\":true") != std::string::npos;
}

}  // namespace zephyrin::testing
