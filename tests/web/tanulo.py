"""The web page as a learner keeps and shares it, in Chromium, driven by
selenium: the result of the line being edited in sight, the text and the
options kept across reloads and carried by a link, the views mixed, digits
and explain (and explain's exclusion of steps), the way past the 32-bit
limit, the lines after quit, typing during a long evaluation, a long paste,
no violation that axe-core finds, nothing loaded from the network and no
message in the browser's console. The checks of explain run only when the
page's module offers it, and are skipped otherwise.

Each check runs in a narrow and a wide window, in the light and the dark
scheme, from the file system and from a server on 127.0.0.1: four rounds
that together give each check each of these.

    python3 tanulo.py SITE_DIR RACSZAMOLO SCREENSHOT_DIR AXE_JS

AXE_JS is axe-core's axe.min.js (tests/web/package.json, `npm ci`).
"""

import json
import pathlib
import sys
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

AXE = pathlib.Path(sys.argv.pop(4)).read_text()

import bongeszo  # noqa: E402  (its arguments are the first three)
from bongeszo import SITE, KEPEK, Server, offered, program  # noqa: E402

PHONE = (390, 600)  # a phone with its keyboard open
WIDE = (1280, 900)

# The text a check starts from.
SIXTY = [f"{i}/7 + {i % 5}" for i in range(1, 61)]


