// The page's worker: the calculator runs here, off the page's thread, so that
// a long evaluation never holds up typing. The build puts racszamolo.js,
// szamolo.js and this file into the body of one function (oldal_dolgozo.js),
// whose text the page starts as a worker from a Blob: a worker from a file
// URL is refused when the page is opened from the disk.
//
// Messages to the worker:
//   { tipus: 'kapcsolok', kapcsolok: ['-s', ...] }: which of these flags the
//     program does not know; answered { tipus: 'ismeretlen', kapcsolok }.
//   { tipus: 'szamol', azon, szoveg, kapcsolok }: one run of the text.
// From the worker:
//   { tipus: 'betoltve', nezetek } once the module is ready, nezetek the flags
//     of the views it offers (['-s', ...]); or { tipus: 'hiba', uzenet }.
//   { tipus: 'resz', azon, tol, ig, ki, kezd, hibak, levagott, vege, ... }:
//     lines tol .. ig-1 of the run azon, complete: ki their output's bytes,
//     kezd[i - tol] where line i's output starts in ki (ig - tol + 1 offsets),
//     hibak and levagott the pairs of szamolo.js's sorokra for these lines.
//     A run sends a part a tenth of a second or so, and its last one with
//     vege true and allapot, sorDb, olvasatlan and elveszett as sorokra's.
/* global RacSzamolo, RacszamoloModul */
(function () {
    'use strict';

    const kIdokoz = 100;  // ms between two parts of a run
    const kBemelegites = 'x = 1/3\n' + '-12/34 + 56/78 * x\n(1/3 + 1/6)^2 - 0.25\ny = ans\n'.repeat(5000);

    // Messages that come before the module is ready wait for it.
    const korai = [];
    self.onmessage = (e) => korai.push(e);

    RacSzamolo.betolt(RacszamoloModul).then((szamolo) => {
        const kezel = (e) => {
            const u = e.data;
            if (u.tipus === 'kapcsolok') {
                const ismeretlen = u.kapcsolok.filter((k) => szamolo.szamol('', [k], false).allapot === 2);
                postMessage({ tipus: 'ismeretlen', kapcsolok: ismeretlen });
            } else if (u.tipus === 'szamol') {
                futtat(szamolo, u);
            }
        };
        self.onmessage = kezel;
        postMessage({ tipus: 'betoltve', nezetek: szamolo.nezetek() });
        korai.forEach(kezel);
        // A first run warms the engine up: the module's code is compiled
        // quickly at first and well once it has run a while, and the first
        // keys typed should not wait for that.
        setTimeout(() => szamolo.sorokra(kBemelegites, ['-d']), 0);
    }, (hiba) => {
        postMessage({ tipus: 'hiba', uzenet: String(hiba) });
    });

    function futtat(szamolo, u) {
        let tol = 0;
        let hibaDb = 0;
        let levagottDb = 0;
        let utolso = performance.now();

        // Lines tol .. ig-1 of the run `f`, as a message.
        function kuld(f, ig, vege) {
            const eleje = f.kezd[tol];
            const ki = f.ki.b.slice(eleje, f.kezd[ig]);
            const kezd = new Uint32Array(ig - tol + 1);
            for (let i = tol; i <= ig; ++i) {
                kezd[i - tol] = f.kezd[i] - eleje;
            }
            let h = hibaDb;
            while (h < f.hibak.length && f.hibak[h] < ig) {
                h += 2;
            }
            let l = levagottDb;
            while (l < f.levagott.length && f.levagott[l] < ig) {
                l += 2;
            }
            const uzenet = {
                tipus: 'resz', azon: u.azon, tol: tol, ig: ig, ki: ki, kezd: kezd,
                hibak: f.hibak.slice(hibaDb, h), levagott: f.levagott.slice(levagottDb, l), vege: vege,
            };
            if (vege) {
                Object.assign(uzenet, { allapot: f.allapot, sorDb: f.sorDb, olvasatlan: f.olvasatlan, elveszett: f.elveszett });
            }
            postMessage(uzenet, [ki.buffer, kezd.buffer]);
            tol = ig;
            hibaDb = h;
            levagottDb = l;
        }

        let f;
        try {
            f = szamolo.sorokra(u.szoveg, u.kapcsolok, {
                jelzes: (allas) => {
                    const most = performance.now();
                    if (most - utolso >= kIdokoz && allas.sor > tol) {
                        utolso = most;
                        kuld(allas, allas.sor, false);
                    }
                },
            });
        } catch (hiba) {
            postMessage({ tipus: 'hiba', azon: u.azon, uzenet: String(hiba) });
            return;
        }
        kuld(f, f.sorDb, true);
    }
})();
