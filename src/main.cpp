#include "Rac.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

// Prints the sum and the difference of 1/3 and 3/6, reduced: (5/6) and (-1/6).
// Output that cannot be written is an error: a message and exit status 1.
int main()
{
    const Rac a(1, 3);
    const Rac b(3, 6);
    Rac c;
    c = a + b;
    c.Kiir();
    (a - b).Kiir();
    if (!std::cout.flush()) {
        const int hiba = errno;
        // One piece, so that the line is not split among other writers.
        std::cerr << std::string("rac: write error: ") + std::strerror(hiba) + "\n";
        return 1;
    }
    return 0;
}
