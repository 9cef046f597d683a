// The page: the text area's lines go through the calculator (szamolo.js) on
// every change, and #eredmenyek gets one item per line, in order, whose text
// is exactly what racszamolo writes for that line. What the page adds for
// the eye (the line echoed, the caret under a message's column) is outside
// the item's text, in an attribute that CSS shows or in a shadow tree, and
// hidden from screen readers, which read the message itself.
(function () {
    'use strict';

    const kifejezesek = document.getElementById('kifejezesek');
    const eredmenyek = document.getElementById('eredmenyek');
    const allapot = document.getElementById('allapot');
    const dobozok = Array.from(document.querySelectorAll('input[data-kapcsolo]'));
    const kOszlop = /^racszamolo: line \d+, column (\d+): /;

    const kSzelet = 1000;  // items shown at once; the rest of a long text a frame later

    let szamolo = null;
    let varakozik = false;
    let generacio = 0;  // counts the updates; an older one stops

    function kapcsolok() {
        return dobozok.filter((d) => d.checked).map((d) => d.dataset.kapcsolo);
    }

    // The text of `forras` before its column `oszlop`. The program counts a
    // UTF-8 sequence as one column, and a byte of none as one too; the text
    // area's text always encodes to valid UTF-8 (a lone surrogate becomes
    // U+FFFD, one character), so a column is a code point: one UTF-16 unit,
    // or two for a character outside the Basic Multilingual Plane.
    function oszlopElott(forras, oszlop) {
        let i = 0;
        for (let n = 1; n < oszlop && i < forras.length; ++n) {
            i += forras.codePointAt(i) > 0xffff ? 2 : 1;
        }
        return forras.slice(0, i);
    }

    // The line as typed, for the eye: the text of an attribute that CSS
    // shows, cheap for many lines. For a message with a column, the line is
    // in a shadow tree instead, with a caret beneath the character it names:
    // an invisible copy of the text before that character, then '^', so the
    // caret lines up whatever the characters' widths.
    function forrasElem(forras, oszlop) {
        const gazda = document.createElement('span');
        gazda.className = 'forras';
        gazda.setAttribute('aria-hidden', 'true');
        if (oszlop === 0) {
            gazda.dataset.forras = forras;
            return gazda;
        }
        const arnyek = gazda.attachShadow({ mode: 'open' });
        const sor = document.createElement('span');
        sor.setAttribute('part', 'sor');
        sor.textContent = forras;
        const jelzo = document.createElement('span');
        jelzo.setAttribute('part', 'jelzo');
        const elotte = document.createElement('span');
        elotte.setAttribute('part', 'elotte');
        elotte.textContent = oszlopElott(forras, oszlop);
        const kalap = document.createElement('span');
        kalap.setAttribute('part', 'kalap');
        kalap.textContent = '^';
        jelzo.append(elotte, kalap);
        arnyek.append(sor, jelzo);
        return gazda;
    }

    // Fills the item of one line: nothing when the program writes nothing for
    // it; otherwise the line echoed, then each line written (step lines,
    // result or message), separated by newlines in the item's text.
    function kitolt(li, forras, ki, hiba) {
        li.replaceChildren();
        li.className = hiba !== '' ? 'hibas' : '';
        if (ki === '') {
            return;
        }
        const m = kOszlop.exec(hiba);
        li.append(forrasElem(forras, m !== null ? Number(m[1]) : 0));
        const sorok = ki.slice(0, -1).split('\n');
        sorok.forEach((s, i) => {
            if (i > 0) {
                li.append('\n');
            }
            const span = document.createElement('span');
            span.className = hiba !== '' && i === sorok.length - 1 ? 'uzenet' : s.startsWith('  ') ? 'lepes' : 'ertek';
            // A line's leading spaces stay in its text, and CSS hangs its
            // continuation lines two characters deeper than the text that
            // follows them. The spaces and the character after them are kept
            // together: a line too long for the window would otherwise break
            // right after its indent.
            const behuzas = /^ */.exec(s)[0].length;
            if (behuzas > 0 && behuzas < s.length) {
                const eleje = document.createElement('span');
                eleje.className = 'behuzas';
                eleje.textContent = s.slice(0, behuzas) + String.fromCodePoint(s.codePointAt(behuzas));
                span.append(eleje, s.slice(eleje.textContent.length));
                span.style.setProperty('--fuggo-behuzas', String(behuzas + 2));
            } else {
                span.textContent = s;
            }
            li.append(span);
        });
    }

    // Brings the items up to date, touching only those whose line or output
    // changed, so that typing in a long text stays quick. Of a long text the
    // first kSzelet items are shown at once and the rest in the next frame,
    // all together: each addition to a long list costs the browser a pass
    // over all of it. A newer change stops an older one.
    function frissit() {
        varakozik = false;
        const sajat = ++generacio;
        const szoveg = kifejezesek.value;
        let sorok;
        try {
            sorok = szamolo.szamol(szoveg, kapcsolok(), true).sorok;
        } catch (hiba) {
            allapot.textContent = 'The calculator stopped: ' + hiba;
            return;
        }
        const forrasok = szoveg.split('\n');
        const elemek = Array.from(eredmenyek.children);
        for (let i = elemek.length - 1; i >= sorok.length; --i) {
            elemek[i].remove();
        }
        const uzenetek = sorok.reduce((n, s) => n + (s.hiba !== '' ? 1 : 0), 0);
        const osszegzes = sorok.length + (sorok.length === 1 ? ' line' : ' lines') + ', ' +
            (uzenetek === 0 ? 'no messages' : uzenetek === 1 ? '1 message' : uzenetek + ' messages');
        let i = 0;
        function szelet() {
            if (sajat !== generacio) {
                return;
            }
            const ujak = document.createDocumentFragment();
            for (const vege = i === 0 ? Math.min(sorok.length, kSzelet) : sorok.length; i < vege; ++i) {
                let li = elemek[i];
                if (li === undefined) {
                    li = document.createElement('li');
                    li.dataset.sor = String(i + 1);
                    ujak.append(li);
                }
                const s = sorok[i];
                const kulcs = forrasok[i] + '\n' + s.szoveg + '\n' + s.hiba;
                if (li.kulcs !== kulcs) {
                    li.kulcs = kulcs;
                    kitolt(li, forrasok[i], s.szoveg, s.hiba);
                }
            }
            eredmenyek.append(ujak);
            if (i < sorok.length) {
                allapot.textContent = 'Showing ' + i + ' of ' + osszegzes + '…';
                requestAnimationFrame(szelet);
            } else {
                allapot.textContent = osszegzes;
            }
        }
        szelet();
    }

    // At most once a frame, however fast the keys come.
    function utemez() {
        if (szamolo !== null && !varakozik) {
            varakozik = true;
            requestAnimationFrame(frissit);
        }
    }

    kifejezesek.addEventListener('input', utemez);
    dobozok.forEach((d) => d.addEventListener('change', utemez));

    RacSzamolo.betolt(RacszamoloModul).then((sz) => {
        szamolo = sz;
        // A box whose flag this build of the program does not know (exit
        // status 2) is shown, but cannot be ticked.
        dobozok.forEach((d) => {
            if (szamolo.szamol('', [d.dataset.kapcsolo], false).allapot === 2) {
                d.checked = false;
                d.disabled = true;
                document.getElementById(d.id + '-sugo').append(' (not in this version)');
            }
        });
        frissit();
    }, (hiba) => {
        allapot.textContent = 'The calculator could not be loaded: ' + hiba;
    });
})();
