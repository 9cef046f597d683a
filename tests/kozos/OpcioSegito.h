#ifndef RAC_TESTS_OPCIO_SEGITO_H
#define RAC_TESTS_OPCIO_SEGITO_H

// The command line's options as the tests of Opciok read them: the
// arguments after the program's name, and their text for a failure's trace.

#include "Opciok.h"

#include <string>
#include <vector>

namespace teszt {

inline Opciok olvasva(const std::vector<const char*>& argumentumok)
{
    std::vector<const char*> argv{"racszamolo"};
    argv.insert(argv.end(), argumentumok.begin(), argumentumok.end());
    const int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);
    return opciok(argc, argv.data());
}

// The arguments, each in quotes: " '-e' '1'".
inline std::string nyom(const std::vector<const char*>& argumentumok)
{
    std::string s;
    for (const char* a : argumentumok) {
        s += std::string(" '") + a + "'";
    }
    return s;
}

}  // namespace teszt

#endif
