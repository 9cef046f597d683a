#ifndef RAC_TESTS_BENNE_FUTTATO_H
#define RAC_TESTS_BENNE_FUTTATO_H

// racszamolo's driver run in this process, as main runs it, with its three
// streams temporary files: what it writes to each, and its status, as
// Futtato.h gives them for the built program.

#include "Futtato.h"
#include "IdeiglenesFajl.h"
#include "Szamolo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace teszt {

// szamolo with `argumentumok` (the program's name first) and `bemenet` on
// its input. `hivas` makes the call with szamolo's arguments, for a test
// that watches it; nothing else runs between the streams' making and their
// reading.
template <class Hivas>
Kimenetek benneFuttat(const std::vector<const char*>& argumentumok, std::string_view bemenet, Hivas hivas)
{
    std::FILE* const be = std::tmpfile();
    std::FILE* const ki = std::tmpfile();
    std::FILE* const hiba = std::tmpfile();
    if (be == nullptr || ki == nullptr || hiba == nullptr) {
        ADD_FAILURE() << "no temporary file";
        for (std::FILE* f : {be, ki, hiba}) {
            if (f != nullptr) {
                std::fclose(f);
            }
        }
        return {"", "", -1};
    }
    std::fwrite(bemenet.data(), 1, bemenet.size(), be);
    std::rewind(be);
    Kimenetek k{"", "", -1};
    k.kilepes = hivas(static_cast<int>(argumentumok.size()), argumentumok.data(), be, ki, hiba);
    k.ki = tartalom(ki);
    k.hiba = tartalom(hiba);
    for (std::FILE* f : {be, ki, hiba}) {
        std::fclose(f);
    }
    return k;
}

inline Kimenetek benneFuttat(const std::vector<const char*>& argumentumok, std::string_view bemenet)
{
    return benneFuttat(argumentumok, bemenet, szamolo);
}

}  // namespace teszt

#endif
