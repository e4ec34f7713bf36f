"""The picture and the touch pad on screens of every shape: the canvas takes the largest whole
scale that fits (each game pixel a square of device pixels, checked in a screenshot of the page),
a smooth downscale when not even 1x fits, and on a touch screen a pad beside or under it that
starts the game and walks the cat with a direction and a button held together."""
import base64
import json
import time

from browser import BrowserError
import png

# (width, height, device-pixel ratio, touch, what is expected): "whole N" is a whole scale of N
# device pixels a game pixel; "smooth" the browser's filter to the largest size that fits.
VIEWPORTS = [
    (1920, 970, 1, False, "whole 2"),
    (560, 420, 1, False, "smooth"),
    (1000, 800, 1.5, False, "whole 2"),
    (1000, 800, 2, False, "whole 3"),
    (1000, 800, 3, False, "whole 4"),
    (390, 844, 3, True, "smooth"),
    (844, 390, 3, True, "smooth"),
    (1280, 800, 1, False, "whole 1"),
]

LAYOUT = """(() => {
  const r = (id) => { const b = document.getElementById(id).getBoundingClientRect();
                      return [b.left, b.top, b.right, b.bottom]; };
  return JSON.stringify({canvas: r('canvas'), screen: r('screen'), dpad: r('dpad'), buttons: r('buttons'),
    pad: !document.getElementById('pad').hidden, smooth: canvas.classList.contains('smooth'),
    scale: porutika.scale, scrollable: document.documentElement.scrollHeight > innerHeight + 1});
})()"""


def metrics(browser, width, height, ratio, touch):
    browser.call("Emulation.setDeviceMetricsOverride", session=True, width=width, height=height,
                 deviceScaleFactor=ratio, mobile=touch)
    browser.call("Emulation.setTouchEmulationEnabled", session=True, enabled=touch, maxTouchPoints=5)


