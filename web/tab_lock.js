// One tab of the site owns the player's books at a time. Two games on one IndexedDB would each
// copy their own view of the save folder over the other's, deleting the other's books, so a second
// tab waits with a button that takes the books over; the first tab then lets its last copy finish,
// stops its game and says so.
//
// With the Web Locks API the books are the lock "porutika-books", held for the page's life (the
// browser frees it when the tab goes), and every copy to or from IndexedDB runs under a second
// lock, "porutika-copy", so that a tab that took over reads the books only after the other tab's
// last copy ended, and a tab that lost them never starts another. Without Web Locks the tabs
// agree over a BroadcastChannel.
'use strict';
window.porutikaTabLock = (function () {
  const BOOKS = 'porutika-books', COPY = 'porutika-copy';

  // owns(): whether this tab still owns the books. onLost: called once when another tab took them.
  const lock = { owned: false, lost: false, onLost: null };

  function lose() {
    if (lock.lost) return;
    lock.owned = false;
    lock.lost = true;
    if (lock.onLost) lock.onLost();
  }

  // --- Web Locks ---
  const locks = navigator.locks;
  let myClient = null;
  async function stillMine() {
    if (lock.lost) return false;
    const state = await locks.query();
    const held = state.held.find((l) => l.name === BOOKS);
    if (!held || (myClient && held.clientId !== myClient)) { lose(); return false; }
    return true;
  }
  // A request for the books; one that is not granted at once (ifAvailable) is refused, and the
  // tab then queues behind the owner, so that it goes on by itself when that tab closes.
  let waiting = null;
  function holdWithLocks(options, onOwned, onRefused) {
    return locks.request(BOOKS, options, async (granted) => {
      if (!granted) {
        onRefused();
        waiting = new AbortController();
        holdWithLocks({ signal: waiting.signal }, onOwned, onRefused);
        return null;
      }
      lock.owned = true;
      const held = (await locks.query()).held.find((l) => l.name === BOOKS);
      myClient = held ? held.clientId : null;
      onOwned();
      return new Promise(() => {});  // held until the tab goes, or until it is taken
    }).catch((e) => {
      if (e && e.name === 'AbortError' && lock.owned) lose();
    });
  }

  // --- BroadcastChannel, where there are no Web Locks ---
  const channel = !locks && typeof BroadcastChannel === 'function' ? new BroadcastChannel(BOOKS) : null;
  let copying = 0, afterCopies = [];
  if (channel) {
    channel.onmessage = (e) => {
      if (e.data === 'who' && lock.owned) channel.postMessage('mine');
      if (e.data === 'take' && lock.owned) {
        lose();
        const done = () => channel.postMessage('released');
        if (copying) afterCopies.push(done); else done();
      }
    };
  }
  function answerWithin(ms, word) {
    return new Promise((resolve) => {
      const heard = (e) => { if (e.data === word) finish(true); };
      const finish = (yes) => { channel.removeEventListener('message', heard); clearTimeout(t); resolve(yes); };
      channel.addEventListener('message', heard);
      const t = setTimeout(() => finish(false), ms);
    });
  }

  // Calls onOwned once this tab owns the books; onRefused() when another tab has them (the page
  // then offers lock.takeOver()). A browser with neither API runs one game per tab, as before.
  lock.claim = function (onOwned, onRefused) {
    if (locks) {
      holdWithLocks({ ifAvailable: true }, onOwned, onRefused);
      lock.takeOver = () => {
        if (waiting) waiting.abort();
        holdWithLocks({ steal: true }, onOwned, onRefused);
      };
      return;
    }
    if (!channel) { lock.owned = true; onOwned(); return; }
    const mine = () => { lock.owned = true; onOwned(); };
    channel.postMessage('who');
    answerWithin(300, 'mine').then((someone) => {
      if (!someone) return mine();
      onRefused();
      lock.takeOver = () => {
        const released = answerWithin(5000, 'released');
        channel.postMessage('take');
        released.then(mine);
      };
    });
  };

  // Runs copy(done) (a copy between the save folder and IndexedDB) only while this tab owns the
  // books and no other tab copies; `refused` is called instead when they are no longer this tab's.
  lock.copy = function (copy, refused) {
    if (locks) {
      locks.request(COPY, async () => {
        if (!(await stillMine())) return refused();
        return new Promise((resolve) => copy(resolve));
      });
      return;
    }
    if (!lock.owned && channel) return refused();
    copying++;
    copy(() => {
      copying--;
      if (!copying) { afterCopies.forEach((f) => f()); afterCopies = []; }
    });
  };

  return lock;
})();
