// The site kept for offline play, one whole version at a time. make_site.py fills in the version
// and the list of files, each with the SHA-256 of its bytes (for a compressed file also of the
// bytes unpacked, which is what a host that sends it with Content-Encoding: gzip hands over). A
// new version is put together in a cache of its own while the old one goes on serving; it takes
// over when the page asks (the player chose to reload) or when no tab of the site is open, and
// only then is the old cache dropped: a page never mixes two versions.
//
// On a first visit the page keeps what it fetched in the cache FETCHED; the worker takes every
// file it finds there whose bytes are this version's, and fetches only the rest, so that the site
// is downloaded once. A file the server no longer has in this version fails the install whole.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'porutika-' + VERSION;
const FETCHED = 'porutika.first-visit';

async function digestOf(response) {
  const bytes = await crypto.subtle.digest('SHA-256', await response.arrayBuffer());
  return Array.from(new Uint8Array(bytes).slice(0, 16), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function ofThisVersion(response, hashes) {
  return !!response && response.ok && hashes.includes(await digestOf(response.clone()));
}

async function keepVersion() {
  const cache = await caches.open(CACHE);
  const fetched = await caches.open(FETCHED).catch(() => null);
  const todo = FILES.slice();
  const worker = async () => {
    while (todo.length) {
      const [name, hashes] = todo.shift();
      let response = fetched && await fetched.match(name);
      if (!(await ofThisVersion(response, hashes))) {
        response = await fetch(new Request(name, { cache: 'reload' }));
        if (!(await ofThisVersion(response, hashes))) throw new Error(name + ' is not of version ' + VERSION);
      }
      await cache.put(name, response);
    }
  };
  await Promise.all([worker(), worker(), worker(), worker()]);
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepVersion().then(
    () => caches.delete(FETCHED),
    (e) => caches.delete(CACHE).then(() => { throw e; })));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((n) => (n.startsWith('porutika-') && n !== CACHE) || n === FETCHED).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's own address carries the test options; its file is the one index.html.
  const isPage = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(isPage ? './' : request, { ignoreSearch: isPage }).then((hit) => hit || fetch(request))));
});
