"""The web page's speed in headless Chromium, against the native program on
the same text. Run from the top of the source tree after
`cmake --workflow --preset web` (which also builds the native program), with
the python3 that has selenium:

    /usr/bin/python3 bench/web_oldal.py build/web/site build/web/nativ/racszamolo

- paste: 200,000 typical lines (those of bench/web_sebesseg.js) put into the
  text area at once, until the last line's result is drawn, the page
  scrolled to it; the text area's own layout of the text included, and also
  given alone.
- typing: one character typed at the end of a 10,000-line text, from the key
  press until the last line's new result is shown (beside the text area).

- memory: the renderer's resident size after a paste of 1 MB of short lines,
  in the page and in a page with only a text area.

Each is run several times; the figures are the fastest and slowest runs, and
the native program's fastest run on the same lines (from a file, to
/dev/null, the start of the process included).
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE = pathlib.Path(sys.argv[1]).resolve()
NATIVE = sys.argv[2]
RUNS = 5

MINTA = ["-12/34 + 56/78", "(1/3 + 1/6) * 2", "2^10 / 3", "0.25 - 1/8", "y = 7/9", "ans * y"]


def lines(n):
    return [MINTA[i % len(MINTA)] for i in range(n)]


def native(text):
    """The native program's fastest run on `text`, in ms, and its output."""
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write(text)
    try:
        times = []
        for _ in range(RUNS):
            with open(f.name, "rb") as be, open(os.devnull, "wb") as ki:
                t = time.perf_counter()
                subprocess.run([NATIVE], stdin=be, stdout=ki, check=True)
                times.append((time.perf_counter() - t) * 1000)
        with open(f.name, "rb") as be:
            out = subprocess.run([NATIVE], stdin=be, stdout=subprocess.PIPE, check=True).stdout.decode()
        return min(times), out.split("\n")
    finally:
        os.unlink(f.name)


