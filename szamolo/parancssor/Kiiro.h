#ifndef RACSZAMOLO_KIIRO_H
#define RACSZAMOLO_KIIRO_H

#include "Normal.h"
#include "Rac.h"
#include "Szelesseg.h"
#include "Tizedes.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

// Kiiro: the calculator's output, collected in a buffer and written to the
// output stream a block at a time.
//
// Representation note:
//   `puffer`, kPufferHossz bytes on the heap made with the Kiiro (once per
//   run), holds `hely` bytes not yet written. A failed write is reported
//   once on `hibaKi` ("racszamolo: write error: <reason>"); from then on `jo`
//   is false and nothing more is written. `uzenetek` holds the message lines
//   not yet written: all of them came after what the output stream has
//   taken and before what `puffer` holds. So they go to `hibaKi` before the
//   buffer is written out (and at the latest at Lezar), after the output
//   stream has been flushed, and a message that follows output in the buffer
//   first sends both: the two keep their order when both reach the same file,
//   and a run of failing lines costs one write, not one a line.
class Kiiro {
public:
    // std::bad_alloc where there is no memory for the buffer.
    Kiiro(std::FILE* k, std::FILE* h) : ki(k), hibaKi(h), puffer(new char[kPufferHossz]) {}

    // False once a write has failed; the failure has been reported.
    bool Jo() const noexcept { return jo; }

    // "(n/d)\n".
    void Ertek(const Rac& r)
    {
        if (hely + kSorHossz > kPufferHossz && !Kiurit()) {
            return;
        }
        char* p = r.Szovegbe(puffer.get() + hely);
        *p++ = '\n';
        hely = static_cast<std::size_t>(p - puffer.get());
    }

    // The same for a NagyRac, of any length.
    void Ertek(const NagyRac& r);

    // How Formazott writes a value: "(n/d)", the normal form "n/d" or the
    // mixed number "w r/d" (Normal.h).
    enum Alak : unsigned char { Zarojeles, Normal, Vegyes };

    // The value in the form `alak` and a newline; with `tizedes`, " = E"
    // before the newline, E the value in decimal with at most `jegyek`
    // digits after the point (Tizedes.h).
    void Formazott(const Rac& r, Alak alak, bool tizedes, int jegyek = kJegyek);
    void Formazott(const NagyRac& r, Alak alak, bool tizedes, int jegyek = kJegyek);

    // Text in the buffer, or written out at once where it does not fit.
    void Sorok(std::string_view s)
    {
        if (hely + s.size() <= kPufferHossz) {
            std::memcpy(puffer.get() + hely, s.data(), s.size());
            hely += s.size();
        } else {
            Szoveg(s);
        }
    }

    // Text written out at once, after the buffer.
    void Szoveg(std::string_view s);

    // One message line on the error stream, after everything written so far.
    void Uzenet(std::string_view s);

    // Writes out the messages and the buffer, and flushes the stream; false
    // on failure.
    bool Lezar();

private:
    static constexpr std::size_t kPufferHossz = std::size_t{1} << 16;
    // A result's line, "(n/d)\n", at most; with its decimal value, "(n/d) = E\n".
    static constexpr std::size_t kSorHossz = Rac::kSzovegHossz + hossz("\n");
    // With the decimal value of the default length.
    static constexpr std::size_t kTizedesSorHossz = Rac::kSzovegHossz + hossz(" = ") + kTizedesHossz + hossz("\n");
    // The normal form and the mixed number are no longer than "(n/d)".
    static_assert(kNormalHossz <= Rac::kSzovegHossz, "the normal form fits where (n/d) does");
    static_assert(kVegyesHossz <= Rac::kSzovegHossz, "the mixed number fits where (n/d) does");
    // Each is written whole once the buffer is empty; a longer decimal value
    // (--digits) is made apart.
    static_assert(kSorHossz <= kTizedesSorHossz && kTizedesSorHossz <= kPufferHossz,
                  "a result's line fits in the buffer");

    bool Kiurit();
    // Writes out the messages held, after flushing the output stream.
    void UzenetekKi();
    // Marks the output failed and reports errno's reason.
    void IrasHibatJelent();

    std::FILE* ki;
    std::FILE* hibaKi;
    bool jo = true;
    std::size_t hely = 0;
    std::unique_ptr<char[]> puffer;
    std::string uzenetek;
};

// The exit status once the input has ended: 1 when a write has failed; on a
// read error (`olvasasiHiba` its errno, or 0) the message "read error:
// <reason>" and 1; otherwise 0 when the output is written out and `mind`
// holds (every expression was evaluated), else 1.
int kilepesiAllapot(Kiiro& kiiro, int olvasasiHiba, bool mind);

#endif
