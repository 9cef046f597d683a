#ifndef RACSZAMOLO_NEVEK_H
#define RACSZAMOLO_NEVEK_H

#include "Rac.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

// Nevek: the values that names hold, for as long as the input lasts.
//
// Representation note:
//   One entry per distinct name assigned, so memory grows with those alone.
//   `ans`, the value of the last line that printed one, has its own slot,
//   because every such line sets it. quit and exit never hold a value: Keres
//   finds nothing for them, and the parser never assigns them.
class Nevek {
public:
    // The name's value, or nullptr when it has none.
    const Rac* Keres(std::string_view nev) const;

    void Beallit(std::string_view nev, Rac ertek);

    // A line printed `ertek`: it is ans from now on.
    void Utolso(Rac ertek) noexcept
    {
        ans = ertek;
        vanAns = true;
    }

    static bool Foglalt(std::string_view nev) noexcept { return nev == "quit" || nev == "exit"; }

private:
    std::map<std::string, Rac, std::less<>> ertekek;
    Rac ans;
    bool vanAns = false;
};

#endif
