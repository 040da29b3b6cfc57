// sw.js: the service worker that lets the game start without the network once it has been played.
//
// The page's files are one build, kept together in one cache named after the build. A visit is served
// from that cache first, so a second visit loads nothing over the network and plays offline. The
// build name below is a digest of the page's files, written in by scripts/web: a new build is a new
// worker, which the browser notices on the next visit; it fetches the new files into a cache of their
// own while the page plays on, then takes over and drops the old cache, so the new build is what the
// following start loads (and the page can tell the player, see install.js).
'use strict';

const BUILD = '@BUILD@';
const CACHE = 'ringfall-' + BUILD;
const FILES = [
  'index.html',
  'host.js',
  'install.js',
  'styles.css',
  'ringfall.js',
  'ringfall.wasm',
  'ringfall.data',
  'manifest.webmanifest',
  'icon-192.png',
  'icon-512.png',
];

// The files' addresses relative to the worker, which lives beside them.
const scope = new URL('./', self.location).href;
const cached = new Set(FILES.map((file) => new URL(file, scope).href));

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      // 'no-cache' asks the server whether the browser's own copy is still current: a file the page has
      // just loaded costs a "not modified" instead of a second download, and a file of an older build
      // is never kept.
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names.filter((name) => name.startsWith('ringfall-') && name !== CACHE).map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// The key of a request in the cache: its address without the query (?seed=3 and ?trace=1 open the same
// page), and the folder itself as index.html.
function cacheKey(request) {
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  if (url.href === scope) return new URL('index.html', scope).href;
  return url.href;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const key = cacheKey(request);
  if (!cached.has(key)) return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(key))
      .then((hit) => hit || fetch(request)),
  );
});
