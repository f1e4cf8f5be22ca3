// SHA-256 (FIPS 180-4), standard library only: the fixed-text tests compare the program's texts
// with digests recorded once, so that any changed byte shows.
#pragma once

#include <string>
#include <string_view>

namespace kartini::testing {

// The digest of the bytes of `data`, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view data);

}  // namespace kartini::testing
