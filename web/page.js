// The page around the game: checks what the browser offers, takes the player's books for this tab
// (tab_lock.js), loads the game and the pack (the files the start needs first, the rest while the
// logos play), keeps the save folder in IndexedDB, sizes the canvas, and turns URL parameters
// into the game's command line for tests:
//   seed=N  start=D:F  format=565|555  frames=N  keys=SCRIPT (lines split by ';' or newlines)
//   shot=N,M (the screen after those frames, on porutika.shots['shot-N'])
//   dump=N,M (the game state after those frames, porutika.readText('/tmp/dump-N.json'))
//   fast=1 (frames as fast as the machine runs them; no sound)
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas'), overlay = $('overlay'), message = $('message');
  const progress = $('progress'), again = $('again'), takeover = $('takeover');
  const page = window.porutika = { shots: {}, notes: [] };

  function show(text, { bar = false, button = false, take = false } = {}) {
    overlay.hidden = false;
    message.textContent = text;
    progress.hidden = !bar;
    again.hidden = !button;
    takeover.hidden = !take;
  }
  function fail(text) {
    page.error = text;
    show(text, { button: true });
  }
  again.addEventListener('click', () => location.reload());

  // One line above the screen, each text once.
  function notice(text) {
    if (page.notes.includes(text)) return;
    page.notes.push(text);
    const p = $('notice');
    p.textContent = page.notes.join('\n');
    p.hidden = false;
    fit();
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('このブラウザは WebAssembly をつかえません。\nThis browser cannot run WebAssembly, which the game needs.');
    return;
  }
  if (typeof DecompressionStream !== 'function') {
    fail('このブラウザはふるすぎます。\nThis browser is too old for the game (no DecompressionStream).');
    return;
  }

  // The command line from the URL; values that do not look right are left out.
  const params = new URLSearchParams(location.search);
  const args = ['--data', '/pack', '--save-dir', '/save'];
  const number = /^\d{1,10}$/;
  const frameList = (v) => (v || '').split(',').filter((f) => number.test(f));
  page.fast = params.get('fast') === '1';
  if (number.test(params.get('seed') || '')) args.push('--seed', params.get('seed'));
  if (/^\d:\d{1,3}$/.test(params.get('start') || '')) args.push('--start', params.get('start'));
  if (/^(565|555)$/.test(params.get('format') || '')) args.push('--pixel-format', params.get('format'));
  if (number.test(params.get('frames') || '')) args.push('--frames', params.get('frames'));
  for (const f of frameList(params.get('shot'))) args.push('--screenshot', f + ':shot-' + f);
  for (const f of frameList(params.get('dump'))) args.push('--dump', f + ':/tmp/dump-' + f + '.json');
  const keys = params.get('keys');
  if (keys) args.push('--input', '/tmp/keys.txt');
  // The language: lang=ja|en, else the browser's first language (ja... is Japanese, any other
  // English); test runs stay Japanese unless lang= is given, as headless runs on the desktop.
  const lang = params.get('lang');
  const browserLang = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  const testRun = ['keys', 'fast', 'shot', 'dump', 'frames'].some((k) => params.has(k));
  if (/^(ja|en)$/.test(lang || '')) args.push('--lang', lang);
  else args.push('--lang', testRun || /^ja/i.test(browserLang) ? 'ja' : 'en');

  // --- Files: the game, the pack ---

  // A host that sends .gz files with Content-Encoding: gzip has unpacked them already.
  async function gunzip(bytes) {
    if (bytes.length < 2 || bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes;
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }
  // On a first visit (no service worker yet) every file the page fetches is also kept where the
  // service worker looks when it installs (sw.js), so that it need not fetch the site again.
  const firstVisit = 'serviceWorker' in navigator && !navigator.serviceWorker.controller &&
    location.protocol !== 'file:' && typeof caches === 'object';
  const fetchedCache = firstVisit ? caches.open('porutika.first-visit').catch(() => null) : null;
  const keeping = [];
  async function fetchKept(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ': ' + response.status);
    if (fetchedCache) {
      const copy = response.clone();
      keeping.push(fetchedCache.then((cache) => cache && cache.put(name, copy)).catch(() => {}));
    }
    return response;
  }
  async function fetchUnpacked(name) {
    const response = await fetchKept(name);
    return gunzip(new Uint8Array(await response.arrayBuffer()));
  }

  // The pack, gzip-compressed file by file and listed in pack/files.json in the order the game
  // first opens them; those marked `first` (what the logos need) are in before the game starts,
  // the rest arrive while it plays, a few at a time in that order. A file the game opens before it
  // arrived holds the game (not the page) until it is in (porutika_library.js).
  const arrived = new Map();   // name -> bytes, until written into the game's file system
  const waiters = new Map();   // name -> callbacks of the game waiting for it
  let packList = null, writeFile = null;
  page.packPending = (path) => {
    const name = path.startsWith('/pack/') ? path.slice(6) : null;
    return !!(name && packList && !page.packArrived.has(name));
  };
  page.packArrived = new Set();
  page.whenPackFile = (path, callback) => {
    const name = path.slice(6);
    if (page.packArrived.has(name)) return callback();
    if (!waiters.has(name)) waiters.set(name, []);
    waiters.get(name).push(callback);
  };
  function packFileIn(name, bytes) {
    if (writeFile) {
      writeFile('/pack/' + name, bytes);
      page.packArrived.add(name);
      (waiters.get(name) || []).forEach((cb) => cb());
      waiters.delete(name);
    } else {
      arrived.set(name, bytes);
    }
  }
  const packListed = fetchKept('pack/files.json').then((r) => r.json())
    .then((list) => { packList = list; return list; });
  const firstFiles = packListed.then(async (list) => {
    const first = list.filter((f) => f.first);
    const total = first.reduce((n, f) => n + f.packed, 0) || 1;
    let done = 0;
    await Promise.all(first.map(async (f) => {
      packFileIn(f.name, await fetchUnpacked('pack/' + f.name + '.gz'));
      done += f.packed;
      progress.value = 0.5 + 0.5 * done / total;
    }));
  });
  async function fetchTheRest() {
    const rest = packList.filter((f) => !f.first);
    let next = 0;
    const worker = async () => {
      while (next < rest.length) {
        const f = rest[next++];
        packFileIn(f.name, await fetchUnpacked('pack/' + f.name + '.gz'));
      }
    };
    await Promise.all([worker(), worker(), worker(), worker()]);
    page.packComplete = true;
    if (page.whenPackComplete) page.whenPackComplete();
  }

  // --- The player's books: this tab's, kept in IndexedDB ---

  // Storage that is missing, blocked or full does not stop the game: it plays with every save
  // failing, as on a full disk, and the page says so once.
  page.turnStorageOff = (why) => {
    if (page.storageOff) return;
    page.storageOff = why || 'the browser keeps no files for this page';
    notice('このブラウザにはセーブをのこせません。あそべますが、セーブはできません。 / ' +
           'This browser cannot keep your books here (' + page.storageOff + '): you can play, but saving is off.');
  };
  page.onSaveError = (err) => {
    if (page.storageOff) return;
    notice('セーブをブラウザにのこせませんでした。 / The browser refused to keep the save (storage full or blocked): ' + err);
    if (page.ended && !page.pendingSaves) endScreen();
  };
  if (!window.indexedDB) page.turnStorageOff('this browser offers no IndexedDB');
  // A browser may clear a site's files when space runs short unless it was asked not to: asked at
  // the first save, the answer goes into the page's notes.
  page.askToPersist = () => {
    const note = $('storage-note');
    if (!navigator.storage || !navigator.storage.persist) {
      note.textContent = 'This browser cannot be asked to keep the books for good; it may clear them when space runs short.';
      return;
    }
    navigator.storage.persist().then((granted) => {
      page.persisted = granted;
      note.textContent = granted
        ? 'The browser agreed to keep the books for good (persistent storage).'
        : 'The browser did not promise to keep the books for good: it may clear them when space runs short. Export them now and then.';
    }, () => {});
  };

  const lock = window.porutikaTabLock;
  page.copyBooks = lock.copy;
  const booksOwned = new Promise((resolve) => {
    lock.claim(() => {
      page.ownsBooks = true;
      if (page.refused) { page.refused = false; show('読み込み中… / loading…', { bar: true }); }
      resolve();
    }, () => {
      page.refused = true;
      show('ゲームはべつのタブでひらかれています。\nThe game is open in another tab.', { take: true });
    });
  });
  takeover.addEventListener('click', () => {
    show('読み込み中… / loading…', { bar: true });
    lock.takeOver();
  });
  lock.onLost = () => {
    page.stopped = true;  // the game ends as a closed window does, its last save already kept
    show('べつのタブがゲームをひきつぎました。\nAnother tab took the game over.', { button: true });
  };

  // Whether the browser keeps files for the page at all, with room for the books (a few saves of
  // ~17 kB each): a test record is written and removed in a database of its own. A quota the
  // browser enforces only later, or a write that never completes, would otherwise stall the game.
  const ROOM_FOR_BOOKS = 65536;
  function probeStorage() {
    return new Promise((resolve) => {
      let settled = false;
      const answer = (why) => { if (!settled) { settled = true; clearTimeout(t); resolve(why); } };
      const t = setTimeout(() => answer('the browser did not confirm that it keeps files'), 5000);
      const because = (e) => String((e && (e.message || e.name)) || 'storage refused');
      let request;
      try { request = indexedDB.open('porutika-room', 1); } catch (e) { return answer(because(e)); }
      request.onupgradeneeded = () => request.result.createObjectStore('probe');
      request.onerror = () => answer(because(request.error));
      request.onblocked = () => answer('the storage is blocked');
      request.onsuccess = () => {
        const db = request.result;
        const bytes = new Uint8Array(ROOM_FOR_BOOKS);
        for (let i = 0; i < bytes.length; i += 65536) crypto.getRandomValues(bytes.subarray(i, i + 65536));
        let tx;
        try { tx = db.transaction('probe', 'readwrite'); } catch (e) { db.close(); return answer(because(e)); }
        tx.objectStore('probe').put(bytes, 'room');
        tx.onabort = tx.onerror = () => { db.close(); answer(because(tx.error) === 'QuotaExceededError' ? 'it is full' : because(tx.error)); };
        tx.oncomplete = () => {
          const clear = db.transaction('probe', 'readwrite');
          clear.objectStore('probe').clear();
          clear.oncomplete = clear.onabort = () => { db.close(); answer(null); };
        };
      };
    });
  }

  // The save folder copied to IndexedDB by the tab that holds the copy lock already.
  const copyBack = () => new Promise((resolve) => {
    try { Module.FS.syncfs(false, resolve); } catch (e) { resolve(e); }
  });

  // Reads the books into the save folder; the game starts once they are in.
  async function loadBooks(FS, done) {
    if (!page.storageOff) {
      const trouble = await probeStorage();
      if (trouble) page.turnStorageOff(trouble);
    }
    if (page.storageOff) return done();
    let finished = false;
    lock.copy((release) => {
      const finish = async (err) => {
        if (finished) return;
        finished = true;
        clearTimeout(watchdog);
        if (err) page.turnStorageOff(String(err && err.message || err));
        else if (page.applyImport) await page.applyImport(FS, copyBack).catch(() => {});
        release();
        done();
      };
      const watchdog = setTimeout(() => finish('the browser did not open its storage'), 8000);
      try { FS.syncfs(true, finish); } catch (e) { finish(e); }
    }, done);
  }

  // --- The picture ---

  // As big as the window allows: the largest whole scale in device pixels (every game pixel a
  // square of screen pixels), placed on whole device pixels; when not even 640x480 CSS pixels fit,
  // the browser's smooth filter scales to the room instead of dropping rows.
  function fit() {
    const box = $('screen').getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const w = Math.floor(box.width * ratio), h = Math.floor(box.height * ratio);
    const exact = Math.min(w / 640, h / 480);
    const whole = Math.floor(exact);
    const sharp = whole >= 1 && exact >= ratio - 1e-9;
    const scale = sharp ? whole : exact;
    const cw = Math.floor(640 * scale), ch = Math.floor(480 * scale);
    // The corner at a whole CSS pixel that is also a whole device pixel (layout keeps positions in
    // 1/64 of a CSS pixel, which a third of one is not).
    const corner = (at) => {
      let css = Math.round(at / ratio);
      for (let i = 0; i < 4 && Math.abs(css * ratio - Math.round(css * ratio)) > 1e-6; i++) css++;
      return css;
    };
    canvas.style.width = cw / ratio + 'px';
    canvas.style.height = ch / ratio + 'px';
    canvas.style.left = corner(box.left * ratio + (w - cw) / 2) + 'px';
    canvas.style.top = corner(box.top * ratio + (h - ch) / 2) + 'px';
    canvas.classList.toggle('smooth', !sharp);
    page.scale = scale;
  }
  page.fit = fit;
  window.addEventListener('resize', fit);
  if (window.matchMedia) {
    // A change of the device-pixel ratio (zoom, another display) does not always fire resize.
    const watchRatio = () => {
      const q = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      q.addEventListener('change', () => { fit(); watchRatio(); }, { once: true });
    };
    watchRatio();
  }
  document.addEventListener('fullscreenchange', () => { fit(); canvas.focus(); });
  fit();
  $('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else $('play').requestFullscreen().catch(() => {});
  });
  window.addEventListener('keydown', (e) => {
    if (e.code === 'F11' || (e.altKey && e.code === 'Enter')) {
      e.preventDefault();
      $('fullscreen').click();
    }
  });
  // The game's help overlay opens as F1 opens it, through the keys the game hears (so a recording
  // sees what it sees from the keyboard).
  $('gamehelp').addEventListener('click', () => {
    for (const type of ['keydown', 'keyup'])
      window.dispatchEvent(new KeyboardEvent(type, { code: 'F1', key: 'F1', bubbles: true, cancelable: true }));
    canvas.focus();
  });
  const help = $('help');
  $('helpbutton').addEventListener('click', () => help.showModal());
  help.addEventListener('close', () => canvas.focus());
  if (window.porutikaTouchPad) window.porutikaTouchPad($('pad'), fit);

  page.readText = (path) => Module.FS.readFile(path, { encoding: 'utf8' });
  // Leaving while the browser is still copying a save would lose it.
  window.addEventListener('beforeunload', (e) => {
    if (page.pendingSaves) {
      e.preventDefault();
      e.returnValue = '';
    }
  });
  // The end is shown once the last save is kept (or known to be lost).
  const endScreen = () => {
    if (page.stopped) show('べつのタブがゲームをひきつぎました。\nAnother tab took the game over.', { button: true });
    else show('おしまい。 / The game has ended.', { button: true });
  };
  page.onEnded = (code) => {
    if (code && !page.firstFrame) fail('ゲームをはじめられませんでした。\nThe game could not run: ' + (page.lastError || 'exit code ' + code));
    else if (page.pendingSaves && !page.saveError) page.onSaved = endScreen;
    else endScreen();
  };

  // --- Starting ---

  // A browser lets a page make sound only after the player did something on it, so the game
  // (and its logo jingle) starts from a key press, a click or a touch; test runs start at once.
  // (wait=1 makes a test run wait for the player all the same.)
  const testing = ['keys', 'fast', 'shot', 'dump', 'frames'].some((k) => params.has(k)) && params.get('wait') !== '1';
  function start() {
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (Ctx && !page.audio) {
      try { page.audio = new Ctx(); } catch (e) { /* the game runs silent */ }
    }
    if (page.audio && page.audio.state === 'suspended') page.audio.resume();
    overlay.hidden = true;
    canvas.focus();
    // A test run is no player's first start, as a --headless run is not: no hint over the frames
    // that are compared with the headless game's.
    if (testing) {
      const FS = Module.FS;
      for (const dir of ['/save/config', '/save/config/porutika']) {
        try { FS.mkdir(dir); } catch (e) { /* there already */ }
      }
      const settings = '/save/config/porutika/settings.ini';
      try { FS.stat(settings); } catch (e) { FS.writeFile(settings, ''); }
    }
    page.started = performance.now();
    Module.callMain(args);
  }
  function waitForPlayer() {
    show('キーをおすか、タップしてはじめる\nPress a key, click or tap to start');
    page.prompt = performance.now();
    const go = (e) => {
      if (e.type === 'keydown' && (e.code === 'F11' || e.altKey || e.ctrlKey || e.metaKey)) return;
      window.removeEventListener('keydown', go, true);
      overlay.removeEventListener('pointerdown', go);
      start();
    };
    window.addEventListener('keydown', go, true);
    overlay.addEventListener('pointerdown', go);
  }

  show('読み込み中… / loading…', { bar: true });
  // The game's code, gzip-compressed like the pack.
  const wasmReady = fetchUnpacked('porutika.wasm.gz');
  const failed = (what) => (e) => { if (!page.error) fail(what + e.message); };
  wasmReady.catch(failed('ゲームを読み込めません。\nThe game could not be loaded: '));
  firstFiles.catch(failed('データを読み込めません。\nThe game data could not be loaded: '));
  wasmReady.then(() => { progress.value = Math.max(progress.value, 0.5); }, () => {});

  window.Module = {
    canvas: canvas,
    arguments: args,
    porutika: page,
    print: (line) => console.log(line),
    printErr: (line) => {
      console.warn(line);
      page.lastError = line.replace(/^porutika: /, '');
    },
    // The wasm arrives compressed; its bytes are handed over once unpacked.
    instantiateWasm: (imports, received) => {
      wasmReady.then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => received(result.instance), failed('ゲームを読み込めません。\nThe game could not start: '));
      return {};
    },
    preRun: [() => {
      const FS = Module.FS;
      FS.mkdir('/pack');
      FS.mkdir('/save');
      if (!page.storageOff) FS.mount(FS.filesystems.IDBFS, {}, '/save');
      // The settings (the volume keys' levels) are kept with the saves.
      Module.ENV.XDG_CONFIG_HOME = '/save/config';
      if (keys) FS.writeFile('/tmp/keys.txt', keys.replace(/;/g, '\n'));
      Module.addRunDependency('pack');
      firstFiles.then(() => {
        // Every file of the pack is there from the start; one not yet arrived is empty, and the
        // game waits when it opens it.
        writeFile = (path, bytes) => FS.writeFile(path, bytes);
        for (const f of packList) FS.writeFile('/pack/' + f.name, new Uint8Array(0));
        for (const [name, bytes] of arrived) packFileIn(name, bytes);
        arrived.clear();
        Module.removeRunDependency('pack');
        fetchTheRest().catch(failed('データを読み込めません。\nThe game data could not be loaded: '));
      }, () => {});
      Module.addRunDependency('books');
      booksOwned.then(() => loadBooks(FS, () => {
        page.booksLoaded = true;
        Module.removeRunDependency('books');
      }));
    }],
    noInitialRun: true,
    onRuntimeInitialized: () => {
      page.ready = performance.now();
      if (page.stopped) return;
      if (testing) start();
      else waitForPlayer();
    },
    onAbort: (what) => fail('ゲームがとまりました。\nThe game stopped: ' + what),
  };
  fetchUnpacked('porutika.js.gz').then((code) => {
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
    script.onerror = () => fail('porutika.js could not be run.');
    document.body.appendChild(script);
  }, failed('ゲームを読み込めません。\nThe game could not be loaded: '));

  if (window.porutikaBooks) window.porutikaBooks(page, $);

  // Offline: a service worker keeps the whole site, one version at a time. A new version is
  // fetched whole beside the old and taken when the player asks (the button) or the next time the
  // site opens with no tab of it left; this tab meanwhile goes on with the version it started.
  // It registers once the pack is in (and kept for it, on a first visit), so that putting the site
  // together does not slow the first load.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.register('sw.js').then((registration) => {
      const offer = () => {
        if (!registration.waiting || !navigator.serviceWorker.controller) return;
        page.updateReady = true;
        $('update').hidden = false;
      };
      offer();
      registration.addEventListener('updatefound', () => {
        const next = registration.installing;
        if (next) next.addEventListener('statechange', () => { if (next.state === 'installed') offer(); });
      });
      page.checkForUpdate = () => registration.update();
      $('update').addEventListener('click', () => {
        if (registration.waiting) registration.waiting.postMessage('take-over');
      });
    }, () => {});
    let reloading = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (page.updateReady && !reloading) { reloading = true; location.reload(); }
    });
    navigator.serviceWorker.ready.then(() => { page.offlineReady = true; });
  }
  if (navigator.serviceWorker && navigator.serviceWorker.controller) keepOffline();
  else page.whenPackComplete = () => Promise.all(keeping).then(keepOffline);
})();
