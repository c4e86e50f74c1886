/*
 * Turns the feed text into items, each made of five non-empty lines: start, end, seconds, tag and
 * text. A date line with neither space nor hyphen ends the parse with false and keeps the items
 * completed so far. One whose numbers cannot be read only leaves its date empty, and the record
 * goes on.
 */
#include "ticker/ticker_parse.h"

#include <utility>

#include "platform/utf8.h"
#include "ticker/decimal.h"

namespace zephyrin {
namespace {

// Reads a number and then, unless `separator` is NUL, that exact character.
bool ReadField(std::string_view line, size_t& pos, char separator, int32_t& value) {
  // Skips white space before the number but not after it: "3/ 5" passes, "3 /5" does not.
  const std::optional<int32_t> number = ReadDecimal(line, pos);
  if (!number) return false;
  value = *number;
  if (separator == '\0') return true;
  if (pos >= line.size() || line[pos] != separator) return false;
  ++pos;
  return true;
}

bool HasDateTimeSeparator(std::string_view line) {
  return line.find_first_of(" -") != std::string_view::npos;
}

}  // namespace

std::optional<TickerDateTime> ReadTickerDateTime(std::string_view line) {
  TickerDateTime result;
  size_t pos = 0;
  if (!ReadField(line, pos, '/', result.month) || !ReadField(line, pos, '/', result.day) ||
      !ReadField(line, pos, '\0', result.year)) {
    return std::nullopt;
  }
  // A hyphen is looked for only when the line has no space. In "3/5/2024 - 10:30" the search
  // starts at the first space and skips on to the 1.
  size_t timeStart = line.find(' ');
  if (timeStart == std::string_view::npos) timeStart = line.find('-');
  if (timeStart == std::string_view::npos) return std::nullopt;
  timeStart = line.find_first_not_of(" -", timeStart);
  if (timeStart == std::string_view::npos) return std::nullopt;
  pos = timeStart;
  if (!ReadField(line, pos, ':', result.hour) || !ReadField(line, pos, '\0', result.minute)) {
    return std::nullopt;
  }
  const std::string_view time = line.substr(timeStart);
  // 1PM becomes 13, while 12PM and hours already above 12 stay as they are. The match is
  // case-sensitive.
  if (time.find("PM") != std::string_view::npos) {
    if (result.hour >= 1 && result.hour <= 11) result.hour += 12;
  } else if (result.hour == 12 && time.find("AM") != std::string_view::npos) {
    result.hour = 0;
  }
  return result;
}

bool ParseTickerText(std::string_view text, std::vector<TickerItem>& items) {
  items.clear();
  text = WithoutUtf8ByteOrderMark(text.substr(0, text.find('\0')));
  TickerItem item;
  int recordLine = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t end = text.find_first_of("\r\n", pos);
    const std::string_view line = text.substr(pos, end == std::string_view::npos ? end : end - pos);
    // Steps over one character only; the empty line this finds inside a CR LF pair is skipped
    // below, as blank lines are.
    pos = end == std::string_view::npos ? text.size() : end + 1;
    if (line.empty()) continue;
    switch (++recordLine) {
      case 1:
      case 2:
        if (!HasDateTimeSeparator(line)) return false;
        (recordLine == 1 ? item.ValidFrom : item.ValidUntil) = ReadTickerDateTime(line);
        break;
      case 3:
        item.ShowSeconds = LeadingInteger(line);
        break;
      case 4:
        item.Tag = line;
        break;
      default:
        item.Text = line;
        items.push_back(std::move(item));
        // A moved-from item may still hold its old dates and seconds, so the next record starts
        // from a fresh one.
        item = TickerItem{};
        recordLine = 0;
        break;
    }
  }
  // A record cut off by the end of the text is dropped, and the result is still true.
  return true;
}

}  // namespace zephyrin
