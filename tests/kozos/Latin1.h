#ifndef RAC_TESTS_LATIN1_H
#define RAC_TESTS_LATIN1_H

// The Latin-1 locale of the tests, which a system seldom has:
// de_DE.ISO-8859-1, made when the build is configured, in the folder
// RAC_LATIN1_HELYEK (for LOCPATH); that is empty where it could not be made,
// and the tests in Latin-1 are left out.
//
// Representation note: kLatin1 is the locale's name as setlocale and LANG
// take it, and kLatin1Helyek the folder that holds it, or "" for none.

constexpr const char* kLatin1 = "de_DE.ISO-8859-1";
constexpr const char* kLatin1Helyek = RAC_LATIN1_HELYEK;

constexpr bool vanLatin1()
{
    return kLatin1Helyek[0] != '\0';
}

#endif
