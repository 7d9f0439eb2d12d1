// The page's start, the last of its scripts (page-core.js says how they share Moltrena): the focus
// in Text1, the module loaded (compiled as it arrives when served, from its embedded form from
// file://), and on a served page its manifest and the service worker that keeps its files, and the
// note when a newer build is ready.
'use strict';

(() => {
    const M = Moltrena;
    const {byId, inputs, build, served, form, newVersionReady} = M;
    // Every part of the page's scripts, each of which says its build.
    const parts = [M.fields, M.resultMenu, M.chooser, M.band, M.matching, M.stabilise,
                   M.bandStabilise, M.gainNoise];

    // --- Start -----------------------------------------------------------------------------------

    // As in the window: the focus in Text1, the caret after its value.
    inputs[0].focus();
    inputs[0].setSelectionRange(inputs[0].value.length, inputs[0].value.length);
    // Where the module cannot be loaded (its file missing or blocked, no WebAssembly), the page
    // says so, and "Calcola" says it again.
    function wasmMissing() {
        M.wasmFailed = true;
        byId('WasmMissing').hidden = false;
        document.documentElement.dataset.ready = 'no-wasm';
        M.fields.calcolaIfWaiting();
    }
    // Served, moltrena.wasm, compiled while it arrives as soon as the loader has run (its
    // MoltrenaWasm.compiled), or else fetched whole and compiled; from file://, where nothing can
    // be fetched, the module's bytes from their embedded form, loaded only there.
    function loadModule() {
        if (typeof MoltrenaWasm !== 'function')
            return Promise.reject(new Error('moltrena-wasm.js'));
        if (MoltrenaWasm.build !== build) { // never the module of another build
            newVersionReady();
            return Promise.reject(new Error('moltrena-wasm.js of build ' + MoltrenaWasm.build));
        }
        if (served) {
            let failed;
            const failure = new Promise((resolve, reject) => (failed = reject));
            const url = 'moltrena.wasm?v=' + build;
            const whole = () =>
                fetch(url, {credentials: 'same-origin'})
                    .then(r => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(url))))
                    .then(bytes => WebAssembly.compile(bytes));
            const instantiateWasm = (imports, receive) => {
                (MoltrenaWasm.compiled || Promise.reject())
                    .catch(whole)
                    .then(module => WebAssembly.instantiate(module, imports))
                    .then(instance => receive(instance), failed);
                return {};
            };
            return Promise.race([MoltrenaWasm({form, instantiateWasm}), failure]);
        }
        return new Promise((resolve, reject) => {
            const script = document.createElement('script');
            script.src = 'moltrena-wasm-embedded.js?v=' + build;
            script.onload = resolve;
            script.onerror = reject;
            document.head.append(script);
        }).then(() => MoltrenaWasm({form, wasmBinary: self.moltrenaWasmEmbedded.bytes()}));
    }
    document.documentElement.dataset.build = build;
    // Files of two builds (from a browser cache that kept some of an older one) ask for a reload.
    const page = document.querySelector('meta[name="moltrena-build"]');
    if (!page || page.content !== build || MoltrenaHistory.build !== build ||
        parts.some(part => !part || part.build !== build))
        newVersionReady();
    loadModule().then(module => {
        M.wasm = module;
        M.matching.setUp();
        M.gainNoise.setUp();
        document.documentElement.dataset.ready = '';
        performance.mark('moltrena-ready');
        M.fields.calcolaIfWaiting();
    }, wasmMissing);

    // Served (localhost included), the page can be installed and opens offline after the first
    // visit: its manifest, and a service worker that keeps its files (service-worker.js). From
    // file:// neither exists, and the page works as it is.
    if (served && 'serviceWorker' in navigator) {
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest?v=' + build;
        document.head.append(manifest);
        watchForNewVersion();
    }

    // The page says when a newer build is ready: when a worker that keeps another build takes
    // over the page. The worker that served the page may keep an older one (the page came from
    // the network, newer than it), so only a worker that takes over later counts. The browser
    // looks for a new build at each visit; the page looks again when it comes back into view,
    // when the network comes back, and every hour.
    function watchForNewVersion() {
        const workers = navigator.serviceWorker;
        workers.addEventListener('controllerchange', () => {
            const worker = workers.controller;
            if (!worker)
                return;
            const channel = new MessageChannel();
            channel.port1.onmessage = ({data}) => {
                if (data !== build)
                    newVersionReady();
            };
            worker.postMessage('build', [channel.port2]);
        });
        workers.register('service-worker.js', {updateViaCache: 'none'}).then(registration => {
            const look = () => registration.update().catch(() => {});
            document.addEventListener('visibilitychange', () => {
                if (document.visibilityState === 'visible')
                    look();
            });
            addEventListener('online', look);
            setInterval(look, 3600 * 1000);
        }, () => {});
    }
    byId('UpdateReload').addEventListener('click', () => location.reload());
})();
