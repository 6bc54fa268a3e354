// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
//
// Keeps the page's own files so that it opens again without the network.
// scripts/web writes the build's fingerprint into `version`: a new build
// is a new worker with a cache of its own, and the old cache goes once the
// new worker takes over. Every file of one build comes from one cache, so
// a page never mixes the files of two builds.

'use strict';

const version = '@CAMBREL_BUILD@';
const cacheName = 'cambrel-' + version;
const files = ['./', 'index.html', 'style.css', 'cambrel.js', 'cambrel.wasm', 'cambrel-32.png', 'cambrel.svg',
  'manifest.webmanifest'];

self.addEventListener('install', (event) => {
  // Fetched past the browser's HTTP cache: what is kept is this build's.
  const fresh = files.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('cambrel-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's files from the cache; anything else the page asks for (it asks
// for nothing else) from the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