def chromium():
    options = webdriver.ChromeOptions()
    binary = os.environ.get("RACSZAMOLO_CHROMIUM") or shutil.which("chromium")
    if binary:
        options.binary_location = binary
    for flag in ("--headless", "--disable-gpu", "--no-first-run", "--disable-dev-shm-usage"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    profile = tempfile.mkdtemp(prefix="racszamolo-bench-")
    options.add_argument("--user-data-dir=" + profile)
    path = os.environ.get("RACSZAMOLO_CHROMEDRIVER") or shutil.which("chromedriver")
    return webdriver.Chrome(service=Service(executable_path=path), options=options), profile


# In the page: from a paste of arguments[0] until line arguments[1] is drawn
# with the text arguments[2], scrolling to the end each frame, and of that the
# text area's own layout of the text; in ms.
PASTE = """
const [szoveg, sor, vart, done] = arguments;
const t = document.getElementById('kifejezesek');
const eleje = performance.now();
t.value = szoveg;
t.scrollHeight;  // the text area lays the text out
const terulet = performance.now() - eleje;
t.dispatchEvent(new Event('input'));
function nez() {
    window.scrollTo(0, document.body.scrollHeight);
    const li = document.querySelector('#eredmenyek li[data-sor="' + sor + '"]');
    if (li !== null && li.textContent === vart && li.getBoundingClientRect().top < innerHeight) {
        done([performance.now() - eleje, terulet]);
    } else {
        requestAnimationFrame(nez);
    }
}
requestAnimationFrame(nez);
"""

# From the key press of the next key until line arguments[0] shows arguments[1],
# in its item or beside the text area.
TYPE_ARM = """
const [sor, vart] = arguments;
window.meres = null;
const t = document.getElementById('kifejezesek');
t.addEventListener('keydown', (e) => {
    const eleje = e.timeStamp;
    function nez() {
        const li = document.querySelector('#eredmenyek li[data-sor="' + sor + '"]');
        const a = document.getElementById('aktualis');
        if ((li !== null && li.textContent === vart) || a.textContent === 'Line ' + sor + ': ' + vart) {
            window.meres = performance.now() - eleje;
        } else {
            requestAnimationFrame(nez);
        }
    }
    requestAnimationFrame(nez);
}, { once: true });
"""


def main():
    d, profile = chromium()
    try:
        d.set_window_size(1280, 900)
        d.get((SITE / "index.html").as_uri())
        WebDriverWait(d, 20).until(lambda d: d.find_element(By.ID, "allapot").text.split(" ")[0].isdigit())
        d.set_script_timeout(300)

        paste = lines(200000)
        text = "\n".join(paste) + "\n"
        nat, out = native(text)
        times = []
        for _ in range(RUNS):
            d.execute_script("const t = document.getElementById('kifejezesek'); t.value = '';"
                             " t.dispatchEvent(new Event('input'));")
            time.sleep(0.5)
            times.append(d.execute_async_script(PASTE, text, len(paste), out[len(paste) - 1]))
        whole = [t[0] for t in times]
        page = [t[0] - t[1] for t in times]
        print(f"paste of {len(paste)} lines, {len(text)} bytes: {min(whole):.0f} .. {max(whole):.0f} ms,"
              f" {min(whole) / nat:.0f}x .. {max(whole) / nat:.0f}x native ({nat:.1f} ms);"
              f" after the text area's own layout of the text ({min(t[1] for t in times):.0f} .. "
              f"{max(t[1] for t in times):.0f} ms): {min(page):.0f} .. {max(page):.0f} ms,"
              f" {min(page) / nat:.1f}x .. {max(page) / nat:.1f}x")

        base = lines(10000)
        typed = base[:-1] + [base[-1] + "2"]
        nat, out = native("\n".join(typed))
        times = []
        area = d.find_element(By.ID, "kifejezesek")
        for _ in range(RUNS):
            d.execute_script("const t = document.getElementById('kifejezesek'); t.value = arguments[0];"
                             " t.dispatchEvent(new Event('input'));", "\n".join(base))
            WebDriverWait(d, 30).until(
                lambda d: d.find_element(By.ID, "eredmenyek").get_attribute("aria-busy") == "false")
            area.click()
            area.send_keys(Keys.CONTROL, Keys.END)
            d.execute_script(TYPE_ARM, len(typed), out[len(typed) - 1])
            area.send_keys("2")
            WebDriverWait(d, 30, poll_frequency=0.02).until(lambda d: d.execute_script("return window.meres;"))
            times.append(d.execute_script("return window.meres;"))
        print(f"typing one character at the end of {len(base)} lines: {min(times):.0f} .. {max(times):.0f} ms"
              f" (native on the whole text: {nat:.1f} ms)")
    finally:
        d.quit()
        shutil.rmtree(profile, ignore_errors=True)


def memory():
    """The renderer's resident size after a paste of 1 MB of short lines, in
    the page and in a page that has only a text area, each in a browser of
    its own."""
    short = "1/2\n" * 166667
    folder = pathlib.Path(tempfile.mkdtemp(prefix="racszamolo-bench-"))
    bare = folder / "textarea.html"
    bare.write_text('<!DOCTYPE html><html lang="en"><title>t</title><textarea id="kifejezesek" rows="12"></textarea>')
    try:
        for name, url in (("the page", (SITE / "index.html").as_uri()), ("a text area alone", bare.as_uri())):
            d, profile = chromium()
            try:
                d.set_window_size(1280, 900)
                d.get(url)
                time.sleep(1)
                d.execute_script("const t = document.getElementById('kifejezesek'); t.value = arguments[0];"
                                 " t.dispatchEvent(new Event('input')); t.scrollHeight;", short)
                if name == "the page":
                    WebDriverWait(d, 60).until(
                        lambda d: d.find_element(By.ID, "allapot").text.startswith("166668 lines"))
                time.sleep(1)
                print(f"renderer after a paste of {len(short)} bytes ({short.count(chr(10))} lines) into {name}:"
                      f" {renderer_mb(profile)} MB")
            finally:
                d.quit()
                shutil.rmtree(profile, ignore_errors=True)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def renderer_mb(profile):
    """The largest resident size of the browser's renderers, in MB."""
    out = subprocess.run(["ps", "-eo", "rss,args"], capture_output=True, text=True, check=True).stdout
    return max(int(line.split()[0]) // 1024 for line in out.splitlines()
               if "--type=renderer" in line and profile in line)


if __name__ == "__main__":
    main()
    memory()
