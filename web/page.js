// The page around the game: checks what the browser offers, loads the pack with a progress bar,
// keeps the save folder in IndexedDB, scales the canvas, and turns URL parameters into the
// game's command line for tests:
//   seed=N  start=D:F  format=565|555  frames=N  keys=SCRIPT (lines split by ';' or newlines)
//   shot=N,M (the screen after those frames, on porutika.shots['shot-N'])
//   dump=N,M (the game state after those frames, porutika.readText('/tmp/dump-N.json'))
//   fast=1 (frames as fast as the machine runs them; no sound)
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas'), overlay = $('overlay'), message = $('message');
  const progress = $('progress'), again = $('again');

  function show(text, { bar = false, button = false } = {}) {
    overlay.hidden = false;
    message.textContent = text;
    progress.hidden = !bar;
    again.hidden = !button;
  }
  function fail(text) {
    const page = window.porutika;
    if (page) page.error = text;
    show(text, { button: true });
  }
  again.addEventListener('click', () => location.reload());

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('このブラウザは WebAssembly をつかえません。\nThis browser cannot run WebAssembly, which the game needs.');
    return;
  }
  if (!window.indexedDB) {
    fail('このブラウザは IndexedDB をつかえません（プライベートモード？）。\n' +
         'This browser offers no IndexedDB (a private window?), so the game could not keep your saves.');
    return;
  }

  // The command line from the URL; values that do not look right are left out.
  const params = new URLSearchParams(location.search);
  const args = ['--data', '/pack', '--save-dir', '/save'];
  const number = /^\d{1,10}$/;
  const frameList = (v) => (v || '').split(',').filter((f) => number.test(f));
  const page = window.porutika = { shots: {}, fast: params.get('fast') === '1' };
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
  else if (!testRun) args.push('--lang', /^ja/i.test(browserLang) ? 'ja' : 'en');

  // The pack: every file, gzip-compressed, listed in pack/files.json. Fetched while the game's
  // code loads; written into the game's file system before it starts.
  async function fetchPack(onBytes) {
    const list = await (await fetch('pack/files.json', { cache: 'no-cache' })).json();
    const total = list.reduce((n, f) => n + f.packed, 0);
    let done = 0;
    const files = await Promise.all(list.map(async (f) => {
      const response = await fetch('pack/' + f.name + '.gz');
      if (!response.ok) throw new Error('pack/' + f.name + '.gz: ' + response.status);
      const packed = new Uint8Array(await response.arrayBuffer());
      done += f.packed;
      onBytes(done / total);
      return { name: f.name, bytes: await gunzip(packed) };
    }));
    return files;
  }
  // A host that sends .gz files with Content-Encoding: gzip has unpacked them already.
  async function gunzip(bytes) {
    if (bytes.length < 2 || bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes;
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }
  if (typeof DecompressionStream !== 'function') {
    fail('このブラウザはふるすぎます。\nThis browser is too old for the game (no DecompressionStream).');
    return;
  }

  show('読み込み中… / loading…', { bar: true });
  const packReady = fetchPack((part) => { progress.value = part; });
  packReady.catch((e) => fail('データを読み込めません。\nThe game data could not be loaded: ' + e.message));

  // Whole-number scaling in device pixels; a screen smaller than 640x480 shrinks the picture.
  function fit() {
    const box = $('screen').getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const w = box.width * ratio, h = box.height * ratio;
    let scale = Math.floor(Math.min(w / 640, h / 480));
    if (scale < 1) scale = Math.min(w / 640, h / 480);
    canvas.style.width = (640 * scale / ratio) + 'px';
    canvas.style.height = (480 * scale / ratio) + 'px';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', () => { fit(); canvas.focus(); });
  fit();
  $('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else $('screen').requestFullscreen().catch(() => {});
  });
  window.addEventListener('keydown', (e) => {
    if (e.code === 'F11' || (e.altKey && e.code === 'Enter')) {
      e.preventDefault();
      $('fullscreen').click();
    }
  });

  page.readText = (path) => Module.FS.readFile(path, { encoding: 'utf8' });
  // The game goes on (its files are still in memory), but the player must know that closing the
  // page would lose them.
  page.onSaveError = (err) => {
    const notice = $('notice');
    notice.textContent = 'セーブをブラウザにのこせませんでした。 / The browser refused to keep the save ' +
      '(storage full or blocked): ' + err;
    notice.hidden = false;
    if (page.ended) endScreen();
  };
  // Leaving while the browser is still copying a save would lose it.
  window.addEventListener('beforeunload', (e) => {
    if (page.pendingSaves) {
      e.preventDefault();
      e.returnValue = '';
    }
  });
  // The end is shown once the last save is kept (or known to be lost).
  const endScreen = () => show('おしまい。 / The game has ended.', { button: true });
  page.onEnded = (code) => {
    if (code && !page.firstFrame) fail('ゲームをはじめられませんでした。\nThe game could not run: ' + (page.lastError || 'exit code ' + code));
    else if (page.pendingSaves && !page.saveError) page.onSaved = endScreen;
    else endScreen();
  };

  // A browser lets a page make sound only after the player did something on it, so the game
  // (and its logo jingle) starts from a key press or a click; test runs start at once.
  const testing = ['keys', 'fast', 'shot', 'dump', 'frames'].some((k) => params.has(k));
  function start() {
    const Ctx = window.AudioContext || window.webkitAudioContext;
    if (Ctx && !page.audio) {
      try { page.audio = new Ctx(); } catch (e) { /* the game runs silent */ }
    }
    if (page.audio && page.audio.state === 'suspended') page.audio.resume();
    overlay.hidden = true;
    canvas.focus();
    page.started = performance.now();
    Module.callMain(args);
  }
  function waitForPlayer() {
    show('キーをおすか、クリックしてはじめる\nPress a key or click to start');
    const go = (e) => {
      if (e.type === 'keydown' && (e.code === 'F11' || e.altKey || e.ctrlKey || e.metaKey)) return;
      window.removeEventListener('keydown', go, true);
      overlay.removeEventListener('pointerdown', go);
      start();
    };
    window.addEventListener('keydown', go, true);
    overlay.addEventListener('pointerdown', go);
  }

  window.Module = {
    canvas: canvas,
    arguments: args,
    porutika: page,
    print: (line) => console.log(line),
    printErr: (line) => {
      console.warn(line);
      page.lastError = line.replace(/^porutika: /, '');
    },
    preRun: [() => {
      const FS = Module.FS;
      FS.mkdir('/pack');
      FS.mkdir('/save');
      FS.mount(FS.filesystems.IDBFS, {}, '/save');
      // The settings (the volume keys' levels) are kept with the saves.
      Module.ENV.XDG_CONFIG_HOME = '/save/config';
      if (keys) FS.writeFile('/tmp/keys.txt', keys.replace(/;/g, '\n'));
      Module.addRunDependency('pack');
      packReady.then((files) => {
        for (const f of files) FS.writeFile('/pack/' + f.name, f.bytes);
        Module.removeRunDependency('pack');
      });
      Module.addRunDependency('saves');
      FS.syncfs(true, (err) => {
        if (err) fail('セーブを読み込めません。\nThe saves kept by this browser could not be read: ' + err);
        else Module.removeRunDependency('saves');
      });
    }],
    noInitialRun: true,
    onRuntimeInitialized: () => {
      page.ready = performance.now();
      if (testing) start();
      else waitForPlayer();
    },
    onAbort: (what) => fail('ゲームがとまりました。\nThe game stopped: ' + what),
  };
  const script = document.createElement('script');
  script.src = 'porutika.js';
  script.onerror = () => fail('porutika.js could not be loaded.');
  document.body.appendChild(script);
})();
