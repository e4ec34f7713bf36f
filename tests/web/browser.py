"""A headless Chromium driven over the DevTools protocol through a pipe (--remote-debugging-pipe):
no WebSocket library needed. One page; navigate, evaluate, wait for a condition."""
import fcntl
import json
import os
import select
import shutil
import subprocess
import tempfile
import time


class BrowserError(Exception):
    pass


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class Browser:
    def __init__(self, executable, profile=None):
        self.profile = profile or tempfile.mkdtemp(prefix="porutika-chromium-")
        # Chromium reads commands from fd 3 and writes answers to fd 4; the pipe ends are moved
        # above them first so that placing one cannot close the other.
        high = lambda fd: (fcntl.fcntl(fd, fcntl.F_DUPFD, 10), os.close(fd))[0]
        to_browser_r, self._to_browser = map(high, os.pipe())
        self._from_browser, from_browser_w = map(high, os.pipe())
        args = [executable, "--headless=new", "--remote-debugging-pipe",
                "--disable-gpu", "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--no-first-run", "--no-default-browser-check",
                "--user-data-dir=" + self.profile, "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to run as root with its sandbox

        def wire():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        self.proc = subprocess.Popen(args, preexec_fn=wire, close_fds=False,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._next_id = 0
        self._dialogs = 0
        self._events = []
        self.session, self.target = self.open_tab()

    def open_tab(self):
        """A new tab: (its session, its target). `use` makes it the one the other calls drive."""
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        for method in ("Page.enable", "Runtime.enable"):
            self._call_in(session, method)
        return session, target

    def use(self, session):
        self.session = session

    def close_tab(self, target):
        self.call("Target.closeTarget", targetId=target)

    def _call_in(self, session, method, **params):
        before, self.session = getattr(self, "session", None), session
        try:
            return self.call(method, session=True, **params)
        finally:
            self.session = before

    def close(self):
        try:
            self.call("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise BrowserError("the browser did not answer in time")
            ready, _, _ = select.select([self._from_browser], [], [], left)
            if ready:
                chunk = os.read(self._from_browser, 1 << 20)
                if not chunk:
                    raise BrowserError("the browser went away")
                self._buffer += chunk
        raw, self._buffer = self._buffer.split(b"\0", 1)
        message = json.loads(raw)
        if message.get("method") == "Page.javascriptDialogOpening":
            # A page that asks before it is left (a save still being copied) is left anyway.
            self._dialogs += 1  # ids of their own, so the answer is not taken for a reply awaited
            os.write(self._to_browser, json.dumps({
                "id": 10**9 + self._dialogs, "method": "Page.handleJavaScriptDialog",
                "sessionId": message.get("sessionId", self.session), "params": {"accept": True}}).encode() + b"\0")
        return message

    def call(self, method, session=False, timeout=60, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            reply = self._read_message(deadline)
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise BrowserError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self._events.append(reply)

    def navigate(self, url, timeout=60):
        """Goes to `url` and returns once it has loaded (a page that is still leaving or loading
        would swallow the next navigation)."""
        self._events.clear()
        self.call("Page.navigate", session=True, url=url)
        deadline = time.monotonic() + timeout
        while not any(e.get("method") == "Page.loadEventFired" and e.get("sessionId") == self.session
                      for e in self._events):
            self._events.append(self._read_message(deadline))

    def forget_site(self, url, kinds="indexeddb"):
        """Empties what the browser keeps for the site of `url` (its IndexedDB; "all": its service
        worker and caches too)."""
        origin = "/".join(url.split("/")[:3])
        self.navigate("about:blank")  # so that no page of the site writes while it is emptied
        self.call("Storage.clearDataForOrigin", session=True, origin=origin, storageTypes=kinds)

    def limit_storage(self, url, size):
        """Gives the site of `url` a storage quota of `size` bytes (None: the usual one)."""
        origin = "/".join(url.split("/")[:3])
        params = {"origin": origin}
        if size is not None:
            params["quotaSize"] = size
        self.call("Storage.overrideQuotaForOrigin", session=True, **params)

    def before_every_page(self, script):
        """Runs `script` in every page before the page's own; returns a handle for forget_script."""
        return self.call("Page.addScriptToEvaluateOnNewDocument", session=True, source=script)["identifier"]

    def forget_script(self, handle):
        self.call("Page.removeScriptToEvaluateOnNewDocument", session=True, identifier=handle)

    def click(self, element_id):
        """A real mouse click in the middle of the element with that id."""
        box = self.evaluate(f"(() => {{ const r = document.getElementById('{element_id}')"
                            ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", session=True, type=kind, x=box[0], y=box[1],
                      button="left", clickCount=1)

    def set_files(self, element_id, paths):
        """Picks files for the file input with that id, as the player does in the file chooser."""
        element = self.call("Runtime.evaluate", session=True,
                            expression=f"document.getElementById('{element_id}')")["result"]["objectId"]
        self.call("DOM.setFileInputFiles", session=True, files=[str(p) for p in paths], objectId=element)

    def set_window(self, width, height):
        self.call("Emulation.setDeviceMetricsOverride", session=True, width=width, height=height,
                  deviceScaleFactor=1, mobile=False)

    def press(self, code, key, key_code, hold=0.1, alt=False):
        """A real key press, as from the keyboard: down, held for `hold` seconds, up."""
        for kind in ("keyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", session=True, type=kind, code=code, key=key,
                      windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code,
                      modifiers=1 if alt else 0)
            if kind == "keyDown":
                time.sleep(hold)

    def evaluate(self, expression, timeout=60):
        """The value of a JavaScript expression (awaited when it is a promise)."""
        result = self.call("Runtime.evaluate", session=True, timeout=timeout + 5,
                           expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression[:80]}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, condition, value="true", timeout=60):
        """Waits until `condition` holds in the page, then returns `value`; fails with the page's
        own error text if it shows one."""
        script = f"""new Promise((resolve, reject) => {{
          const until = performance.now() + {timeout * 1000};
          const look = () => {{
            let ok = false;
            try {{ ok = ({condition}); }} catch (e) {{}}
            if (ok) return resolve({value});
            const p = window.porutika;
            if (p && p.error) return reject(new Error('the page says: ' + p.error));
            if (performance.now() > until) return reject(new Error({json.dumps('timed out waiting for ' + condition)}));
            setTimeout(look, 50);
          }};
          look();
        }})"""
        return self.evaluate(script, timeout=timeout + 5)
