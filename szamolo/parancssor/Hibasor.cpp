#include "Hibasor.h"

#include <string>

void hibasorba(std::string& sorok, std::string_view s)
{
    sorok += "racszamolo: ";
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
