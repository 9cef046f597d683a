#include "Megallas.h"

#include "SzamMemoria.h"

#include <new>

namespace megallas {

std::atomic<unsigned> okok{0};

void Megall()
{
    if ((okok.load(std::memory_order_relaxed) & Elfogyott) != 0) {
        throw std::bad_alloc();
    }
    // A budget passed on an earlier line is no more.
    if (Kivesz(KeretFelett) && szammemoria::KeretFelett()) {
        throw Megallitva{KeretFelett};
    }
    if (Kivesz(Megszakitas)) {
        throw Megallitva{Megszakitas};
    }
}

}  // namespace megallas