class Tanulo(bongeszo.Oldal):
    # ---- helpers

    def set_text(self, text):
        """Puts `text` into the text area as a paste does, and waits for its results."""
        self.driver.execute_script(
            "const t = document.getElementById('kifejezesek'); t.value = arguments[0];"
            " t.dispatchEvent(new Event('input'));", text)
        self.settle()

    def options(self):
        """The boxes ticked, in the page's order, and the digits field's text."""
        d = self.driver
        return ([name for name in bongeszo.BOXES if d.find_element(By.ID, name).is_selected()],
                d.find_element(By.ID, "digits").get_attribute("value"))

    def note(self):
        return self.driver.execute_script("const j = document.getElementById('jegyzet'); return j.hidden ? '' : j.textContent;")

    def line_items(self):
        """{line number: text} of the items drawn."""
        return {int(s): t for _, s, t in self.shown()}

    def axe(self, state):
        """Runs axe-core on the page as it is; no violation may be found."""
        d = self.driver
        if not d.execute_script("return typeof axe !== 'undefined';"):
            d.execute_script(AXE)
        result = d.execute_async_script(
            "const done = arguments[0];"
            " axe.run(document, { resultTypes: ['violations'], preload: false }).then("
            "  (r) => done(r.violations.map((v) => [v.id, v.help, v.nodes.map((n) => n.target.join(' '))])),"
            "  (e) => done([['axe failed', String(e), []]]));")
        print(f"axe-core, {self.round} {state}: {len(result)} violations", file=sys.stderr)
        self.assertEqual(result, [], f"axe-core in {self.round} {state}")

    # ---- the checks

    def check_answers_in_sight(self, size):
        """Typing on line 1, 20 and 60 of 60: the line's result is on the
        screen, in its item or beside the text area."""
        d = self.driver
        self.set_text("\n".join(SIXTY))
        area = d.find_element(By.ID, "kifejezesek")
        area.click()
        lines = list(SIXTY)
        for line in (1, 20, 60):
            area.send_keys(Keys.CONTROL, Keys.HOME)
            for _ in range(line - 1):
                area.send_keys(Keys.DOWN)
            area.send_keys(Keys.END, " * 2")
            lines[line - 1] += " * 2"
            self.settle()
            self.assertEqual(area.get_attribute("value"), "\n".join(lines))
            want = program(lines, [])[line - 1]
            seen = d.execute_script("""
                const n = arguments[0];
                const inView = (e) => {
                    const r = e.getBoundingClientRect();
                    return r.height > 0 && r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
                };
                const li = document.querySelector('#eredmenyek li[data-sor="' + n + '"]');
                const a = document.getElementById('aktualis');
                return [li !== null && inView(li) ? li.textContent : null,
                        a.dataset.sor === String(n) && inView(a) ? a.textContent : null,
                        document.activeElement.id];
            """, line)
            self.assertEqual(seen[2], "kifejezesek")
            self.assertTrue(seen[0] == want or seen[1] == f"Line {line}: {want}",
                            f"line {line} in {size}: {seen} for {want!r}")
            # The copy beside the text area is there in any window.
            self.assertEqual(seen[1], f"Line {line}: {want}", f"line {line} in {size}")
            d.save_screenshot(str(KEPEK / f"tanulo-{self.round}-line{line}.png"))
        if size == WIDE:
            # Side by side: the results' column right of the text area.
            left, right = d.execute_script(
                "return [document.getElementById('kifejezesek').getBoundingClientRect().right,"
                " document.getElementById('eredmenyek').getBoundingClientRect().left];")
            self.assertGreater(right, left)

    def check_kept(self, url, size):
        """The text and the boxes come back after a reload; Empty clears the
        text, and one undo brings it back."""
        d = self.driver
        text = "x = 1/17\nans * 3\n65536 * 65536"
        kept = ["-d", "-n", "-m", "--digits", "7"]
        self.set_text(text)
        self.tick(["decimal", "normal", "mixed"], "7")
        self.open(url, size, keep=True)
        self.assertEqual(d.find_element(By.ID, "kifejezesek").get_attribute("value"), text)
        self.assertEqual(self.options(), (["decimal", "normal", "mixed"], "7"))
        self.assertEqual(self.line_items()[2], program(text.split("\n"), kept)[1])
        d.find_element(By.ID, "ures").click()
        self.settle()
        area = d.find_element(By.ID, "kifejezesek")
        self.assertEqual(area.get_attribute("value"), "")
        self.axe("empty")
        area.send_keys(Keys.CONTROL, "z")
        self.settle()
        self.assertEqual(area.get_attribute("value"), text)
        self.assertEqual(self.line_items()[1], program(text.split("\n"), kept)[0])

    def check_link(self, url, size):
        """Link puts the text and the boxes into the fragment; the address
        opens them ahead of what was kept; a fragment that cannot be read is
        ignored with a note; a text of 6 MB gets no link, with a note."""
        d = self.driver
        text = "y = 2/3 # shared\n(y + 1)^2 / 7\n1 \u00e9 & % + #"
        self.set_text(text)
        self.tick(["steps", "mixed"], "12")
        d.find_element(By.ID, "link").click()
        WebDriverWait(d, 5).until(lambda d: "link" in self.note())
        link = d.current_url
        self.assertIn("#", link)
        self.assertNotIn("?", link)
        self.assertTrue(link.startswith(url + "#"), link)
        self.assertIn("digits=12", link)
        # Something else kept, then the link opened afresh.
        self.set_text("1/2")
        self.tick(["decimal"])
        d.get("about:blank")
        self.open(link, size, keep=True)
        self.assertEqual(d.find_element(By.ID, "kifejezesek").get_attribute("value"), text)
        self.assertEqual(self.options(), (["steps", "mixed"], "12"))
        self.assertEqual([t for _, _, t in self.shown()], program(text.split("\n"), ["-s", "-m", "--digits", "12"]))
        self.axe("steps, mixed and digits (opened from a link)")
        # A fragment that cannot be read: ignored, what was kept is shown.
        d.get("about:blank")
        self.open(url + "#%E0%A4%A", size, keep=True)
        self.assertIn("could not be read", self.note())
        self.assertEqual(d.find_element(By.ID, "kifejezesek").get_attribute("value"), "1/2")
        # 6 MB: the page computes it, the link refuses it.
        big = "x = 0\n" + "x = 1/3 + 3/6 - x\n" * 333334
        self.driver.execute_script(
            "const t = document.getElementById('kifejezesek'); t.value = arguments[0];"
            " t.dispatchEvent(new Event('input'));", big)
        self.settle(timeout=240)
        self.assertEqual(d.find_element(By.ID, "allapot").text, "333336 lines, no messages")
        d.find_element(By.ID, "link").click()
        WebDriverWait(d, 5).until(lambda d: "too long for a link" in self.note())
        self.assertNotIn("#", d.current_url)
        self.set_text("")

    def check_past_32_bits(self):
        """One button, beside the first message that names the limit, ticks
        unbounded."""
        d = self.driver
        lines = ["1/2", "65536 * 65536", "2147483647 + 1", "3000000000", "1/3"]
        self.set_text("\n".join(lines))
        self.tick([])
        buttons = d.execute_script(
            "return Array.from(document.querySelectorAll('#eredmenyek li[data-sor]'),"
            " (li) => [li.dataset.sor, li.querySelector('.korlatgomb') ? li.querySelector('.korlatgomb')"
            ".shadowRoot.querySelector('button').textContent : null]).filter((x) => x[1] !== null);")
        self.assertEqual(buttons, [["2", "compute without the 32-bit limit"]])
        self.assertEqual([t for _, _, t in self.shown()], program(lines, []))
        self.axe("messages")
        d.execute_script("document.querySelector('#eredmenyek li[data-sor=\"2\"]').scrollIntoView();")
        d.save_screenshot(str(KEPEK / f"tanulo-{self.round}-32bits.png"))
        d.execute_script("document.querySelector('#eredmenyek .korlatgomb').shadowRoot.querySelector('button').click();")
        self.settle()
        self.assertTrue(d.find_element(By.ID, "unbounded").is_selected())
        self.assertEqual([t for _, _, t in self.shown()], program(lines, ["-u"]))
        self.assertEqual(d.execute_script("return document.querySelectorAll('#eredmenyek .korlatgomb').length;"), 0)
        self.tick([])

    def check_quit(self):
        """The lines after quit: greyed, "not read: after quit", counted."""
        d = self.driver
        lines = ["1/2", "x = 3", "", "x / 4 $", "quit", "x", "2/4", ""]
        self.set_text("\n".join(lines))
        self.assertEqual(d.find_element(By.ID, "allapot").text, "8 lines, 3 after quit, 1 message")
        native = program(lines[:5], [])
        items = d.execute_script(
            "return Array.from(document.querySelectorAll('#eredmenyek li[data-sor]'), (li) => [li.textContent,"
            " li.classList.contains('olvasatlan'), getComputedStyle(li, '::after').content, getComputedStyle(li).color,"
            " li.getBoundingClientRect().height > 0]);")
        self.assertEqual([i[0] for i in items], native + ["", "", ""])
        for text, unread, after, color, shown in items[5:]:
            self.assertTrue(unread)
            self.assertEqual(after, '"not read: after quit"')
            self.assertTrue(shown)
        self.assertFalse(any(i[1] for i in items[:5]))
        self.assertNotEqual(items[5][3], items[0][3], "a line after quit is greyed")
        d.execute_script("document.querySelector('#eredmenyek li[data-sor=\"4\"]').scrollIntoView();")
        d.save_screenshot(str(KEPEK / f"tanulo-{self.round}-quit.png"))

    def check_accessible(self):
        """The states the checks above do not reach, and what a screen
        reader gets: the live region, the labels, the carets hidden."""
        d = self.driver
        self.set_text("\n".join(bongeszo.LINES))
        self.tick([])
        self.axe("results and messages")
        facts = d.execute_script("""
            const a = document.getElementById('aktualis');
            const unlabelled = Array.from(document.querySelectorAll('input, textarea, button')).filter((c) =>
                !(c.labels && c.labels.length) && !c.getAttribute('aria-label') && c.textContent.trim() === '');
            const carets = Array.from(document.querySelectorAll('#eredmenyek .forras')).every(
                (f) => f.getAttribute('aria-hidden') === 'true');
            return [a.getAttribute('aria-live'), unlabelled.length, carets,
                    document.querySelectorAll('#eredmenyek .forras').length];
        """)
        self.assertEqual(facts[:3], ["polite", 0, True])
        self.assertGreater(facts[3], 0)
        self.tick(["steps"])
        self.axe("steps")
        self.tick([])

    def check_views(self):
        """mixed, and the digits field: from 1 to 100000 it passes --digits;
        any other value is marked, the page says why, and the results are
        those without it until the value is mended."""
        d = self.driver
        lines = bongeszo.LINES + ["1/2147483647", "-11/4"]
        self.set_text("\n".join(lines))
        self.tick(["mixed"])
        self.assertEqual([t for _, _, t in self.shown()], program(lines, ["-m"]))
        self.axe("mixed")
        for digits in ("1", "100000"):
            self.tick(["mixed"], digits)
            self.assertEqual([t for _, _, t in self.shown()], program(lines, ["-m", "--digits", digits]))
            self.assertEqual(self.field_note(), ["false", ""])
        self.axe("digits set")
        field = d.find_element(By.ID, "digits")
        for bad in ("0", "100001", "2.5", "-3", "1e"):
            field.send_keys(Keys.CONTROL, "a")
            field.send_keys(bad)
            self.settle()
            self.assertEqual(self.field_note(), ["true", "digits needs a whole number from 1 to 100000: until then the "
                                                 "results are shown without --digits."], bad)
            self.assertEqual([t for _, _, t in self.shown()], program(lines, ["-m"]), bad)
        self.axe("digits not a whole number from 1 to 100000")
        d.execute_script("document.querySelector('fieldset').scrollIntoView();")
        d.save_screenshot(str(KEPEK / f"tanulo-{self.round}-digits.png"))
        # Mended, the note goes.
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys("3")
        self.settle()
        self.assertEqual(self.field_note(), ["false", ""])
        self.assertEqual([t for _, _, t in self.shown()], program(lines, ["-m", "--digits", "3"]))
        self.tick([])

    def field_note(self):
        """The digits field's aria-invalid, and what the page says of its value."""
        return self.driver.execute_script(
            "return [document.getElementById('digits').getAttribute('aria-invalid'),"
            " document.getElementById('digits-hiba').textContent];")

    def exclusion_note(self):
        """What the page says of a box that another unticked, if it is in sight."""
        e = self.driver.find_element(By.ID, "kizaras")
        return e.text if e.is_displayed() else ""

    def check_explain(self, url, size):
        """explain gives the program's -e lines; steps and explain cannot
        both be ticked: ticking one unticks the other, and the page says why.
        explain is kept and linked as the other boxes are."""
        if "-e" not in offered():
            self.skipTest("the page's module does not offer explain (-e) yet (RacszamoloWeb.cpp's kNezetek)")
        d = self.driver
        lines = ["3/4 + 5/6", "2/3 * 1 1/2", "0.1(6) - 1/6", "(2/3)^-2", "65536 * 65536", "1/3 - 1/3"]
        self.set_text("\n".join(lines))
        self.tick(["steps"])
        self.assertEqual(self.exclusion_note(), "")
        d.find_element(By.ID, "explain").send_keys(Keys.SPACE)
        self.settle()
        self.assertEqual(self.options(), (["explain"], ""))
        self.assertEqual(self.exclusion_note(), "Steps is unticked: steps and explain are two accounts of the same "
                         "work, and racszamolo takes one at a time (-e or -s, not both).")
        self.assertEqual(d.find_element(By.ID, "kizaras").get_attribute("role"), "status")
        self.assertEqual([t for _, _, t in self.shown()], program(lines, ["-e"]))
        self.axe("explain, the note on steps shown")
        d.execute_script("document.querySelector('fieldset').scrollIntoView();")
        d.save_screenshot(str(KEPEK / f"tanulo-{self.round}-explain.png"))
        d.find_element(By.ID, "steps").send_keys(Keys.SPACE)
        self.settle()
        self.assertEqual(self.options(), (["steps"], ""))
        self.assertTrue(self.exclusion_note().startswith("Explain is unticked: "), self.exclusion_note())
        self.assertEqual([t for _, _, t in self.shown()], program(lines, ["-s"]))
        # A change that unticks nothing: the note goes.
        self.tick([])
        self.assertEqual(self.exclusion_note(), "")
        # With the others, kept across a reload.
        self.tick(["explain", "decimal", "mixed", "unbounded"], "4")
        self.assertEqual([t for _, _, t in self.shown()], program(lines, ["-e", "-d", "-m", "-u", "--digits", "4"]))
        self.open(url, size, keep=True)
        self.assertEqual(self.options(), (["explain", "decimal", "mixed", "unbounded"], "4"))
        self.assertEqual([t for _, _, t in self.shown()], program(lines, ["-e", "-d", "-m", "-u", "--digits", "4"]))
        # A link made by hand with both: explain is taken, and the page says why.
        d.get("about:blank")
        self.open(url + "#o=steps,explain&t=1%2F3%2B1%2F6", size, keep=True)
        self.assertEqual(self.options(), (["explain"], ""))
        self.assertTrue(self.exclusion_note().startswith("Steps is unticked: "), self.exclusion_note())
        self.assertEqual([t for _, _, t in self.shown()], program(["1/3+1/6"], ["-e"]))
        self.tick([])

    def check_responsive(self):
        """Ten long approx lines with -u: typing goes on while they run, the
        lines below the edit are marked stale, those above are kept."""
        d = self.driver
        long = ["approx(3^41000 / 2^64900, 10^19000)"] * 10
        lines = ["1/3", "2/3"] + long + ["1/4"]
        self.set_text("\n".join(lines))
        self.tick(["unbounded"])
        self.settle(timeout=120)
        d.execute_script("""
            window.viszonylag = [];
            document.getElementById('kifejezesek').addEventListener('keydown',
                (e) => viszonylag.push(performance.now() - e.timeStamp));
        """)
        area = d.find_element(By.ID, "kifejezesek")
        area.click()
        area.send_keys(Keys.CONTROL, Keys.HOME)
        area.send_keys(Keys.DOWN)
        area.send_keys(Keys.END)
        for c in " + 0":
            area.send_keys(c)
            time.sleep(0.05)
        state = d.execute_script(
            "return [document.getElementById('eredmenyek').getAttribute('aria-busy'),"
            " Array.from(document.querySelectorAll('#eredmenyek li[data-sor]'), (li) => li.classList.contains('elavult')),"
            " viszonylag];")
        self.assertEqual(state[0], "true", "the run is not over yet")
        self.assertEqual(state[1][0], False, "line 1 is above the edit")
        self.assertTrue(all(state[1][2:]), "the lines from the edit on are stale")
        self.assertLess(max(state[2]), 100, f"key presses waited {state[2]} ms")
        print(f"key presses during a long run reached the text area after {max(state[2]):.1f} ms at most",
              file=sys.stderr)
        self.settle(timeout=120)
        lines[1] += " + 0"
        self.assertEqual([t for _, _, t in self.shown()], program(lines, ["-u"]))
        self.tick([])

    def check_network_and_console(self, url):
        """Everything the page loaded came from its own folder or itself,
        and the console has no message."""
        d = self.driver
        origin = url.rsplit("/", 1)[0] + "/"
        names = [m["params"]["request"]["url"] for m in
                 (json.loads(e["message"])["message"] for e in d.get_log("performance"))
                 if m["method"] == "Network.requestWillBeSent"]
        self.assertIn(url, [n.split("#")[0] for n in names])
        for n in names:
            self.assertTrue(n.startswith(origin) or n.startswith("blob:") or n.startswith("data:"), n)
        icon = d.execute_script(
            "return new URL(document.querySelector('link[rel=icon]').getAttribute('href'), location.href).href;")
        self.assertEqual(icon, origin + "favicon.svg")
        logs = [e for e in d.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(logs, [])

    def run_round(self, url, size, dark):
        self.round = ("narrow" if size == PHONE else "wide") + ("-dark" if dark else "-light") + \
            ("-file" if url.startswith("file:") else "-http")
        d = self.driver
        d.execute_cdp_cmd("Emulation.setEmulatedMedia",
                          {"features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})
        try:
            d.get_log("performance")
            self.open(url, size)
            d.get_log("browser")
            self.check_answers_in_sight(size)
            self.check_past_32_bits()
            self.check_quit()
            self.check_accessible()
            self.check_views()
            self.check_network_and_console(url)
            self.check_kept(url, size)
            self.check_link(url, size)
            self.check_network_and_console(url)
        finally:
            d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_narrow_light_file(self):
        self.run_round((SITE / "index.html").as_uri(), PHONE, False)

    def test_wide_dark_file(self):
        self.run_round((SITE / "index.html").as_uri(), WIDE, True)

    def test_narrow_dark_server(self):
        with Server() as url:
            self.run_round(url, PHONE, True)

    def test_wide_light_server(self):
        with Server() as url:
            self.run_round(url, WIDE, False)

    def test_explain_narrow_dark_file(self):
        self.round = "narrow-dark-file"
        self.explain_round((SITE / "index.html").as_uri(), PHONE, True)

    def test_explain_wide_light_server(self):
        self.round = "wide-light-http"
        with Server() as url:
            self.explain_round(url, WIDE, False)

    def explain_round(self, url, size, dark):
        d = self.driver
        d.execute_cdp_cmd("Emulation.setEmulatedMedia",
                          {"features": [{"name": "prefers-color-scheme", "value": "dark" if dark else "light"}]})
        try:
            self.open(url, size)
            self.check_explain(url, size)
        finally:
            d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def test_a_view_not_offered_is_hidden(self):
        """While the module does not offer explain, its box is out of sight
        and never passed: neither a link nor what was kept ticks it."""
        if "-e" in offered():
            self.skipTest("the page's module offers explain (-e): test_explain_* check its box")
        self.round = "wide-light-file"
        url = (SITE / "index.html").as_uri()
        d = self.driver
        self.open(url + "#o=steps,explain&t=1%2F3%2B1%2F6", WIDE)
        self.assertFalse(d.find_element(By.ID, "explain").is_displayed())
        self.assertEqual(self.options(), (["steps"], ""))
        self.assertEqual(self.exclusion_note(), "")
        self.assertEqual([t for _, _, t in self.shown()], program(["1/3+1/6"], ["-s"]))
        d.execute_script("localStorage.setItem('racszamolo.oldal', JSON.stringify("
                         "{ szoveg: '1/3', opciok: { explain: true, decimal: true } }));")
        d.get("about:blank")
        self.open(url, WIDE, keep=True)
        self.assertEqual(self.options(), (["decimal"], ""))
        self.assertEqual([t for _, _, t in self.shown()], program(["1/3"], ["-d"]))

    def test_responsive_during_a_long_run(self):
        self.round = "wide-light-file"
        self.open((SITE / "index.html").as_uri(), WIDE)
        self.check_responsive()

    def test_responsive_during_a_long_run_narrow_server(self):
        self.round = "narrow-dark-http"
        with Server() as url:
            self.open(url, PHONE)
            self.check_responsive()


    def test_a_line_too_long_to_show(self):
        """A line whose steps are more than the page keeps (16 MiB) says so,
        and shows the end of them with its result; the line after it is
        shown as usual."""
        self.round = "wide-light-file"
        self.open((SITE / "index.html").as_uri(), WIDE)
        n = 400000
        self.set_text("1" + "+1" * (n - 1) + "\n1/2")
        self.tick(["steps"])
        self.settle(timeout=120)
        items = self.line_items()
        self.assertRegex(items[1], r"^This line writes [0-9.]+ MB, too much to show: here is its end\.\n  \(")
        self.assertTrue(items[1].endswith(f"\n({n}/1)"), items[1][-100:])
        self.assertEqual(items[2], program(["1/2"], ["-s"])[0])
        self.driver.save_screenshot(str(KEPEK / "tanulo-too-long.png"))
        self.tick([])


# The tests of bongeszo.Oldal run in bongeszo.py, not again here.
for name in [n for n in dir(bongeszo.Oldal) if n.startswith("test_")]:
    setattr(Tanulo, name, None)

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
