// The page: the text area's lines go through the calculator in a worker
// (dolgozo.js) on every change, and #eredmenyek gets one item per line, in
// order, whose text is exactly what racszamolo writes for that line. What the
// page adds for the eye (the line echoed, the caret under a message's column,
// the button past the 32-bit limit) is outside the item's text, in an
// attribute that CSS shows or in a shadow tree, and the echo and the caret are
// hidden from screen readers, which read the message itself.
//
// A long text is drawn in blocks of kBlokk lines: only the blocks near the
// window have items, each other block is one empty item of about its height.
// The text and the options are kept in localStorage, and a link carries them
// in the address's fragment, which never reaches a server. The module says
// which views it offers; the controls of the others are hidden.
/* global racDolgozo */
(function () {
    'use strict';

    const kifejezesek = document.getElementById('kifejezesek');
    const eredmenyek = document.getElementById('eredmenyek');
    const allapot = document.getElementById('allapot');
    const aktualis = document.getElementById('aktualis');
    const jegyzet = document.getElementById('jegyzet');
    // The options: the boxes, each one <input type=checkbox data-kapcsolo>,
    // and the field of --digits; an id is the option's name in the saved
    // state and in a link, data-kapcsolo its flag.
    const dobozok = Array.from(document.querySelectorAll('input[type=checkbox][data-kapcsolo]'));
    const jegyek = document.getElementById('digits');
    const vezerlok = dobozok.concat([jegyek]);
    const korlatlan = document.getElementById('unbounded');
    const lepesek = document.getElementById('steps');
    const magyaraz = document.getElementById('explain');
    const kizaras = document.getElementById('kizaras');
    const jegyekHiba = document.getElementById('digits-hiba');
    const kOszlop = /^racszamolo: line \d+, column (\d+): /;
    const kKorlat = /\b32 bits\b/;

    const kBlokk = 200;  // lines of a block
    const kMind = 1000;  // up to this many lines, every block is drawn
    const kTarolo = 'racszamolo.oldal';
    const kLinkHatar = 2000000;  // characters of an address, Chromium's limit is 2 MiB
    const kMentesKeses = 300;  // ms of quiet before the text is saved

    const dekoder = new TextDecoder();

    // ---- The text's lines

    // The lines of a text: sorKezd[i] is where line i starts, and
    // sorKezd[n] the text's length + 1, as if a newline ended the last.
    function sorokat(szoveg) {
        let n = 1;
        for (let i = szoveg.indexOf('\n'); i !== -1; i = szoveg.indexOf('\n', i + 1)) {
            ++n;
        }
        const kezd = new Uint32Array(n + 1);
        let s = 1;
        for (let i = szoveg.indexOf('\n'); i !== -1; i = szoveg.indexOf('\n', i + 1)) {
            kezd[s++] = i + 1;
        }
        kezd[n] = szoveg.length + 1;
        return { szoveg: szoveg, kezd: kezd, n: n };
    }
    function sorSzovege(t, i) {
        return t.szoveg.slice(t.kezd[i], t.kezd[i + 1] - 1);
    }
    // The line that the character at `hely` is on.
    function sorAhol(t, hely) {
        let a = 0;
        let b = t.n - 1;
        while (a < b) {
            const k = (a + b + 1) >> 1;
            if (t.kezd[k] <= hely) {
                a = k;
            } else {
                b = k - 1;
            }
        }
        return a;
    }
    // The length of the common start of two strings (compared in halves:
    // each comparison is the engine's, far quicker than a loop).
    function kozosEleje(a, b) {
        let lo = 0;
        let hi = Math.min(a.length, b.length);
        while (lo < hi) {
            const k = (lo + hi + 1) >> 1;
            if (a.slice(lo, k) === b.slice(lo, k)) {
                lo = k;
            } else {
                hi = k - 1;
            }
        }
        return lo;
    }
    function kozosVege(a, b, legfeljebb) {
        let lo = 0;
        let hi = Math.min(legfeljebb, a.length, b.length);
        while (lo < hi) {
            const k = (lo + hi + 1) >> 1;
            if (a.slice(a.length - k, a.length - lo) === b.slice(b.length - k, b.length - lo)) {
                lo = k;
            } else {
                hi = k - 1;
            }
        }
        return lo;
    }

    // ---- Results

    // One run's results, as its parts arrive: lines 0 .. kesz-1 are known.
    class Futas {
        constructor(azon, sorok, kapcsolok) {
            this.azon = azon;
            this.sorok = sorok;  // the text's lines (sorokat)
            this.kapcsolok = kapcsolok;
            this.reszek = [];
            this.kesz = 0;
            this.vege = false;
            this.hibak = new Map();  // line -> bytes of its message
            this.levagott = new Map();  // line -> bytes it wrote
            this.elsoKorlat = -1;  // the first line whose message names the 32-bit limit
            this.olvasatlan = sorok.n;
            this.hibaDb = 0;
        }
        Hozzaad(u) {
            this.reszek.push(u);
            for (let i = 0; i < u.hibak.length; i += 2) {
                this.hibak.set(u.hibak[i], u.hibak[i + 1]);
                ++this.hibaDb;
                if (this.elsoKorlat === -1 && kKorlat.test(this.Hiba(u.hibak[i], u))) {
                    this.elsoKorlat = u.hibak[i];
                }
            }
            for (let i = 0; i < u.levagott.length; i += 2) {
                this.levagott.set(u.levagott[i], u.levagott[i + 1]);
            }
            this.kesz = u.ig;
            if (u.vege) {
                this.vege = true;
                this.olvasatlan = u.olvasatlan;
                this.allapot = u.allapot;
                this.elveszett = u.elveszett;
            }
        }
        Resz(i) {
            const r = this.reszek;
            let a = 0;
            let b = r.length - 1;
            while (a < b) {
                const k = (a + b + 1) >> 1;
                if (r[k].tol <= i) {
                    a = k;
                } else {
                    b = k - 1;
                }
            }
            return r[a];
        }
        Bajtok(i) {
            const r = this.Resz(i);
            return r.kezd[i - r.tol + 1] - r.kezd[i - r.tol];
        }
        Ki(i) {
            const r = this.Resz(i);
            const a = r.kezd[i - r.tol];
            const b = r.kezd[i - r.tol + 1];
            return a === b ? '' : dekoder.decode(r.ki.subarray(a, b));
        }
        Hiba(i, resz) {
            const h = this.hibak.get(i);
            if (h === undefined) {
                return '';
            }
            const r = resz || this.Resz(i);
            const b = r.kezd[i - r.tol + 1];
            return dekoder.decode(r.ki.subarray(b - h, b));
        }
    }

    let azon = 0;
    let alap = null;  // the last complete run
    let uj = null;  // the run in progress, or the last one
    // How the lines of uj's text map to alap's: lines below elotag are the
    // same text (and with the same boxes, the same results); from utotag on,
    // line i is alap's line i - eltolas.
    let elotag = 0;
    let utotag = 0;
    let eltolas = 0;
    let azonosKapcsolok = false;

    // What to show for line i: { ki, hiba, friss, olvasatlan, levagott }.
    function nezet(i) {
        if (uj !== null && i < uj.kesz) {
            return {
                ki: uj.Ki(i), hiba: uj.Hiba(i), friss: true, olvasatlan: uj.vege && i >= uj.olvasatlan,
                levagott: uj.levagott.get(i) || 0,
            };
        }
        if (alap !== null && alap !== uj) {
            let j = -1;
            if (i < elotag) {
                j = i;
            } else if (i >= utotag) {
                j = i - eltolas;
            }
            if (j >= 0 && j < alap.sorok.n) {
                return {
                    ki: alap.Ki(j), hiba: alap.Hiba(j), friss: j === i && i < elotag && azonosKapcsolok,
                    olvasatlan: j >= alap.olvasatlan, levagott: alap.levagott.get(j) || 0,
                };
            }
        }
        return { ki: '', hiba: '', friss: false, olvasatlan: false, levagott: 0 };
    }

    // A rough height of line i's item, in pixels, for a block not drawn.
    function becsles(i, sorMagassag) {
        const bajt = uj !== null && i < uj.kesz ? uj.Bajtok(i) : -1;
        if (bajt === 0 || (bajt === -1 && vazlat.kezd[i + 1] - vazlat.kezd[i] <= 1)) {
            return 0;  // nothing written, or an empty line
        }
        if (bajt === -1) {
            return sorMagassag + 8;  // the line's echo, its result still to come
        }
        return (2 + Math.floor(bajt / 60)) * sorMagassag + 8;
    }

    // ---- Drawing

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

    // The button that ticks unbounded, in a shadow tree: not part of the
    // item's text.
    function korlatGomb() {
        const gazda = document.createElement('span');
        gazda.className = 'korlatgomb';
        const gomb = document.createElement('button');
        gomb.type = 'button';
        gomb.setAttribute('part', 'gomb');
        gomb.textContent = 'compute without the 32-bit limit';
        gomb.addEventListener('click', () => {
            korlatlan.checked = true;
            korlatlan.dispatchEvent(new Event('change'));
        });
        gazda.attachShadow({ mode: 'open' }).append(gomb);
        return gazda;
    }

    // The lines a program wrote, as spans: steps, result, message.
    function kimenetSpanok(cel, ki, hiba) {
        const sorok = ki.slice(0, -1).split('\n');
        sorok.forEach((s, i) => {
            if (i > 0) {
                cel.append('\n');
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
            cel.append(span);
        });
    }

    function meret(bajt) {
        return bajt >= 1e6 ? (bajt / 1e6).toFixed(1) + ' MB' : bajt >= 1e3 ? Math.round(bajt / 1e3) + ' kB' : bajt + ' bytes';
    }

    // Fills the item of one line: nothing when the program writes nothing for
    // it and it was read; otherwise the line echoed, then each line written
    // (step lines, result or message), separated by newlines in the item's
    // text. A line after quit shows only its echo, greyed, with CSS's note.
    function kitolt(li, forras, v, gomb) {
        li.replaceChildren();
        li.className = (v.hiba !== '' ? 'hibas' : '') + (v.friss ? '' : ' elavult') + (v.olvasatlan ? ' olvasatlan' : '');
        if (v.olvasatlan) {
            if (forras !== '') {
                li.append(forrasElem(forras, 0));
            }
            return;
        }
        if (v.ki === '') {
            if (!v.friss && forras.trim() !== '') {
                li.append(forrasElem(forras, 0));  // its result is still to come
            }
            return;
        }
        const m = kOszlop.exec(v.hiba);
        li.append(forrasElem(forras, m !== null ? Number(m[1]) : 0));
        if (v.levagott > 0) {
            const megj = document.createElement('span');
            megj.className = 'megjegyzes';
            megj.textContent = 'This line writes ' + meret(v.levagott) + ', too much to show: here is its end.';
            li.append(megj, '\n');
        }
        kimenetSpanok(li, v.ki, v.hiba);
        if (gomb) {
            li.append(korlatGomb());
        }
    }

    // The blocks: jel, the block's first item (empty, of the block's height
    // while it is not drawn), and elemek, the items of its lines when drawn.
    let blokkok = [];
    let vazlat = null;  // the lines drawn for (sorokat)

    function blokkHatar(b) {
        return [b * kBlokk, Math.min(vazlat.n, (b + 1) * kBlokk)];
    }

    // The button's line: the first message naming the limit among the
    // results shown as current, while unbounded is not ticked.
    function gombSora() {
        if (korlatlan.checked || korlatlan.disabled) {
            return -1;
        }
        let sor = -1;
        if (uj !== null && uj.elsoKorlat !== -1) {
            sor = uj.elsoKorlat;
        }
        if (alap !== null && alap !== uj && azonosKapcsolok && alap.elsoKorlat !== -1 && alap.elsoKorlat < elotag &&
            (sor === -1 || alap.elsoKorlat < sor)) {
            sor = alap.elsoKorlat;
        }
        return sor;
    }

    function blokkRajzol(b, gomb) {
        const blokk = blokkok[b];
        const [eleje, vege] = blokkHatar(b);
        if (blokk.elemek === null) {
            blokk.elemek = [];
            blokk.jel.style.height = '';
            blokk.jel.classList.remove('hely');
        }
        blokk.valtozat = valtozat(b);
        const elemek = blokk.elemek;
        while (elemek.length > vege - eleje) {
            elemek.pop().remove();
        }
        const ujak = document.createDocumentFragment();
        for (let i = eleje; i < vege; ++i) {
            let li = elemek[i - eleje];
            if (li === undefined) {
                li = document.createElement('li');
                li.dataset.sor = String(i + 1);
                elemek.push(li);
                ujak.append(li);
            }
            const forras = sorSzovege(vazlat, i);
            const v = nezet(i);
            const g = i === gomb;
            const kulcs = forras + '\n' + v.ki + '\n' + v.hiba + '\n' + v.friss + v.olvasatlan + v.levagott + g;
            if (li.kulcs !== kulcs) {
                li.kulcs = kulcs;
                kitolt(li, forras, v, g);
            }
        }
        (elemek.length > ujak.childNodes.length ? elemek[elemek.length - ujak.childNodes.length - 1] : blokk.jel).after(ujak);
    }

    // What a block's items show, as far as a change of it goes: the run,
    // and whether the run has reached the block's end.
    function valtozat(b) {
        const [eleje, vege] = blokkHatar(b);
        return uj === null ? '' : uj.azon + ':' + (uj.kesz <= eleje ? eleje : Math.min(uj.kesz, vege));
    }

    // Blocks out of view: their items go, and each keeps their height,
    // all measured before any is removed (a measure after a change would lay
    // the page out again); a block not drawn since its lines changed takes a
    // rough height.
    function blokkokElrejt(rejtendo, sorMagassag) {
        const magassagok = rejtendo.map((b) => {
            if (blokkok[b].elemek === null) {
                return -1;
            }
            const teteje = blokkok[b].jel.getBoundingClientRect().top;
            const alja = b + 1 < blokkok.length ? blokkok[b + 1].jel.getBoundingClientRect().top
                : eredmenyek.getBoundingClientRect().bottom;
            return Math.max(0, alja - teteje);
        });
        rejtendo.forEach((b, k) => {
            const blokk = blokkok[b];
            if (magassagok[k] >= 0) {
                blokk.elemek.forEach((li) => li.remove());
                blokk.elemek = null;
                blokk.jel.classList.add('hely');
                blokk.jel.style.height = magassagok[k] + 'px';
                return;
            }
            if (blokk.valtozat === valtozat(b)) {
                return;
            }
            blokk.valtozat = valtozat(b);
            const [eleje, vege] = blokkHatar(b);
            let h = 0;
            for (let i = eleje; i < vege; ++i) {
                h += becsles(i, sorMagassag);
            }
            blokk.jel.style.height = h + 'px';
        });
    }

    // The blocks as many as the lines need.
    function blokkSzam() {
        const kell = Math.max(1, Math.ceil(vazlat.n / kBlokk));
        while (blokkok.length > kell) {
            const blokk = blokkok.pop();
            if (blokk.elemek !== null) {
                blokk.elemek.forEach((li) => li.remove());
            }
            blokk.jel.remove();
        }
        const ujak = document.createDocumentFragment();
        while (blokkok.length < kell) {
            const jel = document.createElement('li');
            jel.className = 'blokk hely';
            jel.setAttribute('aria-hidden', 'true');
            blokkok.push({ jel: jel, elemek: null, valtozat: null });
            ujak.append(jel);
        }
        eredmenyek.append(ujak);
    }

    // The blocks that reach into the window or a window's height around it.
    function latszoBlokkok() {
        if (vazlat.n <= kMind) {
            return [0, blokkok.length];
        }
        const magas = window.innerHeight;
        const fent = -magas;
        const lent = 2 * magas;
        const teteje = (b) => blokkok[b].jel.getBoundingClientRect().top;
        // The first block whose end is below `fent`, the last whose top is above `lent`.
        let a = 0;
        let z = blokkok.length - 1;
        while (a < z) {
            const k = (a + z) >> 1;
            const alja = k + 1 < blokkok.length ? teteje(k + 1) : eredmenyek.getBoundingClientRect().bottom;
            if (alja < fent) {
                a = k + 1;
            } else {
                z = k;
            }
        }
        const elso = a;
        z = blokkok.length - 1;
        while (a < z) {
            const k = (a + z + 1) >> 1;
            if (teteje(k) <= lent) {
                a = k;
            } else {
                z = k - 1;
            }
        }
        return [elso, a + 1];
    }

    // Draws the blocks in view and sizes the rest. Drawn blocks take their
    // real height, which moves those below: a few rounds settle it.
    function rajzol() {
        if (vazlat === null) {
            return;
        }
        blokkSzam();
        const gomb = gombSora();
        const sorMagassag = parseFloat(getComputedStyle(eredmenyek).lineHeight) || 24;
        // A window's height is drawn by a few blocks, whatever their rough
        // heights said.
        const kLegfeljebb = vazlat.n <= kMind ? blokkok.length : 16;
        const rajzolt = new Set();
        for (let kor = 0; kor < 4; ++kor) {
            const [elso, utan] = latszoBlokkok();
            let valtozott = false;
            for (let b = elso; b < Math.min(utan, elso + kLegfeljebb); ++b) {
                if (!rajzolt.has(b)) {
                    valtozott = valtozott || blokkok[b].elemek === null;
                    blokkRajzol(b, gomb);
                    rajzolt.add(b);
                }
            }
            if (!valtozott) {
                break;
            }
        }
        const rejtendo = [];
        for (let b = 0; b < blokkok.length; ++b) {
            if (!rajzolt.has(b)) {
                rejtendo.push(b);
            }
        }
        blokkokElrejt(rejtendo, sorMagassag);
        aktualisFrissit();
    }

    let rajzVar = false;
    function rajzUtemez() {
        if (!rajzVar) {
            rajzVar = true;
            requestAnimationFrame(() => {
                rajzVar = false;
                rajzol();
            });
        }
    }
    window.addEventListener('scroll', rajzUtemez, { passive: true });
    window.addEventListener('resize', rajzUtemez);

    // ---- The status and the line being edited

    function tobbes(n, egy, tobb) {
        return n + (n === 1 ? egy : tobb);
    }

    function allapotFrissit() {
        if (uj === null) {
            return;
        }
        const n = uj.sorok.n;
        if (!uj.vege) {
            allapot.textContent = 'Working: ' + uj.kesz + ' of ' + tobbes(n, ' line', ' lines') + ' done…';
            allapot.classList.add('dolgozik');
            return;
        }
        allapot.classList.remove('dolgozik');
        const utana = n - uj.olvasatlan;
        allapot.textContent = tobbes(n, ' line', ' lines') + (utana > 0 ? ', ' + utana + ' after quit' : '') + ', ' +
            (uj.hibaDb === 0 ? 'no messages' : tobbes(uj.hibaDb, ' message', ' messages')) +
            (uj.elveszett ? '; some output was lost for want of memory' : '');
    }

    // The result of the line the caret is on, beside the text area: in a
    // narrow window the list is below the keyboard. It is also the polite
    // live region that reads the result out.
    let aktualisKulcs = '';
    function aktualisFrissit() {
        if (vazlat === null || kifejezesek.value !== vazlat.szoveg) {
            return;
        }
        const i = sorAhol(vazlat, kifejezesek.selectionEnd);
        const v = nezet(i);
        const sorok = v.ki.slice(0, -1).split('\n');
        const eredmeny = sorok[sorok.length - 1];
        let szoveg;
        if (v.olvasatlan) {
            szoveg = 'not read: after quit';
        } else if (v.ki === '') {
            szoveg = v.friss ? 'writes nothing' : 'working…';
        } else {
            szoveg = eredmeny;
        }
        const kulcs = i + '\n' + szoveg + v.friss + (v.hiba !== '');
        if (kulcs === aktualisKulcs) {
            return;
        }
        aktualisKulcs = kulcs;
        aktualis.dataset.sor = String(i + 1);
        const cim = document.createElement('span');
        cim.className = 'cim';
        cim.textContent = 'Line ' + (i + 1) + ': ';
        const ertek = document.createElement('span');
        ertek.className = 'eredmeny' + (v.hiba !== '' && v.ki !== '' ? ' uzenet' : '') + (v.friss ? '' : ' elavult');
        ertek.textContent = szoveg;
        aktualis.replaceChildren(cim, ertek);
    }
    document.addEventListener('selectionchange', () => {
        if (document.activeElement === kifejezesek) {
            aktualisFrissit();
        }
    });

    // ---- The worker

    const dolgozoForras = URL.createObjectURL(
        new Blob(['(' + racDolgozo.toString() + ')();\n'], { type: 'text/javascript' }));
    let fo = null;  // the worker of the runs
    let tartalek = null;  // one loaded and waiting, for when fo must be stopped
    let fuggo = false;  // a change waits for a worker
    let betoltve = false;

    function ujDolgozo() {
        const w = new Worker(dolgozoForras);
        w.kesz = false;  // loaded and idle
        w.onmessage = (e) => fogad(w, e.data);
        w.onerror = (e) => {
            e.preventDefault();
            leall(w, e.message || 'the worker stopped');
        };
        return w;
    }

    function leall(w, uzenet) {
        if (w !== fo) {
            if (w === tartalek) {
                tartalek.terminate();
                tartalek = null;
            }
            return;
        }
        allapot.textContent = 'The calculator stopped: ' + uzenet;
        fo.terminate();
        fo = tartalek !== null ? tartalek : ujDolgozo();
        tartalek = null;
    }

    function fogad(w, u) {
        if (u.tipus === 'betoltve') {
            w.kesz = true;
            if (w === fo && !betoltve) {
                betoltve = true;
                nezetekBeallit(u.nezetek);
                w.postMessage({ tipus: 'kapcsolok', kapcsolok: vezerlok.filter(kinalt).map(proba) });
                tartalek = ujDolgozo();
            }
            if (fuggo) {
                indit();
            }
        } else if (u.tipus === 'ismeretlen') {
            // An option the module offers but its program does not know (exit
            // status 2) is shown, but cannot be set.
            let volt = false;
            vezerlok.forEach((d) => {
                if (u.kapcsolok.includes(proba(d))) {
                    volt = volt || beallitva(d);
                    torol(d);
                    d.disabled = true;
                    document.getElementById(d.id + '-sugo').append(' (not in this version)');
                }
            });
            jegyekNez();
            if (volt || uj === null) {
                valtozott();
            }
        } else if (u.tipus === 'hiba') {
            leall(w, u.uzenet);
        } else if (u.tipus === 'resz' && w === fo && uj !== null && u.azon === uj.azon) {
            uj.Hozzaad(u);
            if (u.vege) {
                w.kesz = true;
                alap = uj;
                if (!fuggo && !varakozik) {
                    eredmenyek.setAttribute('aria-busy', 'false');
                }
            }
            allapotFrissit();
            if (u.vege) {
                rajzol();
            } else {
                rajzUtemez();
            }
            if (u.vege && fuggo) {
                indit();
            }
        }
    }

    function kapcsolok() {
        const k = dobozok.filter((d) => d.checked).map((d) => d.dataset.kapcsolo);
        const j = jegyszam();
        if (j !== null && j !== '') {
            k.push('--digits=' + j);
        }
        return k;
    }

    // ---- The options

    // Whether the module offers the option's view: its control is shown.
    function kinalt(d) {
        return !d.closest('.opcio').hidden;
    }
    // The flag that asks the program whether it knows the option.
    function proba(d) {
        return d === jegyek ? d.dataset.kapcsolo + '=1' : d.dataset.kapcsolo;
    }
    function beallitva(d) {
        return d === jegyek ? d.value !== '' : d.checked;
    }
    function torol(d) {
        if (d === jegyek) {
            d.value = '';
        } else {
            d.checked = false;
        }
    }
    // Shows the controls of the views the module offers (`nezetek`, their
    // flags) and hides the others, cleared.
    function nezetekBeallit(nezetek) {
        vezerlok.forEach((d) => {
            const van = nezetek.includes(d.dataset.kapcsolo);
            d.closest('.opcio').hidden = !van;
            if (!van) {
                torol(d);
            }
        });
        if (lepesek.checked && magyaraz.checked) {
            kizar(magyaraz);  // a state kept, or a link made by hand
        }
        jegyekNez();
    }

    // Steps and explain are two accounts of the same work, and the program
    // takes one of them (--explain and --steps cannot be combined): the box
    // just ticked unticks the other, and the page says why.
    function kizar(d) {
        const masik = d === lepesek ? magyaraz : lepesek;
        if (d.checked && masik.checked) {
            masik.checked = false;
            const kod = (szoveg) => {
                const c = document.createElement('code');
                c.textContent = szoveg;
                return c;
            };
            kizaras.replaceChildren((masik === lepesek ? 'Steps' : 'Explain') + ' is unticked: steps and explain ' +
                'are two accounts of the same work, and racszamolo takes one at a time (', kod('-e'), ' or ',
                kod('-s'), ', not both).');
        } else {
            kizaras.replaceChildren();
        }
    }

    // The field's value as --digits takes it: '' when it is empty or not
    // offered, null when it is not a whole number from 1 to 100000.
    function jegyszam() {
        if (!kinalt(jegyek) || jegyek.disabled || (jegyek.value === '' && !jegyek.validity.badInput)) {
            return '';
        }
        const n = jegyek.valueAsNumber;
        return jegyek.validity.valid && Number.isInteger(n) ? String(n) : null;
    }
    // Marks the field when its value cannot be passed, and says so: the
    // results are then those without --digits.
    function jegyekNez() {
        const rossz = jegyszam() === null;
        jegyek.setAttribute('aria-invalid', String(rossz));
        const szoveg = rossz ? 'digits needs a whole number from 1 to 100000: until then the results are ' +
            'shown without --digits.' : '';
        if (jegyekHiba.textContent !== szoveg) {
            jegyekHiba.textContent = szoveg;
        }
    }

    // Starts a run of the text as it is now: on the worker if it is idle, or
    // on the one waiting, the stale run ended with its worker.
    function indit() {
        if (fo === null) {
            return;
        }
        if (!fo.kesz) {
            if (tartalek === null || !tartalek.kesz) {
                fuggo = true;
                return;
            }
            fo.terminate();
            fo = tartalek;
            tartalek = ujDolgozo();
        }
        fuggo = false;
        const szoveg = kifejezesek.value;
        const k = kapcsolok();
        const sorok = vazlat !== null && vazlat.szoveg === szoveg ? vazlat : sorokat(szoveg);
        uj = new Futas(++azon, sorok, k.join(' '));
        if (alap !== null) {
            const regi = alap.sorok;
            azonosKapcsolok = alap.kapcsolok === uj.kapcsolok;
            if (regi.szoveg === szoveg) {
                elotag = sorok.n;
                utotag = sorok.n;
                eltolas = 0;
            } else {
                const e = kozosEleje(regi.szoveg, szoveg);
                const v = kozosVege(regi.szoveg, szoveg, Math.min(regi.szoveg.length, szoveg.length) - e);
                // Lines wholly in the common start, newline and all (those
                // before the line of its end); lines whose newline before
                // them is in the common end.
                elotag = sorAhol(sorok, e);
                const hatar = szoveg.length - v;
                utotag = sorok.n;
                for (let i = sorok.n - 1; i > elotag && sorok.kezd[i] > hatar; --i) {
                    utotag = i;
                }
                eltolas = sorok.n - regi.n;
            }
        }
        vazlat = sorok;
        fo.kesz = false;
        fo.postMessage({ tipus: 'szamol', azon: uj.azon, szoveg: szoveg, kapcsolok: k });
        allapotFrissit();
        rajzol();
    }

    // A change of a text up to this long starts a run at once; a longer one
    // at most once a frame, however fast the keys come, since finding its
    // lines takes a while.
    const kAzonnal = 1000000;
    let varakozik = false;
    function valtozott() {
        eredmenyek.setAttribute('aria-busy', 'true');
        if (kifejezesek.value.length <= kAzonnal && !varakozik && fo !== null) {
            indit();
            return;
        }
        if (!varakozik) {
            varakozik = true;
            requestAnimationFrame(() => {
                varakozik = false;
                indit();
            });
        }
    }

    // ---- Kept across reloads, and shared by a link

    // The text and the options: opciok holds each box's id with whether it
    // is ticked, and digits the field's text.
    function allas() {
        const opciok = {};
        dobozok.forEach((d) => { opciok[d.id] = d.checked; });
        opciok[jegyek.id] = jegyek.value;
        return { szoveg: kifejezesek.value, opciok: opciok };
    }
    function beallit(a) {
        kifejezesek.value = a.szoveg;
        // Before the module is loaded every option is taken: those it does
        // not offer are cleared then (nezetekBeallit).
        const van = (d) => !d.disabled && (!betoltve || kinalt(d)) &&
            Object.prototype.hasOwnProperty.call(a.opciok, d.id);
        dobozok.forEach((d) => {
            if (van(d)) {
                d.checked = a.opciok[d.id] === true;
            }
        });
        if (van(jegyek)) {
            jegyek.value = typeof a.opciok[jegyek.id] === 'string' ? a.opciok[jegyek.id] : '';
        }
        kizaras.textContent = '';
        if (betoltve && lepesek.checked && magyaraz.checked) {
            kizar(magyaraz);
        }
        jegyekNez();
    }

    function jegyez(szoveg) {
        jegyzet.textContent = szoveg;
        jegyzet.hidden = szoveg === '';
    }

    let linkbol = false;  // the text is a link's, not yet changed: not saved
    let mentesIdozito = 0;
    let mentesJegyzet = false;
    function ment() {
        clearTimeout(mentesIdozito);
        mentesIdozito = 0;
        if (linkbol) {
            return;
        }
        try {
            localStorage.setItem(kTarolo, JSON.stringify(allas()));
            if (mentesJegyzet) {
                mentesJegyzet = false;
                jegyez('');
            }
        } catch (e) {
            mentesJegyzet = true;
            jegyez('The text (' + meret(kifejezesek.value.length) + ') is too long to keep in this browser: ' +
                'after a reload, the last text that fitted comes back.');
        }
    }
    function mentesUtemez() {
        if (linkbol) {
            // The first change to a link's text: from now on it is the
            // learner's own, kept as any other, and the address drops it.
            linkbol = false;
            history.replaceState(null, '', location.pathname + location.search);
        }
        clearTimeout(mentesIdozito);
        mentesIdozito = setTimeout(ment, kMentesKeses);
    }
    window.addEventListener('pagehide', () => {
        if (mentesIdozito !== 0) {
            ment();
        }
    });

    // The state a fragment "#o=steps,decimal&digits=50&t=TEXT" holds, or null.
    function linkAllas(toredek) {
        try {
            const p = new URLSearchParams(toredek);
            const t = p.get('t');
            if (t === null) {
                return null;
            }
            const ki = (p.get('o') || '').split(',').filter((o) => o !== '');
            const opciok = {};
            dobozok.forEach((d) => { opciok[d.id] = ki.includes(d.id); });
            opciok[jegyek.id] = p.get(jegyek.id) || '';
            return { szoveg: t, opciok: opciok };
        } catch (e) {
            return null;
        }
    }
    function linkbolBetolt() {
        const toredek = location.hash.slice(1);
        if (toredek === '') {
            return false;
        }
        const a = linkAllas(toredek);
        if (a === null) {
            jegyez('The link in the address could not be read, so it is ignored.');
            history.replaceState(null, '', location.pathname + location.search);
            return false;
        }
        beallit(a);
        linkbol = true;
        jegyez('The text and the options are the link\'s; a change makes them yours, kept in this browser.');
        return true;
    }
    function mentettBetolt() {
        try {
            const a = JSON.parse(localStorage.getItem(kTarolo));
            if (a !== null && typeof a.szoveg === 'string' && typeof a.opciok === 'object' && a.opciok !== null) {
                beallit(a);
            }
        } catch (e) {
            // nothing kept, or not readable: the page's own example stays
        }
    }

    function linkKeszit() {
        const p = new URLSearchParams();
        p.set('o', dobozok.filter((d) => d.checked).map((d) => d.id).join(','));
        if (jegyek.value !== '') {
            p.set(jegyek.id, jegyek.value);
        }
        p.set('t', kifejezesek.value);
        const toredek = p.toString();
        const cim = location.href.replace(/#.*$/, '') + '#' + toredek;
        if (cim.length > kLinkHatar) {
            jegyez('The text is too long for a link (' + meret(kifejezesek.value.length) + '; a link holds about ' +
                meret(kLinkHatar / 3) + ' of text).');
            return;
        }
        ment();
        history.replaceState(null, '', '#' + toredek);
        linkbol = true;
        const kesz = () => jegyez('The link is copied, and it is in the address: it opens this text with these options.');
        const kezzel = () => jegyez('The link is in the address: copy it from there. It opens this text with these options.');
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(cim).then(kesz, kezzel);
        } else {
            kezzel();
        }
    }

    // Empties the text as the browser's own editing would, so that one undo
    // brings it back.
    function urit() {
        kifejezesek.focus();
        kifejezesek.select();
        if (kifejezesek.value !== '' && !document.execCommand('delete')) {
            kifejezesek.setRangeText('', 0, kifejezesek.value.length, 'start');
            kifejezesek.dispatchEvent(new Event('input'));
        }
    }

    // ---- Start

    if (!linkbolBetolt()) {
        mentettBetolt();
    }
    window.addEventListener('hashchange', () => {
        if (linkbolBetolt()) {
            valtozott();
        }
    });
    kifejezesek.addEventListener('input', () => {
        mentesUtemez();
        valtozott();
    });
    dobozok.forEach((d) => d.addEventListener('change', () => {
        if (d === lepesek || d === magyaraz) {
            kizar(d);
        }
        mentesUtemez();
        valtozott();
    }));
    jegyek.addEventListener('input', () => {
        jegyekNez();
        mentesUtemez();
        valtozott();
    });
    document.getElementById('ures').addEventListener('click', urit);
    document.getElementById('link').addEventListener('click', linkKeszit);

    fo = ujDolgozo();
})();
