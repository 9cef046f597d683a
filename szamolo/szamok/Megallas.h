#ifndef RACSZAMOLO_MEGALLAS_H
#define RACSZAMOLO_MEGALLAS_H

#include <atomic>

// Megallas: why a computation must stop before its end, asked for from
// anywhere and seen where the computation looks: between the evaluator's
// operations and inside NagyRac's long loops.
//
// Representation note:
//   `okok` holds the reasons asked for and not yet delivered, one bit each
//   (Ok). A signal handler sets Megszakitas (Ctrl-C at the terminal), the
//   numbers' memory (SzamMemoria.h) KeretFelett (a line's numbers past
//   their budget) and Elfogyott (memory ran out, and the reserve that let
//   the computation go on to this point is spent). Every change is one
//   lock-free atomic operation, so a handler may make it at any moment; a
//   look (Ellenoriz) is one load. Megall delivers the reasons as
//   exceptions: Elfogyott as std::bad_alloc, and it stays, so every later
//   look throws it too; the other two as Megallitva, taken back once
//   thrown, KeretFelett only while the budget is still passed (a line's
//   start moves it).
namespace megallas {

enum Ok : unsigned {
    Megszakitas = 1,  // Ctrl-C: the line is interrupted
    KeretFelett = 2,  // the line's numbers hold more than their budget
    Elfogyott = 4     // memory ran out
};

// What Megall throws for Megszakitas and KeretFelett.
struct Megallitva {
    Ok ok;
};

extern std::atomic<unsigned> okok;
static_assert(std::atomic<unsigned>::is_always_lock_free, "a signal handler sets it");

// Asks for a stop; safe in a signal handler.
inline void Jelez(Ok ok) noexcept
{
    okok.fetch_or(ok, std::memory_order_relaxed);
}

// True, and taken back, when `ok` was asked for.
inline bool Kivesz(Ok ok) noexcept
{
    return (okok.fetch_and(~unsigned{ok}, std::memory_order_relaxed) & ok) != 0;
}

// True when a stop is asked for.
inline bool Kerve() noexcept
{
    return okok.load(std::memory_order_relaxed) != 0;
}

// Throws for the reason asked for first in the order Elfogyott, KeretFelett,
// Megszakitas; returns when none is.
void Megall();

// Megall where a stop is asked for.
inline void Ellenoriz()
{
    if (Kerve()) {
        Megall();
    }
}

}  // namespace megallas

#endif
