// The glue between the page (or node) and the calculator compiled to
// WebAssembly (racszamolo.js, RacszamoloWeb.cpp).
//
// The text goes into the module through three devices of its file system:
// the input, read by the driver straight into its heap, and its standard
// output and error. In the page's mode (soronkent) each read hands over at
// most one line, so whatever the driver writes before the next read belongs
// to the line that read ended; the result is then one entry per input line.
// Otherwise each read hands over as much as the driver asks for, as a file
// would, and the output comes back whole.
(function (kulso) {
    'use strict';

    const kBemenet = '/dev/racszamolo_be';
    const kKimenet = '/dev/racszamolo_ki';
    const kHiba = '/dev/racszamolo_hiba';
    const kSorveg = 10;
    const kRovid = 128;  // bytes copied by a loop rather than a view of the heap

    // Makes a calculator on a module instance.
    function szamolot(modul) {
        const FS = modul.FS;
        const dekoder = new TextDecoder();
        let futas = null;  // the state of the run in progress

        // The text of `length` bytes of the heap. The page's mode writes a
        // short piece per line, mostly ASCII, for which a loop is much cheaper
        // than a decoder call and a view of the heap (bench/README.md).
        function szovegbe(buffer, offset, length) {
            if (length <= kRovid) {
                let s = '';
                for (let i = offset; i < offset + length; ++i) {
                    const c = buffer[i];
                    if (c < 0) {  // not ASCII: the heap is an Int8Array
                        s = null;
                        break;
                    }
                    s += String.fromCharCode(c);
                }
                if (s !== null) {
                    return s;
                }
            }
            return dekoder.decode(buffer.subarray(offset, offset + length));
        }

        // What the driver writes: in the page's mode, to the line of the
        // last byte read; otherwise to one piece of text.
        function ir(hiba) {
            return function (stream, buffer, offset, length) {
                const szoveg = szovegbe(buffer, offset, length);
                if (futas.sorok !== null) {
                    const sor = futas.sorok[Math.max(futas.sor, 0)];
                    sor.szoveg += szoveg;
                    if (hiba) {
                        sor.hiba += szoveg;
                    }
                } else if (hiba) {
                    futas.hiba += szoveg;
                } else {
                    futas.ki += szoveg;
                }
                return length;
            };
        }

        function olvas(stream, buffer, offset, length) {
            const b = futas.bajtok;
            let vege = Math.min(b.length, futas.hely + length);
            if (futas.sorok !== null && futas.hely < vege) {
                // Only the bytes this read can hand over: on a long line the
                // rest of the input would be scanned again on every read.
                const uj = b.subarray(futas.hely, vege).indexOf(kSorveg);
                if (uj !== -1) {
                    vege = futas.hely + uj + 1;
                }
            }
            const db = vege - futas.hely;
            if (db > 0 && db <= kRovid) {
                for (let i = 0; i < db; ++i) {
                    buffer[offset + i] = b[futas.hely + i];
                }
            } else if (db > 0) {
                new Uint8Array(buffer.buffer, buffer.byteOffset + offset, db).set(b.subarray(futas.hely, vege));
            }
            if (db > 0) {
                if (futas.sorok !== null) {
                    futas.sor = futas.kovetkezo;
                    if (b[vege - 1] === kSorveg) {
                        ++futas.kovetkezo;
                    }
                }
                futas.hely = vege;
            }
            return db;
        }

        const eszkozok = [
            [kBemenet, { read: olvas }],
            [kKimenet, { write: ir(false) }],
            [kHiba, { write: ir(true) }],
        ];
        eszkozok.forEach(function (e, i) {
            const dev = FS.makedev(64, i);
            FS.registerDevice(dev, Object.assign({ open: function () {}, close: function () {} }, e[1]));
            FS.mkdev(e[0], dev);
        });

        // Runs the calculator on `szoveg` with `kapcsolok`, the flags as the
        // command line takes them (['-s', '-d']).
        //   soronkent: { allapot, sorok: [{ szoveg, hiba }] }, one entry per
        //     line of the text (split at '\n'): szoveg is everything the
        //     program writes for the line, hiba the part of it written to
        //     standard error, its message (a line of its own, the last).
        //   otherwise: { allapot, ki, hiba }, standard output and error.
        function szamol(szoveg, kapcsolok, soronkent) {
            const bajtok = typeof szoveg === 'string' ? new TextEncoder().encode(szoveg) : szoveg;
            let sorok = null;
            if (soronkent) {
                let n = 1;
                for (let i = bajtok.indexOf(kSorveg); i !== -1; i = bajtok.indexOf(kSorveg, i + 1)) {
                    ++n;
                }
                sorok = new Array(n);
                for (let i = 0; i < n; ++i) {
                    sorok[i] = { szoveg: '', hiba: '' };
                }
            }
            futas = { bajtok: bajtok, hely: 0, sorok: sorok, sor: -1, kovetkezo: 0, ki: '', hiba: '' };
            const k = (kapcsolok || []).join(' ');
            const hossz = modul.lengthBytesUTF8(k) + 1;
            const p = modul._malloc(hossz);
            modul.stringToUTF8(k, p, hossz);
            let allapot;
            try {
                allapot = modul._racszamolo_futtat(p);
            } finally {
                modul._free(p);
            }
            const f = futas;
            futas = null;
            return soronkent ? { allapot: allapot, sorok: f.sorok } : { allapot: allapot, ki: f.ki, hiba: f.hiba };
        }

        return { szamol: szamol };
    }

    // Loads the module (the factory racszamolo.js defines) and resolves to a
    // calculator.
    function betolt(gyar) {
        return gyar().then(szamolot);
    }

    if (typeof module === 'object' && module.exports) {
        module.exports = { betolt: betolt };
    } else {
        kulso.RacSzamolo = { betolt: betolt };
    }
})(this);
