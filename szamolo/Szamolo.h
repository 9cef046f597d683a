#ifndef RACSZAMOLO_SZAMOLO_H
#define RACSZAMOLO_SZAMOLO_H

#include <cstdio>

// The racszamolo program, apart from main.
//
// With no expression in the arguments it reads `be` to its end, one
// expression a line (lines numbered from 1, the last may lack its newline),
// in blocks of at most 64 KiB as they arrive, so neither a long line nor many
// lines make it store more, and a line typed at a terminal is answered at
// once; a line holding only quit or exit ends the input there. Otherwise the
// arguments, joined by single spaces, are one expression.
// Only argv[1] can be an option: -h/--help prints the usage to `ki`; "--" ends
// the options; any other "-" or "--" followed by a letter is unknown.
//
// Each result goes to `ki` as "(n/d)\n", buffered and written once per block
// read; each failed expression gives one line "racszamolo: ..." on
// `hibaKi`. Pending results are written out before every message, so the two
// keep their order when both streams reach the same file.
//
// Returns the exit status: 0 when every expression was evaluated, 1 when one
// failed or `ki` could not be written (reported as "racszamolo: write error:
// <reason>", after which nothing more is done) or `be` could not be read,
// 2 for an unknown option.
int szamolo(int argc, const char* const* argv, std::FILE* be, std::FILE* ki, std::FILE* hibaKi);

#endif
