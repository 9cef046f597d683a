// The web page's module on its deepest inputs, with the stack its build
// states (RACSZAMOLO_VEREM bytes, web/CMakeLists.txt) rather than emscripten's
// default: the nesting limit, one level past it, -u's largest numbers and a
// paste of 6 MB. The free part of the stack is filled with a pattern before
// each run; what the run overwrote of it is what it used, and a quarter of the
// stack must stay free. RACSZAMOLO_OLDAL is the folder of the built page.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { test, before } = require('node:test');

const oldal = process.env.RACSZAMOLO_OLDAL;
const { betolt } = require(path.join(oldal, 'szamolo.js'));
const gyar = require(path.join(oldal, 'racszamolo.js'));

const kVerem = Number(process.env.RACSZAMOLO_VEREM);
const kMinta = 0xa5;
const kMelyseg = 100000;  // ElemzoT::kMelysegHatar
// A cookie of emscripten's stack check may sit at the stack's end.
const kSuti = 16;

let modul;
let szamolo;
before(async () => {
    szamolo = await betolt(() => gyar().then((m) => {
        modul = m;
        return m;
    }));
});

// Runs the calculator as szamolo.szamol does, and returns its result and the
// bytes of the stack the run used.
function merve(szoveg, kapcsolok, soronkent) {
    const veg = modul._emscripten_stack_get_end() >>> 0;
    const most = modul._emscripten_stack_get_current() >>> 0;
    modul.HEAPU8.fill(kMinta, veg + kSuti, most);
    const eredmeny = szamolo.szamol(szoveg, kapcsolok, soronkent);
    const h = modul.HEAPU8;
    let i = veg + kSuti;
    while (i < most && h[i] === kMinta) {
        ++i;
    }
    return { eredmeny, hasznalt: most - i };
}

test('TheStackIsTheStatedSize', () => {
    assert.ok(kVerem > 0, 'RACSZAMOLO_VEREM');
    assert.equal((modul._emscripten_stack_get_base() >>> 0) - (modul._emscripten_stack_get_end() >>> 0), kVerem);
});

// kMelyseg levels, or one more: "(1 + (1 + ... (1 + 1)...))", each level an
// addition, so that -s writes a step for each.
const melyen = (n) => '(1 + '.repeat(n) + '1' + ')'.repeat(n);
const kTulMely = `racszamolo: line 1, column ${5 * kMelyseg + 1}: too deeply nested\n`;
const kSor = 'x = 1/3 + 3/6 - x\n';
const kSorDb = Math.ceil(6e6 / kSor.length);

// [name, flags, input, page's mode, a check of the result]
const esetek = [
    ['NestingLimit', [], melyen(kMelyseg), false, (e) => assert.equal(e.ki, `(${kMelyseg + 1}/1)\n`)],
    ['NestingLimitSteps', ['-s', '-d', '-n'], melyen(kMelyseg), true,
        (e) => assert.ok(e.sorok[0].szoveg.endsWith(`\n${kMelyseg + 1} = ${kMelyseg + 1}\n`))],
    ['NestingLimitUnboundedSteps', ['-s', '-u'], melyen(kMelyseg), false,
        (e) => assert.ok(e.ki.endsWith(`\n(${kMelyseg + 1}/1)\n`))],
    ['PastTheNestingLimit', [], melyen(kMelyseg + 1), false, (e) => assert.equal(e.hiba, kTulMely)],
    ['PastTheNestingLimitUnboundedSteps', ['-s', '-u'], melyen(kMelyseg + 1), true,
        (e) => assert.deepEqual(e.sorok, [{ szoveg: kTulMely, hiba: kTulMely }])],
    ['LargestUnboundedNumbers', ['-s', '-d', '-u'], '3^20000 * 7^9000 / 11^5000 - 1/3', false,
        (e) => assert.ok(e.ki.startsWith('  (3/1)^20000 = (') && e.hiba === '')],
    ['SixMegabytePaste', [], 'x = 0\n' + kSor.repeat(kSorDb), true,
        (e) => assert.equal(e.sorok[kSorDb].szoveg, kSorDb % 2 === 0 ? '(0/36)\n' : '(5/6)\n')],
    ['SixMegabytePasteSteps', ['-s'], 'x = 0\n' + kSor.repeat(kSorDb), true,
        (e) => assert.ok(e.sorok[kSorDb].szoveg.endsWith(kSorDb % 2 === 0 ? '(0/36)\n' : '(5/6)\n'))],
];

for (const [nev, kapcsolok, szoveg, soronkent, ellenoriz] of esetek) {
    test(nev, () => {
        const { eredmeny, hasznalt } = merve(szoveg, kapcsolok, soronkent);
        ellenoriz(eredmeny);
        assert.ok(hasznalt > 0, 'the run used none of the stack');
        assert.ok(hasznalt <= kVerem * 3 / 4, `${hasznalt} bytes of the stack of ${kVerem} used`);
    });
}
