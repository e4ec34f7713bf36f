// The on-screen pad for touch screens: a d-pad with diagonals and the four buttons by their
// roles. Every finger is followed on its own (pointer events), so a direction and a button, or a
// direction and the dash, are held together. The pad presses the same keys as the keyboard (the
// game cannot tell them apart): a diagonal is two arrows, as on the keyboard. It shows itself
// the first time the page is touched, or at once on a device whose main pointer is a finger.
'use strict';
window.porutikaTouchPad = function (pad, relayout) {
  const dpad = pad.querySelector('#dpad');
  const held = new Map();  // key code -> how many fingers hold it

  function key(code, down) {
    const n = (held.get(code) || 0) + (down ? 1 : -1);
    held.set(code, Math.max(n, 0));
    if (down ? n !== 1 : n !== 0) return;  // a second finger on a held key changes nothing
    window.dispatchEvent(new KeyboardEvent(down ? 'keydown' : 'keyup',
      { code: code, key: code, bubbles: true, cancelable: true }));
  }

  // The d-pad: eight directions by the finger's angle from the middle, none near the middle.
  const DIRECTIONS = [['ArrowRight'], ['ArrowRight', 'ArrowDown'], ['ArrowDown'], ['ArrowDown', 'ArrowLeft'],
                      ['ArrowLeft'], ['ArrowLeft', 'ArrowUp'], ['ArrowUp'], ['ArrowUp', 'ArrowRight']];
  function directionAt(x, y) {
    const r = dpad.getBoundingClientRect();
    const dx = x - (r.left + r.width / 2), dy = y - (r.top + r.height / 2);
    if (Math.hypot(dx, dy) < r.width * 0.12) return [];
    const sector = Math.round(Math.atan2(dy, dx) / (Math.PI / 4));
    return DIRECTIONS[(sector + 8) % 8];
  }
  const fingers = new Map();  // pointer id -> the codes that finger holds
  function hold(id, codes) {
    const before = fingers.get(id) || [];
    for (const c of before) if (!codes.includes(c)) key(c, false);
    for (const c of codes) if (!before.includes(c)) key(c, true);
    fingers.set(id, codes);
  }
  function letGo(e) {
    if (!fingers.has(e.pointerId)) return;
    hold(e.pointerId, []);
    fingers.delete(e.pointerId);
  }
  dpad.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    dpad.setPointerCapture(e.pointerId);
    hold(e.pointerId, directionAt(e.clientX, e.clientY));
  });
  dpad.addEventListener('pointermove', (e) => {
    if (fingers.has(e.pointerId)) hold(e.pointerId, directionAt(e.clientX, e.clientY));
  });
  for (const button of pad.querySelectorAll('#buttons button')) {
    const code = button.dataset.code;
    button.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      button.setPointerCapture(e.pointerId);
      button.classList.add('down');
      hold(e.pointerId, [code]);
    });
    const up = (e) => { button.classList.remove('down'); letGo(e); };
    button.addEventListener('pointerup', up);
    button.addEventListener('pointercancel', up);
  }
  dpad.addEventListener('pointerup', letGo);
  dpad.addEventListener('pointercancel', letGo);
  pad.addEventListener('contextmenu', (e) => e.preventDefault());
  // Keys held by fingers when the page goes away are let go, as the keyboard's are.
  window.addEventListener('blur', () => { for (const id of [...fingers.keys()]) letGo({ pointerId: id }); });

  // Portrait: the pad under the picture; landscape: the d-pad left of it and the buttons right.
  function place() {
    const portrait = window.innerHeight >= window.innerWidth;
    document.body.classList.toggle('portrait', portrait);
    document.body.classList.toggle('landscape', !portrait);
    relayout();
  }
  function showPad() {
    if (!pad.hidden) return;
    pad.hidden = false;
    document.body.classList.add('touch');
    place();
  }
  window.addEventListener('resize', () => { if (!pad.hidden) place(); });
  window.addEventListener('pointerdown', (e) => { if (e.pointerType === 'touch') showPad(); }, true);
  window.addEventListener('touchstart', showPad, { capture: true, passive: true });
  if (window.matchMedia && matchMedia('(pointer: coarse)').matches) showPad();
  // No page scrolling or zooming while a finger plays.
  document.addEventListener('touchmove', (e) => { if (!e.target.closest('dialog')) e.preventDefault(); }, { passive: false });
};