def same_as_scaled(shot_png, frame_png, k, crop):
    """Whether the page's screenshot of the canvas's corner is the frame's corner with every pixel
    a k by k square."""
    w, h, shot = png.read_rgb(shot_png)
    fw, _, frame = png.read_rgb(frame_png)
    cw, ch = crop
    if (w, h) != (cw * k, ch * k):
        return f"the screenshot is {w}x{h}, not {cw * k}x{ch * k}"
    for y in range(h):
        for x in range(w):
            i, j = 3 * (y * w + x), 3 * ((y // k) * fw + x // k)
            if shot[i:i + 3] != frame[j:j + 3]:
                return f"device pixel ({x}, {y}) is not game pixel ({x // k}, {y // k})"
    return None


def viewports(browser, site, checks):
    for width, height, ratio, touch, expected in VIEWPORTS:
        what = f"{width}x{height} at {ratio}x{' (touch)' if touch else ''}: the picture is {expected}"
        try:
            metrics(browser, width, height, ratio, touch)
            browser.navigate(site.page(seed=5, start="0:1", fast="1", frames="60"))
            browser.wait_for("porutika.ended", timeout=60)
            browser.evaluate("document.getElementById('overlay').hidden = true, porutika.fit(), 1")
            if touch:  # the pad shows itself at the first touch
                browser.call("Input.dispatchTouchEvent", session=True, type="touchStart",
                             touchPoints=[{"x": 2, "y": 2, "id": 9}])
                browser.call("Input.dispatchTouchEvent", session=True, type="touchEnd", touchPoints=[])
            time.sleep(0.3)
            lay = json.loads(browser.evaluate(LAYOUT))
            left, top, right, bottom = lay["canvas"]
            problems = []
            if lay["scrollable"]:
                problems.append("the page scrolls")
            if lay["pad"] != touch:
                problems.append("the pad is " + ("hidden" if touch else "shown"))
            if touch:
                for part in ("dpad", "buttons"):
                    l2, t2, r2, b2 = lay[part]
                    if not (r2 <= left or l2 >= right or t2 >= bottom or b2 <= top):
                        problems.append(f"the {part} covers the picture")
            if expected == "smooth":
                # As large as the room beside the pad: as wide or as high as it, less a pixel.
                sl, st, sr, sb = lay["screen"]
                if not lay["smooth"] or (right - left < sr - sl - 2 and bottom - top < sb - st - 2):
                    problems.append(f"not a smooth fit: {lay}")
            else:
                k = int(expected.split()[1])
                if lay["smooth"] or lay["scale"] != k:
                    problems.append(f"scale {lay['scale']} (smooth: {lay['smooth']})")
                elif not problems:
                    crop = (80, 40)
                    shot = browser.call("Page.captureScreenshot", session=True, format="png", clip={
                        "x": left, "y": top, "width": crop[0] * k / ratio, "height": crop[1] * k / ratio,
                        "scale": 1})
                    frame = browser.evaluate("canvas.toDataURL('image/png')")
                    diff = same_as_scaled(base64.b64decode(shot["data"]),
                                          base64.b64decode(frame.split(",", 1)[1]), k, crop)
                    if diff:
                        problems.append(diff)
            checks.expect(not problems, what, "; ".join(problems))
        except BrowserError as e:
            checks.expect(False, what, str(e))
    browser.call("Emulation.setTouchEmulationEnabled", session=True, enabled=False)
    browser.call("Emulation.clearDeviceMetricsOverride", session=True)


def centre(box, fx=0.5, fy=0.5):
    left, top, right, bottom = box
    return left + (right - left) * fx, top + (bottom - top) * fy


def touch_play(browser, site, checks):
    """On a phone: a tap starts the game, then one finger holds the d-pad down-left while another
    holds the dash: the cat dashes diagonally to where the keyboard's Down+Left+V takes it."""
    what = "a tap starts the game and the pad dashes the cat diagonally"
    try:
        metrics(browser, 390, 844, 3, True)
        browser.navigate(site.page(seed=5, start="0:1", dump="200", wait="1"))
        browser.wait_for("porutika.ready && porutika.prompt", timeout=60)
        tap = [{"x": 195, "y": 150, "id": 1}]
        browser.call("Input.dispatchTouchEvent", session=True, type="touchStart", touchPoints=tap)
        browser.call("Input.dispatchTouchEvent", session=True, type="touchEnd", touchPoints=[])
        browser.wait_for("porutika.firstFrame", timeout=20)
        time.sleep(3)  # past the floor's banner
        lay = json.loads(browser.evaluate(LAYOUT))
        dx, dy = centre(lay["dpad"], 0.2, 0.8)
        bx, by = element_centre(browser, "#buttons .dash")
        fingers = [{"x": dx, "y": dy, "id": 1}, {"x": bx, "y": by, "id": 2}]
        browser.call("Input.dispatchTouchEvent", session=True, type="touchStart", touchPoints=fingers[:1])
        browser.call("Input.dispatchTouchEvent", session=True, type="touchStart", touchPoints=fingers)
        time.sleep(1)
        browser.call("Input.dispatchTouchEvent", session=True, type="touchEnd", touchPoints=[])
        browser.wait_for("(() => { try { return porutika.readText('/tmp/dump-200.json'); } catch (e) { return ''; } })()",
                         timeout=30)
        player = json.loads(browser.evaluate("porutika.readText('/tmp/dump-200.json')"))["player"]
        checks.expect((player["x"], player["y"]) == (16, 27), what, f"the cat is at {player['x']}, {player['y']}")
    except BrowserError as e:
        checks.expect(False, what, str(e))
    finally:
        browser.call("Emulation.setTouchEmulationEnabled", session=True, enabled=False)
        browser.call("Emulation.clearDeviceMetricsOverride", session=True)


def element_centre(browser, selector):
    return browser.evaluate(f"(() => {{ const b = document.querySelector('{selector}').getBoundingClientRect();"
                            " return [b.left + b.width / 2, b.top + b.height / 2]; })()")
