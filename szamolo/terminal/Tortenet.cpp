#include "Tortenet.h"

#include "Abece.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool uresSor(const std::string& sor) noexcept
{
    return std::all_of(sor.begin(), sor.end(), [](char c) { return terkoz(static_cast<unsigned char>(c)); });
}

std::vector<std::string> tortenetOlvas(const std::string& fajl)
{
    std::deque<std::string> utolsok;
    std::ifstream f(fajl, std::ios::binary);
    std::string sor;
    while (std::getline(f, sor)) {
        if (!uresSor(sor)) {
            if (utolsok.size() == kTortenetHossz) {
                utolsok.pop_front();
            }
            utolsok.push_back(std::move(sor));
        }
    }
    return {std::make_move_iterator(utolsok.begin()), std::make_move_iterator(utolsok.end())};
}

namespace {

// Writes all of `szoveg` to fd and closes it: 0, or the first errno.
int irEsZar(int fd, const std::string& szoveg)
{
    int hiba = 0;
    const char* p = szoveg.data();
    std::size_t maradt = szoveg.size();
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
    if (::close(fd) != 0 && hiba == 0) {
        hiba = errno;
    }
    return hiba;
}

}  // namespace

int tortenetIr(const std::string& fajl, const std::vector<std::string>& sorok)
{
    std::string szoveg;
    const std::size_t eleje = sorok.size() > kTortenetHossz ? sorok.size() - kTortenetHossz : 0;
    for (std::size_t i = eleje; i < sorok.size(); ++i) {
        szoveg += sorok[i];
        szoveg += '\n';
    }

    // Anything but a regular file (a device, a folder, a link) is written in
    // place, as it stands.
    struct stat regi {};
    const bool van = ::lstat(fajl.c_str(), &regi) == 0;
    if (van && !S_ISREG(regi.st_mode)) {
        const int fd = ::open(fajl.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        return fd < 0 ? errno : irEsZar(fd, szoveg);
    }

    // A file goes in whole or not at all: the lines are written beside it and
    // renamed over it, so a failed write leaves the old history as it was.
    const std::string uj = fajl + ".uj";
    const int fd = ::open(uj.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno;
    }
    int hiba = van && ::fchmod(fd, regi.st_mode & 07777) != 0 ? errno : 0;
    if (hiba != 0) {
        ::close(fd);
    } else {
        hiba = irEsZar(fd, szoveg);
    }
    if (hiba == 0 && ::rename(uj.c_str(), fajl.c_str()) != 0) {
        hiba = errno;
    }
    if (hiba != 0) {
        ::unlink(uj.c_str());
    }
    return hiba;
}
