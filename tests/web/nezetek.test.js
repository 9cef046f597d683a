// The views the web page's module offers (RacszamoloWeb.cpp's kNezetek): each
// is a flag its program takes, and each has its control in the page.
// RACSZAMOLO_OLDAL is the folder of the built page.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test, before } = require('node:test');

const oldal = process.env.RACSZAMOLO_OLDAL;
const { betolt } = require(path.join(oldal, 'szamolo.js'));
const gyar = require(path.join(oldal, 'racszamolo.js'));

let szamolo;
before(async () => {
    szamolo = await betolt(gyar);
});

// The flags of the page's controls, by their ids.
function vezerlok() {
    const html = fs.readFileSync(path.join(oldal, 'index.html'), 'utf8');
    const ki = new Map();
    for (const m of html.matchAll(/<input\b[^>]*>/g)) {
        const id = /\bid="([^"]+)"/.exec(m[0]);
        const kapcsolo = /\bdata-kapcsolo="([^"]+)"/.exec(m[0]);
        if (id !== null && kapcsolo !== null) {
            ki.set(id[1], kapcsolo[1]);
        }
    }
    return ki;
}

test('TheViewsOfTheFirstVersionsAndTheNewFormsAreOffered', () => {
    const nezetek = szamolo.nezetek();
    for (const k of ['-s', '-d', '-n', '-u', '-m', '--digits']) {
        assert.ok(nezetek.includes(k), k);
    }
    assert.equal(new Set(nezetek).size, nezetek.length, 'each once');
});

// A view the module offers that its program refused (status 2) would show a
// box that can only be disabled.
test('EachViewOfferedIsAFlagTheProgramTakes', () => {
    for (const k of szamolo.nezetek()) {
        const flag = k === '--digits' ? '--digits=1' : k;
        assert.equal(szamolo.szamol('1/3', [flag], false).allapot, 0, flag);
    }
});

test('EachViewOfferedHasItsControlInThePage', () => {
    const kapcsolok = Array.from(vezerlok().values());
    for (const k of szamolo.nezetek()) {
        assert.ok(kapcsolok.includes(k), k);
    }
});
