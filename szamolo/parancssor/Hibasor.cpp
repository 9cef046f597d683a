/*
 * Builds prefixed message lines in memory; hibasorKi makes one and passes it to hibasorokKi to
 * write.
 */
#include "Hibasor.h"

#include <string>

void hibasorba(std::string& sorok, std::string_view s)
{
    constexpr std::string_view elotag = "racszamolo: ";
    // The 1 is for the newline; the three appends then need no allocation.
    sorok.reserve(sorok.size() + elotag.size() + s.size() + 1);  // room first: no part of a line on std::bad_alloc
    sorok += elotag;
    sorok += s;
    sorok += '\n';
}

void hibasorKi(std::FILE* hibaKi, std::string_view s)
{
    std::string sor;
    hibasorba(sor, s);
    hibasorokKi(hibaKi, sor);
}

void hibasorokKi(std::FILE* hibaKi, std::string_view sorok)
{
    std::fwrite(sorok.data(), 1, sorok.size(), hibaKi);
    std::fflush(hibaKi);
}
