// The browser half of the web backend (src/platform/web_backend.cpp): the canvas, Web Audio, the
// IndexedDB copy of the player's files and what the page's tests read. The page (page.js) sets
// Module.canvas and Module.porutika before the game starts.
mergeInto(LibraryManager.library, {
  $PK: {
    context: null,
    image: null,
    audio: null,
    node: null,
    syncing: false,
    syncAgain: false,
    page: function() { return Module['porutika'] || (Module['porutika'] = {}); },
    // Web Audio may start only from a user gesture; the first key press or click does it.
    startAudio: function() {
      var Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      if (!PK.audio) PK.audio = PK.page().audio || null;
      if (!PK.audio) {
        try { PK.audio = new Ctx(); } catch (e) { return; }
      }
      if (PK.audio.state === 'suspended') PK.audio.resume();
      if (!PK.node) PK.connectMixer();
    },
    // The game's mixer (platform/sound_mixer.h) fills every block of sound the browser asks for.
    connectMixer: function() {
      var ctx = PK.audio;
      try { PK.node = ctx.createScriptProcessor(2048, 0, 2); } catch (e) { return; }
      PK.node.onaudioprocess = function(event) {
        var out = event.outputBuffer;
        var left = out.getChannelData(0), right = out.getChannelData(1);
        var frames = out.length;
        if (ABORT) { left.fill(0); right.fill(0); return; }
        var base = Module['_pk_mix_audio'](frames, ctx.sampleRate) >> 2;
        var peak = 0;
        for (var i = 0; i < frames; i++) {
          var l = HEAPF32[base + 2 * i], r = HEAPF32[base + 2 * i + 1];
          left[i] = l;
          right[i] = r;
          peak = Math.max(peak, Math.abs(l), Math.abs(r));
        }
        // How loud the loudest block was, for the page's tests.
        var page = PK.page();
        if (!(page.audioPeak >= peak)) page.audioPeak = peak;
      };
      PK.node.connect(ctx.destination);
    },
    // One syncfs at a time: a write during a sync is copied by the sync that follows it. A browser
    // that is out of storage may abort the copy without a word, so a sync that has not finished
    // after a while counts as failed.
    sync: function() {
      var page = PK.page();
      if (PK.syncing) { PK.syncAgain = true; return; }
      PK.syncing = true;
      page.pendingSaves = (page.pendingSaves || 0) + 1;
      var finished = false;
      var finish = function(err) {
        if (finished) return;
        finished = true;
        clearTimeout(watchdog);
        PK.syncing = false;
        page.pendingSaves--;
        if (err) {
          page.saveError = String(err);
          if (page.onSaveError) page.onSaveError(page.saveError);
        } else {
          page.saves = (page.saves || 0) + 1;
        }
        if (PK.syncAgain) { PK.syncAgain = false; PK.sync(); return; }
        if (page.onSaved && !page.pendingSaves) page.onSaved();
      };
      var watchdog = setTimeout(function() {
        finish('the browser did not confirm that it kept the files');
      }, 10000);
      FS.syncfs(false, finish);
    },
  },

  pk_open_canvas__deps: ['$PK'],
  pk_open_canvas: function() {
    var canvas = Module['canvas'];
    canvas.width = 640;
    canvas.height = 480;
    PK.context = canvas.getContext('2d', {alpha: false});
    PK.image = PK.context.createImageData(640, 480);
    PK.context.fillStyle = '#000';
    PK.context.fillRect(0, 0, 640, 480);
    PK.startAudio();
    var start = function() { PK.startAudio(); };
    window.addEventListener('keydown', start, true);
    window.addEventListener('pointerdown', start, true);
  },

  pk_present__deps: ['$PK'],
  pk_present: function(rgba) {
    if (!PK.context) return;
    PK.image.data.set(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4));
    PK.context.putImageData(PK.image, 0, 0);
    var page = PK.page();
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
    return PK.audio && PK.audio.state === 'running' && PK.node ? 1 : 0;
  },

  pk_audio_note_played__deps: ['$PK'],
  pk_audio_note_played: function(voice) {
    var played = PK.page().played || (PK.page().played = {waves: 0, music: 0});
    if (voice) played.music++; else played.waves++;
  },

  pk_sync_player_files__deps: ['$PK'],
  pk_sync_player_files: function() { PK.sync(); },

  pk_game_ended__deps: ['$PK'],
  pk_game_ended: function() {
    var page = PK.page();
    page.ended = true;
    if (page.onEnded) page.onEnded();
  },

  pk_fast_clock__deps: ['$PK'],
  pk_fast_clock: function() { return PK.page().fast ? 1 : 0; },
});
