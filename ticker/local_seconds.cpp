/*
 * Turns date and time fields into seconds by arithmetic alone: months are carried into years
 * first, and the other fields simply add up, whatever their range.
 */
#include "ticker/local_seconds.h"

namespace zephyrin {
namespace {

// Division rounds toward zero, so -1 / 12 is 0; here it is -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a date whose month is 1..12 and whose day may be any count.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  // Years are counted from March, which puts the leap day last.
  year -= month <= 2;
  const int64_t era = FloorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

int64_t LocalSeconds(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
  const int64_t monthIndex = int64_t{month} - 1;
  // Month 0 has index -1, which carries -1 year and becomes month 12.
  const int64_t yearCarry = FloorDiv(monthIndex, 12);
  const int64_t days = DaysFromCivil(year + yearCarry, monthIndex - yearCarry * 12 + 1, day);
  return days * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

}  // namespace zephyrin
