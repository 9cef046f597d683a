#ifndef RACSZAMOLO_PARBESZED_H
#define RACSZAMOLO_PARBESZED_H

#include "Elemzo.h"
#include "Kiiro.h"
#include "Modok.h"

#include <cstdio>

// The session at a terminal (built where there is a Terminal): each line read
// after the prompt is evaluated and answered as the same line from a file
// would be, with the same line numbers, then remembered. The history is kept
// in $HOME/.racszamolo_history (none without HOME), each line as it is
// entered; a problem with it is a warning ("racszamolo: history file
// '<path>': <reason>") and changes nothing else.
// Returns the exit status.
int parbeszed(std::FILE* be, std::FILE* ki, std::FILE* hibaKi, Kiiro& kiiro, Elemzo& elemzo, const Modok* modok);

#endif
