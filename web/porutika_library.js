// The browser half of the web backend (src/platform/web_backend.cpp): the canvas, Web Audio, the
// IndexedDB copy of the player's files and what the page's tests read. The page (page.js) sets
// Module.canvas and Module.porutika before the game starts.
mergeInto(LibraryManager.library, {
  // The page sets the environment (Module.ENV) even for a program that reads none of it.
  $PK__deps: ['$ENV'],
  $PK: {
    context: null,
    image: null,
    audio: null,
    node: null,
    syncing: false,
    syncAgain: false,
    askedToPersist: false,
    page: function() { return Module['porutika'] || (Module['porutika'] = {}); },
    // Web Audio may start only from a user gesture; the first key press or click does it.
    startAudio: function() {
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      if (!PK.audio) PK.audio = PK.page().audio || null;
      if (!PK.audio) {
        try { PK.audio = new Ctx(); } catch (e) { return; }
      }
      if (PK.audio.state === 'suspended' && !PK.resting) PK.audio.resume();
      if (!PK.node && !PK.connecting) PK.connectMixer();
    },
    // Nothing to play for a while (half a second of silence mixed): the audio context is
    // suspended, so that neither the browser's audio thread nor the mixer runs on a quiet screen;
    // the next sound wakes it.
    quietFrames: 0,
    resting: false,
    restIfQuiet: function(frames) {
      if (!Module['_pk_mixer_idle']()) { PK.quietFrames = 0; return; }
      PK.quietFrames += frames;
      if (PK.quietFrames < 24576 || PK.resting) return;
      PK.resting = true;
      PK.audio.suspend();
      PK.page().audioResting = true;
    },
    wake: function() {
      PK.quietFrames = 0;
      if (!PK.resting) return;
      PK.resting = false;
      PK.page().audioResting = false;
      // What the worklet still holds is the silence mixed before the rest.
      if (PK.worklet) PK.node.port.postMessage('flush');
      if (!document.hidden) PK.audio.resume();
    },
    // The game's mixer (platform/sound_mixer.h) as `frames` stereo frames, interleaved, in the
    // game's memory; silence once the game has stopped. How loud the loudest block was is kept
    // for the page's tests.
    mix: function(frames) {
      if (ABORT) return null;
      var base = Module['_pk_mix_audio'](frames, PK.audio.sampleRate) >> 2;
      PK.restIfQuiet(frames);
      return HEAPF32.subarray(base, base + 2 * frames);
    },
    notePeak: function(peak) {
      var page = PK.page();
      if (!(page.audioPeak >= peak)) page.audioPeak = peak;
    },
    // The sound plays on the browser's audio thread through an AudioWorklet (sound_worklet.js),
    // which asks the page for each block; a browser without one gets a ScriptProcessor, whose
    // callback fills each block on the page's thread. Until the worklet is loaded the game's
    // sounds wait in the mixer.
    worklet: false,
    connecting: false,
    connectMixer: function() {
      var ctx = PK.audio;
      if (ctx.audioWorklet && typeof AudioWorkletNode === 'function') {
        PK.connecting = true;
        ctx.audioWorklet.addModule('sound_worklet.js').then(function() {
          PK.node = new AudioWorkletNode(ctx, 'porutika-mixer', {numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2]});
          PK.worklet = true;
          PK.connecting = false;
          PK.page().audioPath = 'worklet';
          PK.node.port.onmessage = function(event) {
            PK.notePeak(event.data.peak);
            var block = PK.mix(event.data.frames);
            var copy = block ? new Float32Array(block) : new Float32Array(2 * event.data.frames);
            PK.node.port.postMessage(copy, [copy.buffer]);
          };
          PK.node.connect(ctx.destination);
        }, function() {
          PK.connecting = false;
          PK.connectScriptProcessor();
        });
        return;
      }
      PK.connectScriptProcessor();
    },
    connectScriptProcessor: function() {
      var ctx = PK.audio;
      try { PK.node = ctx.createScriptProcessor(2048, 0, 2); } catch (e) { return; }
      PK.page().audioPath = 'script-processor';
      PK.node.onaudioprocess = function(event) {
        var out = event.outputBuffer;
        var left = out.getChannelData(0), right = out.getChannelData(1);
        var frames = out.length;
        var block = PK.mix(frames);
        if (!block) { left.fill(0); right.fill(0); return; }
        var peak = 0;
        for (var i = 0; i < frames; i++) {
          var l = block[2 * i], r = block[2 * i + 1];
          left[i] = l;
          right[i] = r;
          peak = Math.max(peak, Math.abs(l), Math.abs(r));
        }
        PK.notePeak(peak);
      };
      PK.node.connect(ctx.destination);
    },
    // Copies of the save folder to IndexedDB, one at a time: a write during a copy is taken by the
    // copy that follows it, and `done` (if given) hears how the copy holding its write went. A
    // browser that is out of storage may drop a copy without a word, so one that has not finished
    // after a while counts as failed. A copy that fails before the game's first frame (the save
    // folder's write test at the start) turns the browser's storage off for the page's life: the
    // game starts and plays with every later save failing, as on a full disk. So does storage
    // that was blocked or missing when the page opened (page.storageOff).
    waiting: [],
    roomWithoutStorage: 24576,  // the books' file, one save (17,358 bytes) and the unit's list
    folderBytes: function(path) {
      var total = 0;
      FS.readdir(path).forEach(function(name) {
        if (name === '.' || name === '..') return;
        var stat = FS.stat(path + '/' + name);
        total += FS.isDir(stat.mode) ? PK.folderBytes(path + '/' + name) : stat.size;
      });
      return total;
    },
    sync: function(done) {
      if (done) PK.waiting.push(done);
      if (PK.syncing) { PK.syncAgain = true; return; }
      PK.startSync();
    },
    startSync: function() {
      var page = PK.page();
      var callbacks = PK.waiting;
      PK.waiting = [];
      PK.syncAgain = false;
      if (page.storageOff || page.stopped) {
        callbacks.forEach(function(cb) { cb(page.storageOff || 'the books belong to another tab'); });
        return;
      }
      if (!PK.askedToPersist && page.askToPersist) {
        PK.askedToPersist = true;
        page.askToPersist();
      }
      PK.syncing = true;
      page.pendingSaves = (page.pendingSaves || 0) + 1;
      var finished = false;
      var finish = function(err, release) {
        if (finished) return;
        finished = true;
        clearTimeout(watchdog);
        if (release) release();
        PK.syncing = false;
        page.pendingSaves--;
        if (err) {
          err = String(err && err.message || err);
          if (!page.firstFrame && page.turnStorageOff) page.turnStorageOff(err);
          page.saveError = err;
          if (page.onSaveError) page.onSaveError(err);
        } else {
          page.saves = (page.saves || 0) + 1;
        }
        callbacks.forEach(function(cb) { cb(err); });
        if (PK.syncAgain || PK.waiting.length) { PK.startSync(); return; }
        if (page.onSaved && !page.pendingSaves) page.onSaved();
      };
      var watchdog = null;
      page.copyBooks(function(release) {
        watchdog = setTimeout(function() {
          finish('the browser did not confirm that it kept the files', release);
        }, 10000);
        FS.syncfs(false, function(err) { finish(err, release); });
      }, function() { finish('the books belong to another tab'); });
    },
  },

  // fsync of a file in the save folder: the game waits (the page does not) until IndexedDB holds
  // the folder, and hears of a failure as an I/O error, as of a disk that failed.
  fd_sync__deps: ['$PK'],
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    var stream = FS.getStream(fd);
    if (!stream) return {{{ cDefine('EBADF') }}};
    var page = PK.page();
    var inSaveFolder = stream.path === '/save' || stream.path.indexOf('/save/') === 0;
    // Storage off: the save folder is a nearly full disk that lasts as long as the page. The
    // start's write test passes and a book's first save fits (so an adventure begins, as on the
    // desktop); the saves after it do not, and fail in the game.
    if (page.storageOff && inSaveFolder) return PK.folderBytes('/save') <= PK.roomWithoutStorage ? 0 : {{{ cDefine('EIO') }}};
    if (!stream.node.mount.type.syncfs) return 0;
    return Asyncify.handleSleep(function(wakeUp) {
      PK.sync(function(err) { wakeUp(err && page.firstFrame ? {{{ cDefine('EIO') }}} : 0); });
    });
  },

  // The pack arrives while the game plays (page.js): a file of it opened before it arrived holds
  // the game until it is in. Otherwise the file system's own open.
  __syscall_open__deps: ['$PK', '$FS'],
  __syscall_open: function(path, flags, varargs) {
    var open = function() {
      try {
        var name = UTF8ToString(path);
        var mode = varargs ? HEAP32[varargs >> 2] : 0;
        return FS.open(name, flags, mode).fd;
      } catch (e) {
        if (typeof FS === 'undefined' || !(e instanceof FS.ErrnoError)) throw e;
        return -e.errno;
      }
    };
    var page = PK.page();
    var wanted = UTF8ToString(path);
    // Coming back from the wait, Asyncify calls this again and must hear the same answer.
    var waking = Asyncify.state === Asyncify.State.Rewinding;
    if (!waking && (!page.packPending || !page.packPending(wanted))) return open();
    return Asyncify.handleSleep(function(wakeUp) {
      page.whenPackFile(wanted, function() { wakeUp(open()); });
    });
  },

  pk_open_canvas__deps: ['$PK'],
  pk_open_canvas: function() {
    var canvas = Module['canvas'];
    canvas.width = 640;
    canvas.height = 480;
    PK.context = canvas.getContext('2d', {alpha: false, desynchronized: true});
    PK.context.fillStyle = '#000';
    PK.context.fillRect(0, 0, 640, 480);
    PK.startAudio();
    var start = function() { if (!document.hidden) PK.startAudio(); };
    window.addEventListener('keydown', start, true);
    window.addEventListener('pointerdown', start, true);
    // Nobody hears a page in a hidden tab; its sound waits where it was.
    document.addEventListener('visibilitychange', function() {
      if (!PK.audio) return;
      if (document.hidden) PK.audio.suspend();
      else if (!PK.resting) PK.audio.resume();
    });
  },

  pk_present__deps: ['$PK'],
  pk_present: function(rgba, first, rows) {
    if (!PK.context) return;
    // The canvas takes the rows straight from the game's memory (a view of it, made again when the
    // memory grows): no copy of the frame on the way.
    if (!PK.image || PK.image.data.buffer !== HEAPU8.buffer || PK.imageAt !== rgba) {
      PK.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
      PK.imageAt = rgba;
    }
    PK.context.putImageData(PK.image, 0, 0, 0, first, 640, rows);
    var page = PK.page();
    page.rowsPresented = (page.rowsPresented || 0) + rows;
    page.presents = (page.presents || 0) + 1;
    if (!page.firstFrame) page.firstFrame = performance.now();
  },

  pk_capture_screen__deps: ['$PK'],
  pk_capture_screen: function(name) {
    var page = PK.page();
    page.shots = page.shots || {};
    page.shots[UTF8ToString(name)] = Module['canvas'].toDataURL('image/png');
  },

  pk_audio_running__deps: ['$PK'],
  pk_audio_running: function() {
    return PK.audio && (PK.node || PK.connecting) && (PK.audio.state === 'running' || PK.resting) ? 1 : 0;
  },

  pk_audio_note_played__deps: ['$PK'],
  pk_audio_note_played: function(voice) {
    PK.wake();
    var played = PK.page().played || (PK.page().played = {waves: 0, music: 0});
    if (voice) played.music++; else played.waves++;
  },

  pk_sync_player_files__deps: ['$PK'],
  pk_sync_player_files: function() { PK.sync(); },

  pk_game_ended__deps: ['$PK'],
  pk_game_ended: function(code) {
    var page = PK.page();
    page.ended = true;
    page.exitCode = code;
    if (page.onEnded) page.onEnded(code);
  },

  // The page's title shows the volume for a moment, as the desktop window's does.
  pk_show_title__deps: ['$PK'],
  pk_show_title: function(title, ms) {
    if (!PK.title) PK.title = document.title;
    document.title = UTF8ToString(title);
    clearTimeout(PK.titleTimer);
    PK.titleTimer = setTimeout(function() { document.title = PK.title; }, ms);
  },

  // The page stops the game when another tab took the books over: it ends as a closed window does.
  pk_page_stopped__deps: ['$PK'],
  pk_page_stopped: function() { return PK.page().stopped ? 1 : 0; },

  pk_fast_clock__deps: ['$PK'],
  pk_fast_clock: function() { return PK.page().fast ? 1 : 0; },
});
