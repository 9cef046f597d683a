// The web page's module on lines that write more than can be kept: such a
// line keeps its end (its result) and says how much it wrote, the lines
// after it are answered as usual, and nothing is left behind in the module
// or in node across runs. RACSZAMOLO_OLDAL is the folder of the built page.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { test, before } = require('node:test');

const oldal = process.env.RACSZAMOLO_OLDAL;
const { betolt } = require(path.join(oldal, 'szamolo.js'));
const gyar = require(path.join(oldal, 'racszamolo.js'));

let modul;
let szamolo;
before(async () => {
    szamolo = await betolt(() => gyar().then((m) => {
        modul = m;
        return m;
    }));
});

// "1+1+...+1" of n ones, whose steps are one line per addition.
const osszeg = (n) => '1' + '+1'.repeat(n - 1);
const dekoder = new TextDecoder();
const sor = (f, s) => dekoder.decode(f.ki.b.subarray(f.kezd[s], f.kezd[s + 1]));

// 24 MB on one line with steps: about 1 GiB of them, more than a string of
// JavaScript holds.
test('TwentyFourMegabytesOnOneLineWithSteps', () => {
    const n = 12e6;
    const f = szamolo.sorokra(osszeg(n) + '\n1/2', ['-s']);
    assert.equal(f.allapot, 0);
    assert.equal(f.levagott.length, 2);
    assert.equal(f.levagott[0], 0);
    assert.ok(f.levagott[1] > 512 * 1024 * 1024, `${f.levagott[1]} bytes`);
    assert.ok(sor(f, 0).endsWith(`(${n}/1)\n`));
    assert.ok(sor(f, 0).startsWith('  ('), 'the end kept starts at a line');
    assert.equal(sor(f, 1), '  (1/1) / (2/1) = (1*1)/(1*2) = 1/2, lnko 1: (1/2)\n(1/2)\n');
    assert.deepEqual(modul.FS.readdir('/tmp'), ['.', '..']);
});

// The same in the old form of results, as strings per line.
test('ALineTooLongToKeepAsStrings', () => {
    const n = 12e6;
    const e = szamolo.szamol(osszeg(n), ['-s', '-d'], true);
    assert.equal(e.allapot, 0);
    assert.ok(e.sorok[0].szoveg.endsWith(`(${n}/1) = ${n}\n`));
});

// Twenty runs of a line past a small limit, then of ordinary lines: the
// module's memory stays as it was after the first, its temporary files are
// gone, and node's memory grows by no more than what garbage is left over.
test('TwentyRunsLeaveNothingBehind', async () => {
    const n = 1e6;
    const szoveg = osszeg(n) + '\nx = 0\n' + 'x = 1/3 + 3/6 - x\n'.repeat(1000);
    const futas = () => {
        const f = szamolo.sorokra(szoveg, ['-s'], { korlat: 1 << 20 });
        assert.equal(f.levagott[0], 0);
        assert.ok(sor(f, 0).endsWith(`(${n}/1)\n`));
        assert.equal(f.sorDb, 1003);
        assert.equal(sor(f, 1001).slice(-7), '(0/36)\n');
        assert.deepEqual(f.hibak, []);
    };
    // Node's memory once the garbage is collected and its buffers freed.
    const memoria = async () => {
        for (let i = 0; i < 3; ++i) {
            global.gc();
            await new Promise((kesz) => setTimeout(kesz, 50));
        }
        const m = process.memoryUsage();
        return m.heapUsed + m.arrayBuffers;
    };
    for (let i = 0; i < 5; ++i) {
        futas();
    }
    const heap = modul.HEAPU8.length;
    const elotte = await memoria();
    for (let i = 0; i < 20; ++i) {
        futas();
    }
    assert.equal(modul.HEAPU8.length, heap);
    assert.deepEqual(modul.FS.readdir('/tmp'), ['.', '..']);
    const utana = await memoria();
    assert.ok(utana - elotte < 16 * 1024 * 1024, `node's memory ${elotte} -> ${utana}`);
});

// A quit line: the lines after it are not read.
test('LinesAfterQuitAreNotRead', () => {
    for (const [szoveg, olvasatlan] of [['1\n2\nquit\n4\n5', 3], ['1\nquit\n', 3], ['1\n2', 2], ['', 1],
        ['quit', 1], ['exit\n\n', 1]]) {
        const f = szamolo.sorokra(szoveg, []);
        assert.equal(f.olvasatlan, olvasatlan, JSON.stringify(szoveg));
    }
});
