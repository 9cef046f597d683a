/*
 * Builds each message line whole, then writes and flushes it.
 */
#include "Hibasor.h"

#include <string>

void hibasorKi(std::FILE* hibaKi, std::string_view s)
{
    std::string sor = "racszamolo: ";
    sor += s;
    sor += '\n';
    std::fwrite(sor.data(), 1, sor.size(), hibaKi);
    std::fflush(hibaKi);
}
