#ifndef RACSZAMOLO_PARBESZED_H
#define RACSZAMOLO_PARBESZED_H

#include "Elemzo.h"
#include "Kiiro.h"
#include "Modok.h"

#include <cstdio>

// The session at a terminal (built where there is a Terminal): each line read
// after the prompt is remembered, then evaluated and answered as the same
// line from a file would be, with the same line numbers. The history is kept
// in $HOME/.racszamolo_history (none without HOME), each line as it is
// entered; a problem with it is a warning ("racszamolo: history file
// '<path>': <reason>") and changes nothing else. A line over 64 KiB is not
// kept, and the first one of the session is noted ("racszamolo: lines over
// 64 KiB are not kept in the history").
// The first message of the session that names the 32-bit limit is followed
// by "racszamolo: note: -u computes without the 32-bit limit".
// Ctrl-C while a line is computed or answered stops it where the
// computation next looks ("racszamolo: line N: interrupted", on a line of
// its own), throws away what was typed meanwhile, and the prompt comes back.
// Returns the exit status.
template <class Sz>
int parbeszed(std::FILE* be, std::FILE* ki, std::FILE* hibaKi, Kiiro& kiiro, ElemzoT<Sz>& elemzo,
              const ModokT<Sz>* modok);

extern template int parbeszed(std::FILE*, std::FILE*, std::FILE*, Kiiro&, ElemzoT<Rac>&, const ModokT<Rac>*);
extern template int parbeszed(std::FILE*, std::FILE*, std::FILE*, Kiiro&, ElemzoT<NagyRac>&,
                              const ModokT<NagyRac>*);

#endif
