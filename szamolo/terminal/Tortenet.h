#ifndef RACSZAMOLO_TORTENET_H
#define RACSZAMOLO_TORTENET_H

#include <cstddef>
#include <string>
#include <vector>

// The history file of the lines entered at a terminal.
//
// Representation note:
//   One entry a line, oldest first, each ended by '\n'. A history holds at
//   most kTortenetHossz entries and never a blank one (only space, tab, CR,
//   VT or FF), so a file is read into that shape whatever it holds.

constexpr std::size_t kTortenetHossz = 1000;

// True for a line with nothing but space, tab, CR, VT or FF.
bool uresSor(const std::string& sor) noexcept;

// The last kTortenetHossz lines of the file that are not blank, oldest
// first. A missing or unreadable file gives none.
std::vector<std::string> tortenetOlvas(const std::string& fajl);

// Writes the last kTortenetHossz of `sorok` to the file, one a line, in
// place of what it held: into "<file>.uj" first, then renamed over it, so a
// write that fails leaves the old file whole. A new file is readable and
// writable by its owner only, from the start; an existing one keeps its mode.
// 0, or the errno of the failure.
int tortenetIr(const std::string& fajl, const std::vector<std::string>& sorok);

#endif
