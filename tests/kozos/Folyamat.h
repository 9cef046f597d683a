#ifndef RAC_TESTS_FOLYAMAT_H
#define RAC_TESTS_FOLYAMAT_H

// A running process as Linux's /proc shows it, for the tests that wait for
// a program to be busy.

#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace teszt {

// The processor time, user and system, that process `pid` has used, in
// clock ticks (sysconf(_SC_CLK_TCK) a second); -1 where /proc does not
// tell, as for a process that has gone.
inline long processzorIdo(int pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::size_t nevVege = s.rfind(')');  // the name, field 2, may hold anything
    if (nevVege == std::string::npos) {
        return -1;
    }
    std::istringstream mezok(s.substr(nevVege + 1));
    std::string mezo;
    for (int i = 3; i < 14 && mezok >> mezo; ++i) {  // the fields before utime, the 14th
    }
    long felhasznalo = -1;
    long rendszer = -1;
    mezok >> felhasznalo >> rendszer;
    return mezok ? felhasznalo + rendszer : -1;
}

}  // namespace teszt

#endif
