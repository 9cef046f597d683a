// The glue between the page (its worker, or node) and the calculator compiled
// to WebAssembly (racszamolo.js, RacszamoloWeb.cpp).
//
// The text goes into the module through three devices of its file system:
// the input, read by the driver straight into its heap, and its standard
// output and error. In the page's mode (soronkent) each read hands over at
// most one line, so whatever the driver writes before the next read belongs
// to the line that read ended; the result is then one entry per input line.
// Otherwise each read hands over as much as the driver asks for, as a file
// would, and the output comes back whole.
//
// The devices' callbacks never throw: an exception would unwind the driver's
// frames without their destructors, leaving its memory and its temporary
// file behind for good. Output past what can be kept is counted instead.
(function (kulso) {
    'use strict';

    const kBemenet = '/dev/racszamolo_be';
    const kKimenet = '/dev/racszamolo_ki';
    const kHiba = '/dev/racszamolo_hiba';
    const kSorveg = 10;
    const kRovid = 128;  // bytes copied by a loop rather than a view of the heap
    // What a line may write and still be kept whole, and what is kept of the
    // end of a longer one (its result or message, after its steps).
    const kSorKorlat = 16 * 1024 * 1024;
    const kFarok = 64 * 1024;
    // The whole output kept, in bytes; past it every line keeps only its end.
    const kOsszKorlat = 512 * 1024 * 1024;

    // Bytes in one growing buffer.
    class Gyujto {
        constructor() {
            this.b = new Uint8Array(1 << 16);
            this.n = 0;
        }
        // Whether there is room for `db` more bytes (the buffer grows if it must).
        Hely(db) {
            if (this.n + db <= this.b.length) {
                return true;
            }
            let uj = this.b.length;
            while (uj < this.n + db) {
                uj *= 2;
            }
            try {
                const b = new Uint8Array(uj);
                b.set(this.b.subarray(0, this.n));
                this.b = b;
                return true;
            } catch (e) {
                return false;  // no memory for a larger one
            }
        }
        Tesz(forras, tol, db) {
            if (db <= kRovid) {
                for (let i = 0; i < db; ++i) {
                    this.b[this.n + i] = forras[tol + i];
                }
            } else {
                this.b.set(forras.subarray(tol, tol + db), this.n);
            }
            this.n += db;
        }
    }

    // The last bytes written, in a ring of twice kFarok bytes.
    class Gyuru {
        constructor() {
            this.b = new Uint8Array(2 * kFarok);
            this.n = 0;  // bytes written since Uj
        }
        Uj() {
            this.n = 0;
        }
        Tesz(forras, tol, db) {
            const m = this.b.length;
            if (db >= m) {
                tol += db - m;
                this.n += db - m;
                db = m;
            }
            const hely = this.n % m;
            const elso = Math.min(db, m - hely);
            this.b.set(forras.subarray(tol, tol + elso), hely);
            this.b.set(forras.subarray(tol + elso, tol + db), 0);
            this.n += db;
        }
        // The last min(n, ring) bytes, in order.
        Vege() {
            const m = this.b.length;
            if (this.n <= m) {
                return this.b.slice(0, this.n);
            }
            const hely = this.n % m;
            const ki = new Uint8Array(m);
            ki.set(this.b.subarray(hely), 0);
            ki.set(this.b.subarray(0, hely), m - hely);
            return ki;
        }
    }

    // Makes a calculator on a module instance.
    function szamolot(modul) {
        const FS = modul.FS;
        const dekoder = new TextDecoder();
        let futas = null;  // the state of the run in progress
        let hasznalhato = true;  // false once an exception left the module in an unknown state
        const gyuru = new Gyuru();  // the end of a line that writes too much

        // The line in progress ends: its place in the output is settled, and
        // of a line that wrote too much, its end is kept, from a line's start.
        function sorLezar(f) {
            const s = f.sor;
            if (s < 0) {
                return;
            }
            if (f.farok) {
                const farok = gyuru.Vege();
                const osszes = farok.length;
                let eleje = Math.max(0, osszes - kFarok);
                if (eleje > 0) {
                    const uj = farok.indexOf(kSorveg, eleje - 1);
                    eleje = uj === -1 ? osszes : uj + 1;
                }
                if (f.ki.Hely(osszes - eleje)) {
                    f.ki.Tesz(farok, eleje, osszes - eleje);
                }
                f.levagott.push(s, f.sorBajt);
                f.hibaHossz = Math.min(f.hibaHossz, f.ki.n - f.kezd[s]);
                f.farok = false;
            }
            if (f.hibaHossz > 0) {
                f.hibak.push(s, f.hibaHossz);
            }
            f.sorBajt = 0;
            f.hibaHossz = 0;
        }

        // What the driver writes, to the line of the last byte read.
        function ir(hiba) {
            return function (stream, buffer, offset, length) {
                const f = futas;
                try {
                    if (f.sorok === null) {
                        if (hiba) {
                            f.hiba += dekoder.decode(new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length));
                        } else if (f.ki.Hely(length)) {
                            f.ki.Tesz(buffer, offset, length);
                        }
                        return length;
                    }
                    if (f.sor < 0) {  // before the first read: the first line's
                        f.sor = 0;
                    }
                    f.sorBajt += length;
                    f.hibaHossz = hiba ? f.hibaHossz + length : 0;
                    if (!f.farok && (f.sorBajt > f.korlat || !(f.ki.n + length <= kOsszKorlat && f.ki.Hely(length)))) {
                        // Too much for one line: from here on only its end is kept.
                        f.farok = true;
                        gyuru.Uj();
                        gyuru.Tesz(f.ki.b, f.kezd[f.sor], f.ki.n - f.kezd[f.sor]);
                        f.ki.n = f.kezd[f.sor];
                    }
                    if (!f.farok) {
                        f.ki.Tesz(buffer, offset, length);
                    } else {
                        gyuru.Tesz(new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length), 0, length);
                    }
                } catch (e) {
                    // No memory even for this: the bytes are dropped, the run goes on.
                    f.elveszett = true;
                }
                return length;
            };
        }

        function olvas(stream, buffer, offset, length) {
            const f = futas;
            const b = f.bajtok;
            let vege = Math.min(b.length, f.hely + length);
            if (f.sorok !== null && f.hely < vege) {
                // Only the bytes this read can hand over: on a long line the
                // rest of the input would be scanned again on every read.
                const uj = b.subarray(f.hely, vege).indexOf(kSorveg);
                if (uj !== -1) {
                    vege = f.hely + uj + 1;
                }
            }
            const db = vege - f.hely;
            if (db > 0 && db <= kRovid) {
                for (let i = 0; i < db; ++i) {
                    buffer[offset + i] = b[f.hely + i];
                }
            } else if (db > 0) {
                new Uint8Array(buffer.buffer, buffer.byteOffset + offset, db).set(b.subarray(f.hely, vege));
            }
            if (db > 0) {
                if (f.sorok !== null && f.kovetkezo !== f.sor) {
                    sorLezar(f);
                    for (let s = Math.max(f.sor, 0) + 1; s <= f.kovetkezo; ++s) {
                        f.kezd[s] = f.ki.n;
                    }
                    f.sor = f.kovetkezo;
                    if (f.jelzes !== null) {
                        try {
                            f.jelzes(f);
                        } catch (e) {
                            // a report that failed is not the run's concern
                        }
                    }
                }
                if (b[vege - 1] === kSorveg) {
                    ++f.kovetkezo;
                }
                f.hely = vege;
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

        function futtat(szoveg, kapcsolok, soronkent, beallitas) {
            if (!hasznalhato) {
                throw new Error('the calculator stopped on an earlier run');
            }
            const bajtok = typeof szoveg === 'string' ? new TextEncoder().encode(szoveg) : szoveg;
            let sorDb = 1;
            for (let i = bajtok.indexOf(kSorveg); i !== -1; i = bajtok.indexOf(kSorveg, i + 1)) {
                ++sorDb;
            }
            const b = beallitas || {};
            futas = {
                bajtok: bajtok, hely: 0, sorok: soronkent ? sorDb : null, sor: -1, kovetkezo: 0,
                ki: new Gyujto(), hiba: '', kezd: soronkent ? new Uint32Array(sorDb + 1) : null,
                sorBajt: 0, hibaHossz: 0, hibak: [], levagott: [], farok: false,
                korlat: b.korlat || kSorKorlat, jelzes: b.jelzes || null, elveszett: false,
            };
            const k = (kapcsolok || []).join(' ');
            const hossz = modul.lengthBytesUTF8(k) + 1;
            const p = modul._malloc(hossz);
            modul.stringToUTF8(k, p, hossz);
            let allapot;
            try {
                allapot = modul._racszamolo_futtat(p);
            } catch (e) {
                hasznalhato = false;
                futas = null;
                throw e;
            }
            modul._free(p);
            const f = futas;
            futas = null;
            if (soronkent) {
                sorLezar(f);
                for (let s = Math.max(f.sor, 0) + 1; s <= sorDb; ++s) {
                    f.kezd[s] = f.ki.n;
                }
            }
            f.olvasatlan = f.hely >= bajtok.length ? sorDb : f.kovetkezo;
            f.sorDb = sorDb;
            f.allapot = allapot;
            return f;
        }

        // Runs the calculator on `szoveg` (a string, or its UTF-8 bytes) with
        // `kapcsolok`, the flags as the command line takes them (['-s', '-d']).
        //   soronkent: { allapot, sorok: [{ szoveg, hiba }] }, one entry per
        //     line of the text (split at '\n'): szoveg is everything the
        //     program writes for the line, hiba the part of it written to
        //     standard error, its message (a line of its own, the last).
        //   otherwise: { allapot, ki, hiba }, standard output and error.
        function szamol(szoveg, kapcsolok, soronkent) {
            const f = futtat(szoveg, kapcsolok, soronkent, null);
            if (!soronkent) {
                return { allapot: f.allapot, ki: dekoder.decode(f.ki.b.subarray(0, f.ki.n)), hiba: f.hiba };
            }
            const hibak = new Map();
            for (let i = 0; i < f.hibak.length; i += 2) {
                hibak.set(f.hibak[i], f.hibak[i + 1]);
            }
            const sorok = new Array(f.sorDb);
            for (let s = 0; s < f.sorDb; ++s) {
                const eleje = f.kezd[s];
                const vege = f.kezd[s + 1];
                const szov = eleje === vege ? '' : dekoder.decode(f.ki.b.subarray(eleje, vege));
                const h = hibak.get(s);
                sorok[s] = { szoveg: szov, hiba: h === undefined ? '' : dekoder.decode(f.ki.b.subarray(vege - h, vege)) };
            }
            return { allapot: f.allapot, sorok: sorok };
        }

        // The page's mode, as bytes: one run on `szoveg` with `kapcsolok`.
        //   beallitas.korlat: the bytes a line may write and be kept whole
        //     (16 MiB); of a longer line the last 64 KiB or so are kept, from
        //     the start of a line.
        //   beallitas.jelzes(allas): called as each line starts to be read,
        //     with allas.sor that line (the lines before it are complete).
        // Returns { allapot, sorDb, olvasatlan, ki, kezd, hibak, levagott,
        // elveszett }: the output of line s is ki.b[kezd[s] .. kezd[s + 1]);
        // hibak lists pairs (line, bytes of its message at the end of its
        // output), levagott pairs (line, bytes it wrote) for lines kept only
        // in part; olvasatlan is the first line not read (sorDb when the
        // driver read the whole text; fewer after a quit line); elveszett,
        // output dropped for want of memory.
        function sorokra(szoveg, kapcsolok, beallitas) {
            return futtat(szoveg, kapcsolok, true, beallitas);
        }

        // The flags of the views the page offers (RacszamoloWeb.cpp's
        // kNezetek): ['-s', '-d', ...].
        function nezetek() {
            const ki = [];
            for (let p; (p = modul._racszamolo_nezet(ki.length)) !== 0;) {
                ki.push(modul.UTF8ToString(p));
            }
            return ki;
        }

        return { szamol: szamol, sorokra: sorokra, nezetek: nezetek };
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
})(typeof self !== 'undefined' ? self : this);
