/*
 * Runs szamolo on the standard streams and returns its result as exit status.
 */
#include "Szamolo.h"

#include <cstdio>

int main(int argc, char** argv)
{
    return szamolo(argc, argv, stdin, stdout, stderr);
}
