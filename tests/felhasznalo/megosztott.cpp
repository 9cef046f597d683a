#include "Rac.h"

#include <functional>
#include <sstream>
#include <string>

// A few results through rac::rac, from inside a shared library, which the
// static rac library can be linked into only when it is position-independent.
std::string felhasznaloSzoveg()
{
    const Rac a(1, 3);
    const Rac b(3, 6);
    std::ostringstream ki;
    ki << a + b << ' ' << a - b << ' ' << std::boolalpha << (Rac(1, 2) == Rac(-2, -4)) << ' '
       << (std::hash<Rac>{}(Rac(1, 2)) == std::hash<Rac>{}(Rac(-2, -4)));
    return ki.str();
}
