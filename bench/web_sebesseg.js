// The web page's module against the native calculator on the same 200,000
// lines, and the size of the page. Run from the top of the source tree after
// `cmake --workflow --preset web` (which also builds the native program):
//
//   node --no-experimental-fetch bench/web_sebesseg.js build/web/site build/web/nativ/racszamolo
//
// Each is run several times, in turn; the figures are the fastest and slowest
// runs, and the lowest and highest ratio to the native run of the same round.
// The native program reads the lines from a file and writes to /dev/null, its
// time including the start of the process; the module reads them from memory
// and its output is collected, once whole into strings (as from a file) and
// once split by line into bytes and offsets (as the page's worker does).
'use strict';

const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const [oldal, nativ] = process.argv.slice(2);
if (!oldal || !nativ) {
    console.error('usage: node bench/web_sebesseg.js SITE_DIR RACSZAMOLO');
    process.exit(2);
}
const { betolt } = require(path.resolve(oldal, 'szamolo.js'));
const gyar = require(path.resolve(oldal, 'racszamolo.js'));

const kSorok = 200000;
const kFutasok = 7;
// Typical lines: sums of small fractions, a product, a power, a decimal,
// a name and ans.
const minta = ['-12/34 + 56/78', '(1/3 + 1/6) * 2', '2^10 / 3', '0.25 - 1/8', 'y = 7/9', 'ans * y'];
const szoveg = Array.from({ length: kSorok }, (_, i) => minta[i % minta.length]).join('\n') + '\n';
const bajtok = new TextEncoder().encode(szoveg);

function ido(f) {
    const eleje = process.hrtime.bigint();
    f();
    return Number(process.hrtime.bigint() - eleje) / 1e6;
}

// The fastest and slowest of the runs `idok`, and the lowest and highest of
// their ratios to the native program's time in the same run (the runs
// alternate, so a ratio compares two timings taken under the same load).
function tartomany(idok, nativIdok) {
    const aranyok = idok.map((t, i) => t / nativIdok[i]);
    return { min: Math.min(...idok), max: Math.max(...idok), aranyMin: Math.min(...aranyok), aranyMax: Math.max(...aranyok) };
}

betolt(gyar).then((szamolo) => {
    const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'racszamolo-bench-'));
    const fajl = path.join(mappa, 'sorok.txt');
    fs.writeFileSync(fajl, bajtok);

    // The outputs agree, or the timing means nothing.
    const nativKi = spawnSync(nativ, [], { input: bajtok, maxBuffer: 1 << 26 }).stdout.toString();
    const egyben = szamolo.szamol(bajtok, [], false);
    if (egyben.ki !== nativKi || egyben.hiba !== '') {
        throw new Error('the module and the native program disagree');
    }

    const meresek = { nativ: [], egyben: [], soronkent: [] };
    for (let i = 0; i < kFutasok; ++i) {
        meresek.nativ.push(ido(() => {
            const be = fs.openSync(fajl, 'r');
            const ki = fs.openSync('/dev/null', 'w');
            spawnSync(nativ, [], { stdio: [be, ki, 'inherit'] });
            fs.closeSync(be);
            fs.closeSync(ki);
        }));
        meresek.egyben.push(ido(() => szamolo.szamol(bajtok, [], false)));
        meresek.soronkent.push(ido(() => szamolo.sorokra(bajtok, [])));
    }
    fs.rmSync(mappa, { recursive: true });

    const sor = (nev, t) => console.log(
        `${nev.padEnd(28)} ${t.min.toFixed(1).padStart(8)} .. ${t.max.toFixed(1).padStart(8)} ms` +
        `   ${t.aranyMin.toFixed(2)}x .. ${t.aranyMax.toFixed(2)}x native (within each run)`);
    console.log(`${kSorok} lines, ${bajtok.length} bytes, ${kFutasok} runs each`);
    sor('native racszamolo', tartomany(meresek.nativ, meresek.nativ));
    sor('module, whole text', tartomany(meresek.egyben, meresek.nativ));
    sor('module, line by line (page)', tartomany(meresek.soronkent, meresek.nativ));

    // What a browser loads of the site; racszamolo.js and szamolo.js are
    // there for node, and inside oldal_dolgozo.js for the page.
    const fajlok = ['index.html', 'oldal.css', 'oldal.js', 'oldal_dolgozo.js', 'favicon.svg'];
    let nyers = 0;
    let tomoritett = 0;
    for (const f of fajlok) {
        const tartalom = fs.readFileSync(path.join(oldal, f));
        nyers += tartalom.length;
        tomoritett += zlib.gzipSync(tartalom, { level: 9 }).length;
    }
    console.log(`page (${fajlok.join(', ')}): ${nyers} bytes, ${tomoritett} bytes gzip -9`);
});
