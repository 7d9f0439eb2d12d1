// The installed page's service worker: it keeps one build of the page, whole, so that the page
// opens without a network after its first visit from a server, and so that a visit never mixes
// the files of two builds. The build writes its identity into every file of the page
// (web/StampPage.cmake), and the page's files name each other with it ("page-core.js?v=<build>").
// - Installing, the worker fetches every file of its build past the browser's HTTP cache and
//   keeps them only when each one's SHA-256 is its build's; otherwise it is not installed, and the
//   browser tries again at a later visit. Activated, it deletes every other build's copy and takes
//   over the open pages at once; a page of another build then offers to reload (page-start.js).
// - The page itself (a navigation) comes from the network, past the HTTP cache, so that a visit
//   online shows the build that is served; without a network, this build's kept copy.
// - A file of this build comes from the kept copy; a file of another build (a page newer than
//   this worker, or older) from the network past the HTTP cache, never from this build's copy.
// Nothing else is stored, and nothing is asked of any other origin. Registered by page-start.js
// only when the page is served (not from file://).
'use strict';

const build = '@MOLTRENA_BUILD@';
const cacheName = 'moltrena-' + build;

// Every file of the build that a served page loads, with its SHA-256 (written by StampPage.cmake).
const pageFiles = new Map([
@MOLTRENA_FILES@
]);

const hex = buffer =>
    [...new Uint8Array(buffer)].map(b => b.toString(16).padStart(2, '0')).join('');

// One file, fetched anew from the server, if it is this build's.
async function fetchOwn(name) {
    const response = await fetch(new Request(name, {cache: 'reload'}));
    if (!response.ok)
        throw new Error(`${name}: ${response.status}`);
    const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
    if (digest !== pageFiles.get(name))
        throw new Error(`${name} is not of build ${build}`);
    return [name, response];
}

// All files are fetched and checked before any is kept, so that the copy is whole or absent.
self.addEventListener('install', event => {
    event.waitUntil((async () => {
        const files = await Promise.all([...pageFiles.keys()].map(fetchOwn));
        await caches.delete(cacheName);
        const cache = await caches.open(cacheName);
        await Promise.all(files.map(([name, response]) => cache.put(name, response)));
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
                        .then(names => Promise.all(names.filter(name => name !== cacheName)
                                                       .map(name => caches.delete(name))))
                        .then(() => self.clients.claim()));
});

// A page asks which build this worker keeps ("build"): the build's identity comes back on the
// port it sent.
self.addEventListener('message', event => {
    if (event.data === 'build' && event.ports[0])
        event.ports[0].postMessage(build);
});

const scope = new URL(self.registration.scope);

// The name of a file of the page's folder ("index.html" for the folder itself), or null.
function fileName(url) {
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
        return null;
    const name = url.pathname.slice(scope.pathname.length);
    return name === '' ? 'index.html' : name;
}

// This build's copy of a file; never opens (and so never makes) a cache that a newer worker has
// deleted while this one still answers.
const kept = name => caches.match(name, {cacheName});

async function answer(request) {
    const url = new URL(request.url);
    const name = fileName(url);
    const version = url.searchParams.get('v');
    if (version === build && pageFiles.has(name)) {
        const copy = await kept(name);
        if (copy)
            return copy;
    }
    try {
        return await fetch(new Request(request, {cache: 'reload'}));
    } catch (offline) {
        // Without a network only this build's files, the page's itself included.
        const own = (version === null || version === build) && pageFiles.has(name);
        const copy = own ? await kept(name) : null;
        if (copy)
            return copy;
        throw offline;
    }
}

self.addEventListener('fetch', event => {
    if (event.request.method === 'GET' && fileName(new URL(event.request.url)) !== null)
        event.respondWith(answer(event.request));
});
