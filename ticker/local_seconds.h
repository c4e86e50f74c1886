#pragma once
// Calendar date-time to a count of seconds, carrying out-of-range fields over as mktime does.
#include <cstdint>

namespace zephyrin {

// Seconds since 1970-01-01 00:00 of the same clock (proleptic Gregorian calendar). Any field may lie
// outside its usual range, e.g. month 13 is January of the next year and 24:30 is 00:30 of the next
// day; every 32-bit input gives a well-defined result.
int64_t LocalSeconds(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second);

}  // namespace zephyrin
