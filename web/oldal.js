// The page: the text area's lines go through the calculator (szamolo.js) on
// every change, and #eredmenyek gets one item per line, in order, whose text
// is exactly what racszamolo writes for that line. What the page adds for
// the eye (the line echoed, the caret under a message's column) is in a
// shadow tree, outside the item's text, and hidden from screen readers,
// which read the message itself.
(function () {
    'use strict';

    const kifejezesek = document.getElementById('kifejezesek');
    const eredmenyek = document.getElementById('eredmenyek');
    const allapot = document.getElementById('allapot');
    const dobozok = Array.from(document.querySelectorAll('input[data-kapcsolo]'));
    const kOszlop = /^racszamolo: line \d+, column (\d+): /;
    const kodolo = new TextEncoder();
    const dekoder = new TextDecoder();

    let szamolo = null;
    let varakozik = false;

    function kapcsolok() {
        return dobozok.filter((d) => d.checked).map((d) => d.dataset.kapcsolo);
    }

    // The line as typed and, for a message with a column, a caret beneath the
    // byte it names: an invisible copy of the text before that byte, then '^',
    // so the caret lines up whatever the characters' widths.
    function forrasElem(forras, oszlop) {
        const gazda = document.createElement('span');
        gazda.className = 'forras';
        gazda.setAttribute('aria-hidden', 'true');
        const arnyek = gazda.attachShadow({ mode: 'open' });
        const sor = document.createElement('span');
        sor.setAttribute('part', 'sor');
        sor.textContent = forras;
        arnyek.append(sor);
        if (oszlop > 0) {
            const jelzo = document.createElement('span');
            jelzo.setAttribute('part', 'jelzo');
            const elotte = document.createElement('span');
            elotte.setAttribute('part', 'elotte');
            // Columns count bytes; the text before the byte is what the
            // bytes before it decode to.
            elotte.textContent = dekoder.decode(kodolo.encode(forras).subarray(0, oszlop - 1));
            const kalap = document.createElement('span');
            kalap.setAttribute('part', 'kalap');
            kalap.textContent = '^';
            jelzo.append(elotte, kalap);
            arnyek.append(jelzo);
        }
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
            span.textContent = s;
            li.append(span);
        });
    }

    function frissit() {
        varakozik = false;
        const szoveg = kifejezesek.value;
        const eredmeny = szamolo.szamol(szoveg, kapcsolok(), true);
        const forrasok = szoveg.split('\n');
        const sorok = eredmeny.sorok;
        while (eredmenyek.children.length > sorok.length) {
            eredmenyek.lastElementChild.remove();
        }
        let uzenetek = 0;
        sorok.forEach((s, i) => {
            let li = eredmenyek.children[i];
            if (li === undefined) {
                li = document.createElement('li');
                li.dataset.sor = String(i + 1);
                eredmenyek.append(li);
            }
            const kulcs = forrasok[i] + '\n' + s.szoveg + '\n' + s.hiba;
            if (li.kulcs !== kulcs) {
                li.kulcs = kulcs;
                kitolt(li, forrasok[i], s.szoveg, s.hiba);
            }
            uzenetek += s.hiba !== '' ? 1 : 0;
        });
        allapot.textContent = sorok.length + (sorok.length === 1 ? ' line' : ' lines') + ', ' +
            (uzenetek === 0 ? 'no messages' : uzenetek === 1 ? '1 message' : uzenetek + ' messages');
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
        frissit();
    }, (hiba) => {
        allapot.textContent = 'The calculator could not be loaded: ' + hiba;
    });
})();
