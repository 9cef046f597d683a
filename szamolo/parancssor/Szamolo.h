#ifndef RACSZAMOLO_SZAMOLO_H
#define RACSZAMOLO_SZAMOLO_H

#include <cstdio>

// The racszamolo program, apart from main.
//
// With no expression in the arguments it reads `be` to its end, one
// expression a line (lines numbered from 1, the last may lack its newline),
// in blocks of at most 64 KiB as they arrive, so neither a long line nor many
// lines make it store more, and a line typed at a terminal is answered at
// once. When `be` and `ki` are both terminals, the lines are read through
// Terminal instead: after the prompt "> ", with line editing and a history
// in $HOME/.racszamolo_history where the build has them (Terminal.h), and
// answered as the same lines from a file would be. A line holding only quit or
// exit ends the input there. Otherwise the arguments, joined by single
// spaces, are one expression.
// Options come first, as Opciok describes: -h/--help prints the usage and
// --version the version to `ki`; an unknown one gives "racszamolo: unknown
// option '...'" and a hint on `hibaKi`.
//
// Each result goes to `ki` as "(n/d)\n", buffered and written once per block
// read; each failed expression gives one line "racszamolo: ..." on
// `hibaKi`, buffered as well. Pending results are written out before a
// message that follows them, and pending messages before results that
// follow them, so the two keep their order when both streams reach the same
// file. With -d a result
// is "(n/d) = E\n", E its decimal value; with -n "(n/d)" gives way to the
// normal form (Normal.h), so "n/d\n" or "n/d = E\n"; with -s the line's steps come
// before its result or message, unless its problem has a column, and with -e
// (which implies -n) its explained lines (Magyarazo.h) likewise. With -u the
// numbers are NagyRac's, without the 32-bit limit; at a terminal, the first
// message that names that limit is followed by a note on -u.
//
// Returns the exit status: 0 when every expression was evaluated, 1 when one
// failed or `ki` could not be written (reported as "racszamolo: write error:
// <reason>", after which nothing more is done) or `be` could not be read,
// 2 for an unknown option, an option without a good value, or -e with -s
// ("racszamolo: --explain and --steps cannot be combined" and the hint).
int szamolo(int argc, const char* const* argv, std::FILE* be, std::FILE* ki, std::FILE* hibaKi);

#endif
