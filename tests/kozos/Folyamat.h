#ifndef RAC_TESTS_FOLYAMAT_H
#define RAC_TESTS_FOLYAMAT_H

// A running process as Linux's /proc shows it, for the tests that wait for
// a program to be busy.

#include <chrono>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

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

// Waits, up to a minute, until process `pid` has used `cel` clock ticks of
// processor time: until it is busy computing. Returns the last count read,
// which is below `cel` only if the minute has passed or the process has gone.
inline long varProcesszorIdore(int pid, long cel)
{
    using ora = std::chrono::steady_clock;
    long most = processzorIdo(pid);
    for (const auto hatar = ora::now() + std::chrono::minutes(1); most >= 0 && most < cel && ora::now() < hatar;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        most = processzorIdo(pid);
    }
    return most;
}

}  // namespace teszt

#endif
