"""The web page in Chromium, driven by selenium as a person would use it.

The page is opened twice, from the file system and from a server started
here on 127.0.0.1 at a free port. Each time lines are typed into the text
area and the options set, in every combination of the boxes and the digits
field, and what the page shows for each line is compared with what the native
racszamolo writes for the same lines and options; an error's caret must stand under the character its column names,
and a wrapped step line must go on two characters deeper than its text. Screenshots at a wide and
a narrow size (and one in the dark scheme), and one of the carets after
characters beyond ASCII, go into the folder given.

    python3 bongeszo.py SITE_DIR RACSZAMOLO SCREENSHOT_DIR

Chromium is found on PATH (chromium, chromium-browser) unless the environment
names it in RACSZAMOLO_CHROMIUM; chromedriver likewise (RACSZAMOLO_CHROMEDRIVER),
and node, which asks the page's module which views it offers (RACSZAMOLO_NODE).
"""

import functools
import http.server
import itertools
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = pathlib.Path(sys.argv[1]).resolve()
RACSZAMOLO = sys.argv[2]
KEPEK = pathlib.Path(sys.argv[3])

LINES = [
    "1/3 + 3/6",
    "",
    "x = 2/3",
    "ans * 3/4 - x",
    "# a comment",
    "2 + $",
    "(2/3)^-2 / y",
    "1/0",
    "0.1 + 0.2",
    "1 \u00e9",
    "22/7",
    "1/3 - 1/3",
    "65536 * 65536",
    "(1/2)^31",
    "floor(22/7) + approx(0.333, 10)",
    "\u22123 + \u00bd \u00e9",
    "6 \u00d7 7 $",
    "8 \u00f7 2 \u2212 \u00e9",
    "7 \u00f7 \u2212\U0001f600 + 1",
    "(\u22123 \u00d7 2",
]
# The lines above with a message that names a column, and the character
# (its index in the line, in UTF-16 units as JavaScript counts them) the caret
# must stand under; the line's length for a column past its end. The program
# counts a character as one column, one outside the Basic Multilingual Plane
# too, which JavaScript counts as two.
CARETS = {6: 4, 7: 11, 10: 2, 16: 7, 17: 6, 18: 8, 19: 5, 20: 7}

WIDE = (1280, 900)
NARROW = (390, 844)
NARROW_STEPS = (360, 800)


def program(lines, flags):
    """What the native program writes for each line: the output of the first
    i lines less that of the first i - 1."""
    outputs = []
    before = b""
    for i in range(1, len(lines) + 1):
        run = subprocess.run([RACSZAMOLO, *flags], input="\n".join(lines[:i]).encode(),
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, check=False)
        assert run.stdout.startswith(before), "the output of fewer lines is not a prefix"
        outputs.append(run.stdout[len(before):].decode().removesuffix("\n"))
        before = run.stdout
    return outputs


@functools.cache
def knows(flag):
    """Whether the native program takes the flag (an unknown one gives status 2)."""
    return subprocess.run([RACSZAMOLO, flag], input=b"", stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL, check=False).returncode != 2


@functools.cache
def offered():
    """The flags of the views the page's module offers (RacszamoloWeb.cpp),
    asked of the module itself in node: the page shows the controls of
    these alone."""
    node = os.environ.get("RACSZAMOLO_NODE") or shutil.which("node") or shutil.which("nodejs")
    script = ("const s = process.argv[1] + '/';"
              " require(s + 'szamolo.js').betolt(require(s + 'racszamolo.js'))"
              ".then((z) => console.log(JSON.stringify(z.nezetek())));")
    run = subprocess.run([node, "--no-experimental-fetch", "-e", script, str(SITE)],
                         stdout=subprocess.PIPE, check=True)
    return tuple(json.loads(run.stdout))


BOXES = {"steps": "-s", "explain": "-e", "decimal": "-d", "normal": "-n", "mixed": "-m", "unbounded": "-u"}
DIGITS = "--digits"


def flags(boxes, digits=""):
    """The command line's flags for the boxes ticked and the digits field."""
    return [BOXES[b] for b in boxes] + ([DIGITS, digits] if digits else [])


def usable(flag):
    """Whether the page offers the view and its program takes it."""
    return flag in offered() and knows(flag + "=1" if flag == DIGITS else flag)


