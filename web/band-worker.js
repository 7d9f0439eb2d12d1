// A share of the band of "Tutta la banda" off the page's thread: a second instance of the page's
// own module (moltrena-wasm.js) reads the same pasted text to the same points and computes the
// blocks of rows the page hands it, one block at a time (the page runs as many of these workers
// as the browser has cores). About every 40 ms, and at a block's end, it posts the rows done since
// its last message, as the record text that the page's instance reads back to the same rows to
// the bit (BandRecords.h):
//   the page sends   {pasted: text, focused: field}    once, first; with stabilise: [kind,
//                                                      ohms], the points with that resistor
//                                                      put in ("Applica alla banda")
//                    {first: row, last: row}           a block, rows first..last - 1
//   the worker posts {block: the block's first row, first: row, count: rows, records: text,
//                     blockDone: true or false, build}
//                    {build: "mixed"}                  once, when it and its module are not of
//                                                      one build
//                    {failed: why}                     once, when anything went wrong
// after which it does nothing more; build is the build of this worker and of its module (the page
// computes the band itself when it is not the page's). The page ends the worker to stop it.
// Served, the module is compiled from moltrena.wasm while it arrives; from file:// (where a
// browser lets a worker start there) its bytes come from their embedded form.
'use strict';

const build = '@MOLTRENA_BUILD@';
const served = /^https?:$/.test(self.location.protocol);
let pasted = '';
let records = '';
let failed = false;
const form = {
    text: () => '',
    setCaption() {},
    setFullValue() {},
    focusField() {},
    showMessage() {},
    pasted: () => pasted,
    answer() {},
    records: text => {
        records = text;
    },
};
const slice = 40; // ms between messages

// Whatever goes wrong, here or in the module, early or late, the page hears of it once and
// computes the band itself.
function fail(error) {
    if (failed)
        return;
    failed = true;
    self.postMessage({failed: String(error && error.message ? error.message : error)});
}
self.addEventListener('error', event => {
    event.preventDefault();
    fail(event.message);
});
self.addEventListener('unhandledrejection', event => {
    event.preventDefault();
    fail(event.reason);
});

let ready;
let whole = false; // this worker and its module of one build
try {
    if (!served)
        importScripts('moltrena-wasm-embedded.js?v=' + build);
    importScripts('moltrena-wasm.js?v=' + build);
    whole = MoltrenaWasm.build === build && (served || self.moltrenaWasmEmbedded.build === build);
    ready = whole ? MoltrenaWasm(served ? {form, locateFile: () => 'moltrena.wasm?v=' + build}
                                        : {form, wasmBinary: self.moltrenaWasmEmbedded.bytes()})
                  : Promise.resolve(null);
} catch (error) {
    ready = Promise.reject(error);
}

function readPaste(wasm, data) {
    pasted = data.pasted;
    wasm._moltrena_plan_paste(data.focused, 0, 0); // Touchstone data: no field is filled here
    pasted = '';
    if (Array.isArray(data.stabilise) &&
        wasm._moltrena_band_stabilise_with(data.stabilise[0], data.stabilise[1]) < 0)
        throw new Error('stabilise ' + data.stabilise);
}

function computeBlock(wasm, {first, last}) {
    const size = wasm._moltrena_band_start_range(first, last);
    if (size !== last - first)
        throw new Error(`block ${first}..${last} has ${size} rows`);
    let from = 0;
    let more = true;
    do {
        const start = performance.now();
        while ((more = wasm._moltrena_band_next() === 1) && performance.now() - start < slice) {
        }
        wasm._moltrena_band_records(from);
        const done = wasm._moltrena_band_done();
        self.postMessage({block: first, first: first + from, count: done - from, records,
                          blockDone: !more, build});
        records = '';
        from = done;
    } while (more);
}

// Messages are taken in the order they came, each once the one before is done.
let queue = Promise.resolve();
self.onmessage = ({data}) => {
    queue = queue.then(async () => {
        if (failed)
            return;
        try {
            const wasm = await ready;
            if (!whole) {
                failed = true;
                self.postMessage({build: 'mixed'});
                return;
            }
            if (typeof data.pasted === 'string')
                readPaste(wasm, data);
            else
                computeBlock(wasm, data);
        } catch (error) {
            fail(error);
        }
    });
};
