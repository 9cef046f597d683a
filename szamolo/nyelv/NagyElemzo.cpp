/*
 * Instantiates the evaluator's members for NagyRac, the unbounded mode's number type.
 */
#include "Elemzo.h"

#include "ElemzoTorzs.h"

template class ElemzoT<NagyRac>;
