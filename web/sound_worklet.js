// The game's sound on the browser's audio thread: the page's mixer (the game's own, on the page's
// thread) sends blocks of interleaved stereo samples over the node's port, and this plays them
// out in order, asking for the next block while a few are still queued. It tells the page how
// loud what it played was, and drops what it holds when the page says a new sound starts after a
// rest, so that the sound is not heard late behind old silence.
'use strict';

const BLOCK = 1024;   // frames the page mixes at a time
const AHEAD = 3072;   // frames kept queued or asked for: about 65 ms at 48 kHz

class PorutikaMixer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.queue = [];    // Float32Arrays of interleaved stereo frames
    this.offset = 0;    // frames of queue[0] already played
    this.queued = 0;    // frames in the queue not yet played
    this.asked = 0;     // frames asked for and not yet received
    this.peak = 0;
    this.port.onmessage = (event) => {
      const data = event.data;
      if (data === 'flush') {
        this.queue = [];
        this.offset = 0;
        this.queued = 0;
        this.asked = 0;
        return;
      }
      const frames = data.length / 2;
      this.asked = Math.max(0, this.asked - frames);
      this.queue.push(data);
      this.queued += frames;
    };
  }

  ask() {
    while (this.queued + this.asked < AHEAD) {
      this.asked += BLOCK;
      this.port.postMessage({ frames: BLOCK, peak: this.peak });
      this.peak = 0;
    }
  }

  process(inputs, outputs) {
    const left = outputs[0][0], right = outputs[0][1] || new Float32Array(left.length);
    let i = 0;
    while (i < left.length && this.queue.length) {
      const block = this.queue[0];
      const frames = block.length / 2;
      while (i < left.length && this.offset < frames) {
        const l = block[2 * this.offset], r = block[2 * this.offset + 1];
        left[i] = l;
        right[i] = r;
        const loud = Math.max(Math.abs(l), Math.abs(r));
        if (loud > this.peak) this.peak = loud;
        i++;
        this.offset++;
      }
      if (this.offset >= frames) {
        this.queue.shift();
        this.offset = 0;
      }
    }
    this.queued -= i;
    // Nothing queued (the page was busy): silence until the next block comes.
    for (; i < left.length; i++) left[i] = right[i] = 0;
    this.ask();
    return true;
  }
}

registerProcessor('porutika-mixer', PorutikaMixer);
