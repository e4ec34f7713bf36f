// Books that travel between browsers and the desktop: "export books" downloads the save folder's
// player files as one zip (stored, the files' bytes as they are, the same files a desktop save
// folder holds); "import books" takes such a zip, or the desktop's files themselves, checks every
// file as the game reads it (a save book must be one the game could continue), and after a
// confirmation replaces this browser's books with them. The replacement is made at the next start
// of the page, before the game runs, in one IndexedDB transaction: all of it or none.
'use strict';
window.porutikaBooks = function (page, $) {
  const PLAYER_FILES = ['is_begun.dat', 'savedat1.dat', 'savedat2.dat', 'savedat3.dat', 'savedat4.dat',
                        'ranking.dat', 'scores.dat', 'log.txt'];
  const LARGEST_FILE = 1 << 20, MOST_ENTRIES = 64;
  const note = (text) => { $('books-note').textContent = text; page.booksNote = text; };

  // --- zip, stored or deflated, with CRC-32 ---
  const CRC = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc32 = (bytes) => {
    let c = 0xffffffff;
    for (let i = 0; i < bytes.length; i++) c = CRC[(c ^ bytes[i]) & 255] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  function zip(files) {
    const parts = [], central = [];
    let offset = 0;
    for (const { name, bytes } of files) {
      const n = new TextEncoder().encode(name), crc = crc32(bytes);
      const head = new DataView(new ArrayBuffer(30));
      [[0, 0x04034b50, 4], [4, 20, 2], [10, 0, 2], [12, 0x21, 2], [14, crc, 4], [18, bytes.length, 4],
       [22, bytes.length, 4], [26, n.length, 2]].forEach(([at, v, size]) =>
        size === 4 ? head.setUint32(at, v, true) : head.setUint16(at, v, true));
      const entry = new DataView(new ArrayBuffer(46));
      [[0, 0x02014b50, 4], [4, 20, 2], [6, 20, 2], [14, 0x21, 2], [16, crc, 4], [20, bytes.length, 4],
       [24, bytes.length, 4], [28, n.length, 2], [42, offset, 4]].forEach(([at, v, size]) =>
        size === 4 ? entry.setUint32(at, v, true) : entry.setUint16(at, v, true));
      parts.push(new Uint8Array(head.buffer), n, bytes);
      central.push(new Uint8Array(entry.buffer), n);
      offset += 30 + n.length + bytes.length;
    }
    const size = central.reduce((s, p) => s + p.length, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, size, true);
    end.setUint32(16, offset, true);
    return new Blob([...parts, ...central, new Uint8Array(end.buffer)], { type: 'application/zip' });
  }
  async function unzip(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const bad = (why) => { throw new Error('not a zip of books (' + why + ')'); };
    let end = -1;
    for (let i = bytes.length - 22; i >= Math.max(0, bytes.length - 22 - 65535); i--)
      if (view.getUint32(i, true) === 0x06054b50) { end = i; break; }
    if (end < 0) bad('no directory');
    const count = view.getUint16(end + 10, true);
    let at = view.getUint32(end + 16, true);
    if (count > MOST_ENTRIES) bad('too many files');
    const files = [];
    for (let k = 0; k < count; k++) {
      if (at + 46 > end || view.getUint32(at, true) !== 0x02014b50) bad('a damaged directory');
      const method = view.getUint16(at + 10, true), crc = view.getUint32(at + 16, true);
      const packed = view.getUint32(at + 20, true), size = view.getUint32(at + 24, true);
      const nameLength = view.getUint16(at + 28, true);
      const skip = nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
      const local = view.getUint32(at + 42, true);
      const path = new TextDecoder().decode(bytes.subarray(at + 46, at + 46 + nameLength));
      at += 46 + skip;
      if (path.endsWith('/')) continue;  // a folder
      const name = path.split('/').pop();
      if (size > LARGEST_FILE || packed > LARGEST_FILE) throw new Error(name + ' is too large to be a player file');
      if (local + 30 > bytes.length || view.getUint32(local, true) !== 0x04034b50) bad(name + ' is missing');
      const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
      if (start + packed > bytes.length) bad(name + ' is cut short');
      let data = bytes.subarray(start, start + packed);
      if (method === 8) {
        const stream = new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
        data = new Uint8Array(await new Response(stream).arrayBuffer()).slice(0, LARGEST_FILE + 1);
      } else if (method !== 0) {
        throw new Error(name + ' is packed in a way the page cannot read');
      }
      if (data.length !== size || crc32(data) !== crc) throw new Error(name + ' is damaged (its checksum does not match)');
      files.push({ name, bytes: new Uint8Array(data) });
    }
    return files;
  }

  // --- checking, as the game reads them ---
  function check(files) {
    const FS = Module.FS, books = [], ignored = [];
    const seen = new Set();
    for (const f of files) {
      if (!PLAYER_FILES.includes(f.name)) { ignored.push(f.name); continue; }
      if (seen.has(f.name)) throw new Error(f.name + ' is there twice');
      seen.add(f.name);
      if (f.bytes.length > LARGEST_FILE) throw new Error(f.name + ' is too large to be a player file');
      books.push(f);
    }
    if (!books.length) throw new Error('there is no player file in it (' + PLAYER_FILES.join(', ') + ')');
    const dir = '/import-check';
    try { FS.mkdir(dir); } catch (e) { /* there already */ }
    for (const name of FS.readdir(dir)) if (name !== '.' && name !== '..') FS.unlink(dir + '/' + name);
    for (const f of books) {
      const book = /^savedat([1-4])\.dat$/.exec(f.name);
      if (!book) continue;  // the game takes any bytes of the other files (it reads what it can)
      FS.writeFile(dir + '/' + f.name, f.bytes);
      const ok = Module._pk_save_file_readable(book[1] - 1) === 1;
      FS.unlink(dir + '/' + f.name);
      if (!ok) throw new Error(f.name + ' is damaged: the game could not continue that book');
    }
    return { books, ignored };
  }

  // --- the books waiting to replace this browser's, in a database of their own ---
  const openImports = () => new Promise((resolve, reject) => {
    const request = indexedDB.open('porutika-import', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('pending');
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  const inStore = (db, mode, act) => new Promise((resolve, reject) => {
    const tx = db.transaction('pending', mode);
    const result = act(tx.objectStore('pending'));
    tx.oncomplete = () => resolve(result && result.result);
    tx.onabort = tx.onerror = () => reject(tx.error);
  });

  page.exportBooks = () => {
    const FS = Module.FS;
    const files = PLAYER_FILES.filter((name) => {
      try { return FS.isFile(FS.stat('/save/' + name).mode); } catch (e) { return false; }
    }).map((name) => ({ name, bytes: FS.readFile('/save/' + name) }));
    if (!files.length) return null;
    return zip(files);
  };
  page.importBooks = async (picked) => {
    if (page.storageOff) throw new Error('this browser cannot keep books here');
    let files = [];
    for (const file of picked) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      if (/\.zip$/i.test(file.name) || (bytes[0] === 0x50 && bytes[1] === 0x4b)) files = files.concat(await unzip(bytes));
      else files.push({ name: file.name, bytes });
    }
    const { books, ignored } = check(files);
    const what = books.map((f) => f.name).join(', ');
    if (!confirm('このブラウザのセーブを、よみこむファイルでおきかえますか？\n' +
                 'Replace the books in this browser with ' + what + '?\n' +
                 'The game starts again; what is not saved now is lost.')) return 'cancelled';
    const db = await openImports();
    await inStore(db, 'readwrite', (store) => store.put(books, 'books'));
    db.close();
    note('Imported ' + what + (ignored.length ? ' (left out: ' + ignored.join(', ') + ')' : '') + '.');
    page.imported = what;
    location.reload();
    return 'imported';
  };
  // Called with the books read from IndexedDB, before the game starts: a waiting import replaces
  // them (player files, their temporaries and the unit list alike) and is copied back whole.
  page.applyImport = async (FS, copyBack) => {
    let db;
    try { db = await openImports(); } catch (e) { return; }
    const books = await inStore(db, 'readonly', (store) => store.get('books')).catch(() => null);
    if (!books) { db.close(); return; }
    for (const name of FS.readdir('/save')) {
      if (PLAYER_FILES.includes(name) || name.endsWith('.tmp') || name === 'player-files.pending') {
        try { if (FS.isFile(FS.stat('/save/' + name).mode)) FS.unlink('/save/' + name); } catch (e) { /* gone */ }
      }
    }
    for (const f of books) FS.writeFile('/save/' + f.name, f.bytes);
    const err = await copyBack();
    if (!err) await inStore(db, 'readwrite', (store) => store.delete('books')).catch(() => {});
    db.close();
    page.importApplied = err ? String(err) : books.map((f) => f.name).join(', ');
    note(err ? 'The imported books could not be kept: ' + err : 'The books were imported: ' + page.importApplied + '.');
  };

  $('export').addEventListener('click', () => {
    const blob = window.Module && Module.FS ? page.exportBooks() : null;
    if (!blob) return note('There are no books to export yet.');
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = 'porutika-books.zip';
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    note('Exported the books as porutika-books.zip.');
  });
  $('import').addEventListener('click', () => $('import-file').click());
  $('import-file').addEventListener('change', (e) => {
    const picked = [...e.target.files];
    e.target.value = '';
    if (!picked.length || !window.Module || !Module.FS) return;
    page.importBooks(picked).catch((err) => {
      page.importRefused = err.message;
      note('Not imported, the books are as they were: ' + err.message);
    });
  });
};
