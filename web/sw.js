// The service worker: keeps the whole site in the browser, so a second visit starts at once and
// the game plays without a network. tools/website writes the cache's name and the file list.
'use strict';
var CACHE = 'heartmend-dev';
var FILES = [/*files*/];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES);
  }).then(function () { return self.skipWaiting(); }));
});

// A new build's worker drops the files of the old one.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('heartmend-') === 0 && n !== CACHE; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page itself, with any options (?trace): the kept copy; the names in it are kept too.
  var navigation = request.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then(function (cache) {
    var key = navigation ? new URL('./', self.location.href).href : request;
    return cache.match(key, {ignoreSearch: navigation}).then(function (kept) {
      return kept || fetch(request);
    });
  }));
});
