#ifndef RACSZAMOLO_HIBASOR_H
#define RACSZAMOLO_HIBASOR_H

#include <cstdio>
#include <string>
#include <string_view>

// The one place that makes and writes the program's messages: the line
// "racszamolo: s\n", appended to `sorok` by hibasorba, and written on
// `hibaKi` by hibasorKi, or several such lines at once by hibasorokKi, in
// one piece and flushed, so that they keep their place beside what went to
// the output before them. Out of memory (std::bad_alloc), hibasorba appends
// nothing.
void hibasorba(std::string& sorok, std::string_view s);
void hibasorKi(std::FILE* hibaKi, std::string_view s);
void hibasorokKi(std::FILE* hibaKi, std::string_view sorok);

#endif
