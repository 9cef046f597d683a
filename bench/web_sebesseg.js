// The web page's module against the native calculator on the same 200,000
// lines, and the size of the page. Run from the top of the source tree after
// `cmake --workflow --preset web` (which also builds the native program):
//
//   node --no-experimental-fetch bench/web_sebesseg.js build/web/site build/web/nativ/racszamolo
//
// Each is run several times; the figures are the fastest and slowest runs.
// The native program reads the lines from a file and writes to /dev/null, its
// time including the start of the process; the module reads them from memory
// and its output is collected into strings, once whole (as from a file) and
// once split by line (as the page does).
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

function tartomany(idok) {
    const s = idok.slice().sort((a, b) => a - b);
    return { min: s[0], max: s[s.length - 1] };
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
        meresek.soronkent.push(ido(() => szamolo.szamol(bajtok, [], true)));
    }
    fs.rmSync(mappa, { recursive: true });

    const n = tartomany(meresek.nativ);
    const sor = (nev, t) => console.log(
        `${nev.padEnd(28)} ${t.min.toFixed(1).padStart(8)} .. ${t.max.toFixed(1).padStart(8)} ms` +
        `   ${(t.min / n.min).toFixed(2)}x .. ${(t.max / n.max).toFixed(2)}x native (fastest, slowest)`);
    console.log(`${kSorok} lines, ${bajtok.length} bytes, ${kFutasok} runs each`);
    sor('native racszamolo', n);
    sor('module, whole text', tartomany(meresek.egyben));
    sor('module, line by line (page)', tartomany(meresek.soronkent));

    let nyers = 0;
    let tomoritett = 0;
    for (const f of fs.readdirSync(oldal)) {
        const tartalom = fs.readFileSync(path.join(oldal, f));
        nyers += tartalom.length;
        tomoritett += zlib.gzipSync(tartalom, { level: 9 }).length;
    }
    console.log(`page (${fs.readdirSync(oldal).join(', ')}): ${nyers} bytes, ${tomoritett} bytes gzip -9`);
});