def scenarios():
    """Every combination of the options: steps, explain or neither (the two
    exclude each other), with each set of decimal, normal, mixed and
    unbounded, the digits field empty or 5; those with a view the page does
    not offer or the program does not take (yet) are left out."""
    accounts = [[], ["steps"], ["explain"]]
    for account, others, digits in itertools.product(
            accounts, itertools.product([False, True], repeat=4), ["", "5"]):
        boxes = account + [b for b, on in zip(["decimal", "normal", "mixed", "unbounded"], others) if on]
        if all(usable(BOXES[b]) for b in boxes) and (not digits or usable(DIGITS)):
            yield boxes, digits


def chromium():
    options = webdriver.ChromeOptions()
    binary = os.environ.get("RACSZAMOLO_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if binary:
        options.binary_location = binary
    options.add_argument("--headless")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    for flag in ("--disable-gpu", "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--no-first-run", "--disable-dev-shm-usage"):
        options.add_argument(flag)
    # The browser's console, for the messages of the page (none is wanted),
    # and its requests.
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    profile = tempfile.mkdtemp(prefix="racszamolo-chromium-")
    options.add_argument("--user-data-dir=" + profile)
    driver_path = os.environ.get("RACSZAMOLO_CHROMEDRIVER") or shutil.which("chromedriver")
    service = Service(executable_path=driver_path) if driver_path else Service()
    return webdriver.Chrome(service=service, options=options), profile


class Server:
    """A static server for SITE on 127.0.0.1, at a port the system picks."""

    def __enter__(self):
        handler = functools.partial(Quiet, directory=str(SITE))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()
        return f"http://127.0.0.1:{self.httpd.server_address[1]}/index.html"

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Oldal(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        KEPEK.mkdir(parents=True, exist_ok=True)
        cls.driver, cls.profile = chromium()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def open(self, url, size=WIDE, keep=False):
        """Opens the page, with what an earlier test kept in the browser
        forgotten unless `keep`."""
        d = self.driver
        d.set_window_size(*size)
        d.get(url)
        if not keep:
            d.execute_script("localStorage.clear();")
            d.get("about:blank")
            d.get(url)
        WebDriverWait(d, 20).until(
            lambda d: d.find_element(By.ID, "allapot").text.split(" ")[0].isdigit())
        self.settle()
        self.assertEqual(d.title, "racszamolo: exact fractions in the browser")

    def settle(self, timeout=60):
        """Waits two frames, then until the results of the text as it is are
        all in (the list is no longer busy)."""
        self.driver.execute_async_script(
            "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(done));")
        WebDriverWait(self.driver, timeout, poll_frequency=0.05).until(
            lambda d: d.find_element(By.ID, "eredmenyek").get_attribute("aria-busy") == "false")

    def shown(self):
        return self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#eredmenyek li[data-sor]'),"
            " (li) => [li.tagName, li.dataset.sor, li.textContent]);")

    def type_lines(self, lines):
        area = self.driver.find_element(By.ID, "kifejezesek")
        area.click()
        area.send_keys(Keys.CONTROL, "a")
        area.send_keys(Keys.DELETE)
        area.send_keys("\n".join(lines))
        self.settle()
        self.assertEqual(area.get_attribute("value"), "\n".join(lines))

    def tick(self, wanted, digits=""):
        """Sets the option boxes, by the keyboard: focus and Space; and the
        digits field, typed. A view the module does not offer has no control
        in sight; one the program does not take is disabled."""
        for name, flag in BOXES.items():
            box = self.driver.find_element(By.ID, name)
            if flag not in offered():
                self.assertFalse(box.is_displayed(), f"box {name}, not offered, is in sight")
                self.assertNotIn(name, wanted)
                continue
            label = self.driver.find_element(By.CSS_SELECTOR, f"label[for={name}]")
            self.assertTrue(label.text.startswith(name))
            self.assertEqual(box.is_enabled(), knows(flag), f"box {name}")
            if box.is_selected() != (name in wanted):
                box.send_keys(Keys.SPACE)
        self.set_digits(digits)
        self.settle()
        self.assertEqual({n: self.driver.find_element(By.ID, n).is_selected() for n in BOXES},
                         {n: n in wanted for n in BOXES})

    def set_digits(self, digits):
        field = self.driver.find_element(By.ID, "digits")
        if field.get_attribute("value") != digits:
            field.send_keys(Keys.CONTROL, "a")
            field.send_keys(digits or Keys.DELETE)
        self.assertEqual(field.get_attribute("value"), digits)

    def check_against_program(self, boxes, digits=""):
        self.tick(boxes, digits)
        expected = program(LINES, flags(boxes, digits))
        shown = self.shown()
        self.assertEqual([s[:2] for s in shown], [["LI", str(i)] for i in range(1, len(LINES) + 1)])
        for i, (want, (_, _, got)) in enumerate(zip(expected, shown), 1):
            self.assertEqual(got, want, f"line {i} with {flags(boxes, digits)}")

    def check_caret(self, line, index):
        """The caret of the line stands under its character at `index`, all
        of it (both halves of a surrogate pair), or just past the line's last
        character when `index` is the line's length."""
        boxes = self.driver.execute_script("""
            const li = document.querySelector('#eredmenyek li[data-sor="' + arguments[0] + '"]');
            const root = li.querySelector('.forras').shadowRoot;
            const text = root.querySelector('[part=sor]').firstChild;
            const i = arguments[1];
            const range = document.createRange();
            let c;
            if (i < text.length) {
                range.setStart(text, i);
                range.setEnd(text, i + (text.data.codePointAt(i) > 0xffff ? 2 : 1));
                c = range.getBoundingClientRect();
            } else {
                range.setStart(text, i - 1);
                range.setEnd(text, i);
                const r = range.getBoundingClientRect();
                c = { left: r.right, right: r.right + 1000, bottom: r.bottom };
            }
            const k = root.querySelector('[part=kalap]').getBoundingClientRect();
            return [c.left, c.right, c.bottom, k.left, k.right, k.top, k.width];
        """, line, index)
        c_left, c_right, c_bottom, k_left, k_right, k_top, k_width = boxes
        self.assertGreater(k_width, 0, f"no caret for line {line}")
        self.assertAlmostEqual(k_left, c_left, delta=0.5, msg=f"caret of line {line}")
        self.assertLessEqual(k_right, c_right + 0.5, f"caret of line {line}")
        self.assertGreaterEqual(k_top, c_bottom - 0.5, f"caret of line {line} is not below its character")

    def run_page(self, url, name):
        d = self.driver
        self.open(url)
        self.type_lines(LINES)
        # By the keyboard: Tab leaves the text area for the first option box.
        d.find_element(By.ID, "kifejezesek").send_keys(Keys.TAB)
        self.assertEqual(d.switch_to.active_element.get_attribute("id"), "steps")
        done = 0
        for boxes, digits in scenarios():
            with self.subTest(url=url, boxes=boxes, digits=digits):
                self.check_against_program(boxes, digits)
                done += 1
        print(f"{name}: the page and the program agree on every line in {done} combinations of the options",
              file=sys.stderr)
        self.assertGreaterEqual(done, 64)
        self.tick([])
        for line, index in CARETS.items():
            self.check_caret(line, index)
        # The carets of the lines with characters beyond ASCII, for the eye.
        d.execute_script("document.querySelector('#eredmenyek li[data-sor=\"16\"]').scrollIntoView();")
        d.save_screenshot(str(KEPEK / f"{name}-carets.png"))
        # A tab before the problem: the caret still stands under it.
        d.execute_script("const t = document.getElementById('kifejezesek');"
                         " t.value = '\\t 2 *\\t$'; t.dispatchEvent(new Event('input'));")
        self.settle()
        self.assertEqual(self.shown(), [["LI", "1", "racszamolo: line 1, column 7: unexpected '$'"]])
        self.check_caret(1, 6)
        # Half a surrogate pair, which no key types, reaches the program as
        # U+FFFD: one character, as it is one UTF-16 unit.
        d.execute_script("const t = document.getElementById('kifejezesek');"
                         " t.value = '2 \\u00d7 \\u2212\\ud83d 1'; t.dispatchEvent(new Event('input'));")
        self.settle()
        self.assertEqual(self.shown(), [["LI", "1", "racszamolo: line 1, column 6: unexpected '\ufffd'"]])
        self.check_caret(1, 5)

        self.type_lines(LINES)
        self.tick(["steps"])
        d.save_screenshot(str(KEPEK / f"{name}-wide.png"))
        d.set_window_size(*NARROW)
        self.settle()
        width = d.execute_script("return document.documentElement.scrollWidth;")
        inner = d.execute_script("return window.innerWidth;")
        self.assertLessEqual(width, inner, "the narrow page scrolls sideways")
        # Below the text area, in a narrow window: the results.
        d.execute_script("document.getElementById('eredmenyek-cim').scrollIntoView();")
        d.save_screenshot(str(KEPEK / f"{name}-narrow.png"))
        d.set_window_size(*WIDE)

    def test_from_file(self):
        self.run_page((SITE / "index.html").as_uri(), "file")

    def test_from_server(self):
        with Server() as url:
            self.run_page(url, "http")

    def test_wrapped_steps_keep_their_indent(self):
        """Step lines too long for the window wrap: their text starts on the
        line of their indent, and their continuation lines start two
        characters deeper than it, neither at the edge nor where the next
        step starts; a copy of a step line still starts with its two
        spaces."""
        self.open((SITE / "index.html").as_uri())
        self.type_lines(["123456789012345678901234567890/7 * 98765432109876543210/3", "-12/34"])
        self.tick(["steps", "unbounded"])
        for size, name in ((WIDE, "wide"), (NARROW_STEPS, "narrow")):
            self.driver.set_window_size(*size)
            self.settle()
            # Per step line: its copied text, the top and the width of a space
            # of its indent, and the top and left edge of its text on each line
            # it takes on the screen.
            steps = self.driver.execute_script("""
                document.getElementById('eredmenyek-cim').scrollIntoView();
                return Array.from(document.querySelectorAll('#eredmenyek .lepes'), (span) => {
                    const range = document.createRange();
                    range.selectNodeContents(span);
                    getSelection().removeAllRanges();
                    getSelection().addRange(range);
                    const copied = getSelection().toString();
                    getSelection().removeAllRanges();
                    const text = document.createTreeWalker(span, NodeFilter.SHOW_TEXT).nextNode();
                    const indent = text.data.length - text.data.trimStart().length;
                    range.setStart(text, indent);
                    const lines = new Map();
                    for (const r of range.getClientRects()) {
                        if (r.width > 0) {
                            const top = Math.round(r.top);
                            lines.set(top, Math.min(lines.get(top) ?? Infinity, r.left));
                        }
                    }
                    range.setStart(text, 0);
                    range.setEnd(text, indent);
                    const spaces = range.getBoundingClientRect();
                    return [copied, Math.round(spaces.top), spaces.width / indent,
                            Array.from(lines).sort((a, b) => a[0] - b[0])];
                });
            """)
            self.driver.save_screenshot(str(KEPEK / f"file-steps-{name}.png"))
            self.assertEqual(len(steps), 4, name)
            for copied, indent_top, space, lines in steps:
                self.assertTrue(copied.startswith("  (") and not copied.startswith("   "), copied)
                self.assertEqual(lines[0][0], indent_top, f"{name}: the indent alone on a line: {copied}")
                for _, left in lines[1:]:
                    self.assertAlmostEqual(left, lines[0][1] + 2 * space, delta=0.5, msg=f"{name}: {copied}")
            # The product's step wraps onto several lines in either window.
            self.assertGreaterEqual(len(steps[1][3]), 3 if name == "narrow" else 2, name)
        self.driver.set_window_size(*WIDE)

    def test_paste_of_six_megabytes(self):
        """333,336 lines at once, as a paste puts them into the text area."""
        self.open((SITE / "index.html").as_uri())
        self.driver.execute_script(
            "const t = document.getElementById('kifejezesek');"
            " t.value = 'x = 0\\n' + 'x = 1/3 + 3/6 - x\\n'.repeat(333334);"
            " t.dispatchEvent(new Event('input'));")
        WebDriverWait(self.driver, 240, poll_frequency=0.5).until(
            lambda d: d.find_element(By.ID, "allapot").text == "333336 lines, no messages")
        # Only the lines near the window have items; at the end of the page,
        # the last lines.
        WebDriverWait(self.driver, 20, poll_frequency=0.2).until(lambda d: d.execute_script(
            "window.scrollTo(0, document.body.scrollHeight);"
            " const li = document.querySelector('#eredmenyek li[data-sor=\"333335\"]');"
            " return li !== null && li.getBoundingClientRect().top < innerHeight;"))
        last = self.driver.execute_script(
            "const s = (n) => document.querySelector('#eredmenyek li[data-sor=\"' + n + '\"]');"
            " return [document.querySelectorAll('#eredmenyek li[data-sor]').length < 5000,"
            " s(333335).textContent, s(333336).textContent, s(333335).getBoundingClientRect().top < innerHeight];")
        # x is 5/6 after an odd number of lines, 0/36 after an even one.
        self.assertEqual(last, [True, "(0/36)", "", True])

    def test_dark(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                    {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        try:
            self.open((SITE / "index.html").as_uri())
            background = self.driver.execute_script(
                "return getComputedStyle(document.body).backgroundColor;")
            self.assertEqual(background, "rgb(22, 24, 27)")
            self.type_lines(LINES)
            self.tick(["decimal"])
            self.driver.save_screenshot(str(KEPEK / "file-dark-wide.png"))
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
