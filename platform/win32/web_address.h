#pragma once
// What the shell adapter accepts as a web address.
#include <string_view>

namespace zephyrin {

// "http://" or "https://" (any case) followed by a host, and no control characters or blanks:
// the only kind of text the program hands to the shell to open, so a path or a program name
// never gets started by accident.
bool IsWebAddress(std::string_view url);

// "localhost", an IPv4 address 127.x.y.z, or the IPv6 loopback ::1 (with or without brackets).
bool IsLoopbackHost(std::string_view host);

}  // namespace zephyrin
