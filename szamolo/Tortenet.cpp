/*
 * Loads and saves a list of text lines in a file, each at most kTortenetHossz long and keeping the
 * newest lines; the reader also drops blank ones.
 */
#include "Tortenet.h"

#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

bool uresSor(const std::string& sor) noexcept
{
    return sor.find_first_not_of(std::string_view(" \t\r\v\f")) == std::string::npos;
}

std::vector<std::string> tortenetOlvas(const std::string& fajl)
{
    std::deque<std::string> utolsok;
    // A file that can't be opened makes the loop end at once, so the result is simply empty.
    std::ifstream f(fajl, std::ios::binary);
    std::string sor;
    while (std::getline(f, sor)) {
        if (!uresSor(sor)) {
            // Dropping the oldest line before adding keeps memory bounded, however long the file
            // is.
            if (utolsok.size() == kTortenetHossz) {
                utolsok.pop_front();
            }
            utolsok.push_back(std::move(sor));
        }
    }
    return {std::make_move_iterator(utolsok.begin()), std::make_move_iterator(utolsok.end())};
}

int tortenetIr(const std::string& fajl, const std::vector<std::string>& sorok)
{
    std::string szoveg;
    const std::size_t eleje = sorok.size() > kTortenetHossz ? sorok.size() - kTortenetHossz : 0;
    for (std::size_t i = eleje; i < sorok.size(); ++i) {
        szoveg += sorok[i];
        szoveg += '\n';
    }
    const int fd = ::open(fajl.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno;
    }
    int hiba = 0;
    const char* p = szoveg.data();
    std::size_t maradt = szoveg.size();
    // write may take only part of the text, so the loop goes on from the first unwritten byte.
    while (maradt > 0) {
        const ssize_t db = ::write(fd, p, maradt);
        if (db < 0) {
            if (errno == EINTR) {
                continue;
            }
            hiba = errno;
            break;
        }
        p += db;
        maradt -= static_cast<std::size_t>(db);
    }
    // A close failure counts too, but doesn't replace an earlier write error.
    if (::close(fd) != 0 && hiba == 0) {
        hiba = errno;
    }
    return hiba;
}
