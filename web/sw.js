// The site kept for offline play, one whole version at a time. make_site.py fills in the version
// and the list of files. A new version is fetched whole into a cache of its own while the old one
// goes on serving; it takes over when the page asks (the player chose to reload) or when no tab of
// the site is open, and only then is the old cache dropped: a page never mixes two versions.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'porutika-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((n) => n.startsWith('porutika-') && n !== CACHE).map((n) => caches.delete(n))))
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
