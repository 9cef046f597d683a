#include "Rac.h"

#include <functional>
#include <iostream>
#include <sstream>
#include <string>

// Prints a few results through rac::rac and checks them: exit status 0 when
// they are as expected.
int main()
{
    const Rac a(1, 3);
    const Rac b(3, 6);
    std::ostringstream ki;
    ki << a + b << ' ' << a - b << ' ' << std::boolalpha << (Rac(1, 2) == Rac(-2, -4)) << ' '
       << (std::hash<Rac>{}(Rac(1, 2)) == std::hash<Rac>{}(Rac(-2, -4)));
    std::cout << ki.str() << '\n';
    return ki.str() == "(5/6) (-1/6) true true" ? 0 : 1;
}
