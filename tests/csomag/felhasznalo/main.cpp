// The header as <rac/Rac.h>; megosztott.cpp includes it as "Rac.h".
#include <rac/Rac.h>

#include <iostream>
#include <string>

static_assert(Rac(3) == 3, "Rac(3) is 3/1");

std::string felhasznaloSzoveg();

// Prints the results computed in the shared library and checks them: exit
// status 0 when they are as expected.
int main()
{
    const std::string szoveg = felhasznaloSzoveg();
    std::cout << szoveg << '\n';
    return szoveg == "(5/6) (-1/6) true true (-7/3) 25 (1/-3) division by zero" ? 0 : 1;
}
