#!/usr/bin/env python3
"""The running sum 1/1 + 1/2 + ... + 1/5000 with fractions.Fraction, each term
formed as the calculator's line h = h + 1/k forms it: the division 1/k, then
the sum. Prints the fastest of several runs, in milliseconds."""

import sys
import time
from fractions import Fraction


def harmonikus(n):
    h = Fraction(0)
    egy = Fraction(1)
    for k in range(1, n + 1):
        h = h + egy / Fraction(k)
    return h


def main():
    futasok = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    legjobb = None
    for _ in range(futasok):
        eleje = time.perf_counter()
        h = harmonikus(5000)
        ido = time.perf_counter() - eleje
        legjobb = ido if legjobb is None else min(legjobb, ido)
    print(f"python {sys.version.split()[0]} fractions.Fraction, harmonic sum to 1/5000: "
          f"{legjobb * 1000:.1f} ms (fastest of {futasok}); denominator has {len(str(h.denominator))} digits")


if __name__ == "__main__":
    main()
