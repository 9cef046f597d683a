// The web page's module in node, on the table of cases the program itself is
// checked against (esetek.txt). RACSZAMOLO_OLDAL is the folder of the built
// page, RACSZAMOLO_ESETEK the table.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test, before } = require('node:test');

const oldal = process.env.RACSZAMOLO_OLDAL;
const { betolt } = require(path.join(oldal, 'szamolo.js'));
const gyar = require(path.join(oldal, 'racszamolo.js'));
const { tablaEsetek } = require('./esetek.js');

let szamolo;
before(async () => {
    szamolo = await betolt(gyar);
});

for (const e of tablaEsetek(fs.readFileSync(process.env.RACSZAMOLO_ESETEK, 'utf8'))) {
    test(e.nev, () => {
        const bemenet = e.sorok.map((s) => s.be).join('\n');
        const soronkent = szamolo.szamol(bemenet, e.kapcsolok, true);
        assert.deepEqual(soronkent.sorok.map((s) => s.szoveg), e.sorok.map((s) => s.ki));
        assert.deepEqual(soronkent.sorok.map((s) => s.hiba), e.sorok.map((s) => s.hiba));
        assert.equal(soronkent.allapot, e.kilepes);

        const egyben = szamolo.szamol(bemenet, e.kapcsolok, false);
        // A line's message is its last line, on standard error.
        assert.equal(egyben.ki, e.sorok.map((s) => s.ki.slice(0, s.ki.length - s.hiba.length)).join(''));
        assert.equal(egyben.hiba, e.sorok.map((s) => s.hiba).join(''));
        assert.equal(egyben.allapot, e.kilepes);
    });
}

// A paste of 6 MB, many lines or one: the text goes through the heap in
// blocks, never as one piece on the stack.
test('SixMegabytesOfLines', () => {
    const sor = 'x = 1/3 + 3/6 - x\n';
    const n = Math.ceil(6e6 / sor.length);
    const eredmeny = szamolo.szamol('x = 0\n' + sor.repeat(n), [], true);
    assert.equal(eredmeny.allapot, 0);
    assert.equal(eredmeny.sorok.length, n + 2);
    // x is 5/6 after an odd number of lines, 0/36 after an even one.
    assert.equal(eredmeny.sorok[n].szoveg, n % 2 === 0 ? '(0/36)\n' : '(5/6)\n');
    assert.equal(eredmeny.sorok[n + 1].szoveg, '');
});

test('SixMegabytesOnOneLine', () => {
    const n = 3e6;
    const eredmeny = szamolo.szamol('1' + '+1'.repeat(n - 1), ['-d'], true);
    assert.deepEqual(eredmeny.sorok, [{ szoveg: `(${n}/1) = ${n}\n`, hiba: '' }]);
});

// A line longer than a read, then a short one: the reads of the long line
// hand over no more than it, and the short one is a line of its own.
test('ALongLineThenAShortOne', () => {
    const n = 100000;
    const eredmeny = szamolo.szamol('1' + '+1'.repeat(n - 1) + '\n1/2\n', [], true);
    assert.deepEqual(eredmeny.sorok,
        [{ szoveg: `(${n}/1)\n`, hiba: '' }, { szoveg: '(1/2)\n', hiba: '' }, { szoveg: '', hiba: '' }]);
});

test('OptionsAreTheProgramsFlags', () => {
    assert.deepEqual(szamolo.szamol('1/3', ['-sd'], false),
        { allapot: 0, ki: '  (1/1) / (3/1) = (1*1)/(1*3) = 1/3, lnko 1: (1/3)\n(1/3) = 0.(3)\n', hiba: '' });
    assert.deepEqual(szamolo.szamol('1/3', ['--decimal'], false), { allapot: 0, ki: '(1/3) = 0.(3)\n', hiba: '' });
});
