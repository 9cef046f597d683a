// A program on the terminal seam alone, for the tests at a terminal: each
// line read after the prompt "$ " is shown back in brackets; the status is
// 1 after a read error.

#include "Terminal.h"

#include <cstdio>
#include <string>

int main()
{
    Terminal terminal(stdin, stdout, "");
    std::string sor;
    while (terminal.Olvas("$ ", sor)) {
        std::printf("[%s]\n", sor.c_str());
        std::fflush(stdout);
    }
    return terminal.OlvasasiHiba() == 0 ? 0 : 1;
}
