#include "Rac.h"

// Prints the sum and the difference of 1/3 and 3/6, reduced: (5/6) and (-1/6).
int main()
{
    const Rac a(1, 3);
    const Rac b(3, 6);
    Rac c;
    c = a + b;
    c.Kiir();
    (a - b).Kiir();
    return 0;
}
