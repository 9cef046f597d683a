#!/usr/bin/env python3
"""The running sum 1/1 + 1/2 + ... + 1/5000 with fractions.Fraction, each term
formed as the calculator's line h = h + 1/k forms it: the division 1/k, then
the sum. Timed twice: the sum alone, and the sum writing each partial sum as
the calculator's lines print it, "(n/d)" on a line of its own, to the null
device, and the sum writing only the final value, as the quiet lines
h = h + 1/k; and a last line h do. Prints the fastest of several runs of
each, in milliseconds.

With the path of a racszamolo, also checks that the written lines are the
calculator's output for "h = 0" and the 5000 lines h = h + 1/k under -u, and
the final value its output for the quiet lines."""

import io
import os
import subprocess
import sys
import time
from fractions import Fraction

N = 5000


def harmonikus(n, ki=None):
    h = Fraction(0)
    egy = Fraction(1)
    if ki is not None:
        ki.write(f"({h.numerator}/{h.denominator})\n")
    for k in range(1, n + 1):
        h = h + egy / Fraction(k)
        if ki is not None:
            ki.write(f"({h.numerator}/{h.denominator})\n")
    return h


def csak_vegso(n, ki):
    h = harmonikus(n)
    ki.write(f"({h.numerator}/{h.denominator})\n")


def leggyorsabb(futasok, f):
    legjobb = None
    for _ in range(futasok):
        eleje = time.perf_counter()
        f()
        ido = time.perf_counter() - eleje
        legjobb = ido if legjobb is None else min(legjobb, ido)
    return legjobb * 1000


def ellenoriz(racszamolo):
    sajat = io.StringIO()
    harmonikus(N, sajat)
    bemenet = "h = 0\n" + "".join(f"h = h + 1/{k}\n" for k in range(1, N + 1))
    kimenet = subprocess.run([racszamolo, "-u"], input=bemenet, capture_output=True, text=True, check=True).stdout
    if kimenet != sajat.getvalue():
        sys.exit("the lines written differ from the calculator's output")
    print(f"the lines written are the calculator's output ({len(kimenet)} bytes)")
    vegso = io.StringIO()
    csak_vegso(N, vegso)
    csendes = "h = 0;\n" + "".join(f"h = h + 1/{k};\n" for k in range(1, N + 1)) + "h\n"
    kimenet = subprocess.run([racszamolo, "-u"], input=csendes, capture_output=True, text=True, check=True).stdout
    if kimenet != vegso.getvalue():
        sys.exit("the final value differs from the calculator's output for the quiet lines")
    print(f"the final value is the calculator's output for the quiet lines ({len(kimenet)} bytes)")


def main():
    futasok = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    if len(sys.argv) > 2:
        ellenoriz(sys.argv[2])
    h = harmonikus(N)
    egyedul = leggyorsabb(futasok, lambda: harmonikus(N))
    with open(os.devnull, "w") as semmi:
        irva = leggyorsabb(futasok, lambda: harmonikus(N, semmi))
        vegso = leggyorsabb(futasok, lambda: csak_vegso(N, semmi))
    print(f"python {sys.version.split()[0]} fractions.Fraction, harmonic sum to 1/{N} "
          f"(fastest of {futasok}): {egyedul:.1f} ms alone, {irva:.1f} ms writing each partial sum, "
          f"{vegso:.1f} ms writing the final value; "
          f"the denominator has {len(str(h.denominator))} digits")


if __name__ == "__main__":
    main()
