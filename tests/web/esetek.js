// Reads the table of cases (esetek.txt, whose head describes it).
'use strict';

// [{ nev, kapcsolok: ['-s', ...], kilepes, sorok: [{ be, ki, hiba }] }]: for
// each input line `be`, what the program writes for it (`ki`) and the part of
// that on standard error (`hiba`, its message).
function tablaEsetek(szoveg) {
    const esetek = [];
    for (const s of szoveg.split('\n')) {
        const e = esetek[esetek.length - 1];
        if (s.startsWith('== ')) {
            esetek.push({ nev: s.slice(3), kapcsolok: [], kilepes: 0, sorok: [] });
        } else if (e === undefined || s === '' || s.startsWith('#')) {
            continue;
        } else if (s.startsWith('opts: ')) {
            e.kapcsolok = s.slice(6).split(' ').filter((k) => k !== '');
        } else if (s.startsWith('>')) {
            e.sorok.push({ be: s.slice(s.length > 1 ? 2 : 1), ki: '', hiba: '' });
        } else if (s.startsWith('< ') && e.sorok.length > 0) {
            const sor = e.sorok[e.sorok.length - 1];
            sor.ki += s.slice(2) + '\n';
            if (s.startsWith('< racszamolo: ')) {
                sor.hiba += s.slice(2) + '\n';
                e.kilepes = 1;
            }
        } else {
            throw new Error('not a line of the table: ' + s);
        }
    }
    return esetek;
}

module.exports = { tablaEsetek };
