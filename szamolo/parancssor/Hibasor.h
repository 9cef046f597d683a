#ifndef RACSZAMOLO_HIBASOR_H
#define RACSZAMOLO_HIBASOR_H

#include <cstdio>
#include <string_view>

// The one place that writes the program's messages: "racszamolo: s\n" on
// `hibaKi`, in one piece, and flushed, so that it keeps its place beside
// what went to the output before it.
void hibasorKi(std::FILE* hibaKi, std::string_view s);

#endif
