// The browser half of the web backend (src/platform/web_backend.cpp): the canvas, Web Audio, the
// IndexedDB copy of the player's files and what the page's tests read. The page (page.js) sets
// Module.canvas and Module.porutika before the game starts.
mergeInto(LibraryManager.library, {
  $PK: {
    context: null,
    image: null,
    audio: null,
    voices: [null, null],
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
    },
    // One syncfs at a time: a write during a sync is copied by the sync that follows it.
    sync: function() {
      var page = PK.page();
      if (PK.syncing) { PK.syncAgain = true; return; }
      PK.syncing = true;
      page.pendingSaves = (page.pendingSaves || 0) + 1;
      FS.syncfs(false, function(err) {
        PK.syncing = false;
        page.pendingSaves--;
        if (err) {
          page.saveError = String(err);
          if (page.onSaveError) page.onSaveError(err);
        } else {
          page.saves = (page.saves || 0) + 1;
        }
        if (PK.syncAgain) { PK.syncAgain = false; PK.sync(); return; }
        if (page.onSaved && !page.pendingSaves) page.onSaved();
      });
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

  pk_audio_play__deps: ['$PK'],
  pk_audio_play: function(voice, samples, frames, channels, rate) {
    var ctx = PK.audio;
    if (PK.voices[voice]) {
      try { PK.voices[voice].node.stop(); } catch (e) {}
      PK.voices[voice] = null;
    }
    if (!ctx || ctx.state !== 'running') return 0;
    var buffer;
    try { buffer = ctx.createBuffer(channels, frames, rate); } catch (e) { return 0; }
    var base = samples >> 1;
    for (var c = 0; c < channels; c++) {
      var out = buffer.getChannelData(c);
      for (var i = 0; i < frames; i++) out[i] = HEAP16[base + i * channels + c] / 32768;
    }
    var node = ctx.createBufferSource();
    node.buffer = buffer;
    node.connect(ctx.destination);
    var entry = {node: node, ends: ctx.currentTime + buffer.duration, ended: false};
    node.onended = function() { entry.ended = true; };
    node.start();
    PK.voices[voice] = entry;
    var played = PK.page().played || (PK.page().played = {waves: 0, music: 0});
    if (voice) played.music++; else played.waves++;
    return 1;
  },

  pk_audio_playing__deps: ['$PK'],
  pk_audio_playing: function(voice) {
    var v = PK.voices[voice];
    return v && !v.ended && PK.audio.currentTime < v.ends ? 1 : 0;
  },

  pk_audio_stop__deps: ['$PK'],
  pk_audio_stop: function(voice) {
    var v = PK.voices[voice];
    if (v) {
      try { v.node.stop(); } catch (e) {}
      PK.voices[voice] = null;
    }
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
