#ifndef RACSZAMOLO_HASZNALAT_H
#define RACSZAMOLO_HASZNALAT_H

#include <string_view>

// The texts of -h/--help and --version, each ending in a newline.
std::string_view hasznalat() noexcept;
// "racszamolo X.Y\n", the version of the build.
std::string_view verzio() noexcept;

#endif
