// What the Node.js programs that run the page's WebAssembly share: the test that compares it
// with the native build (same-numbers.js) and the benchmarks that time it (bench/web/*.js). The
// texts of the line protocol of CaseRunner.h as words of UTF-16 code units in hexadecimal; the
// page's module as its loader and moltrena.wasm beside it; the page's two instances of it for a
// band, with the script's side of the binding; and the band computed as the page computes it.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

// A text as a protocol word of code units ("-" for the empty text), and back.
const hexText = text =>
    text === '' ? '-'
                : [...Array(text.length).keys()]
                      .map(i => text.charCodeAt(i).toString(16).padStart(4, '0'))
                      .join('');

const textOfHex = hex =>
    hex === '-' ? '' : String.fromCharCode(...(hex.match(/.{4}/g) || []).map(u => parseInt(u, 16)));

// The page's module as its loader and moltrena.wasm beside it, which Node.js is given to read,
// as the loader cannot fetch it here.
const pageInstance = (pageModule, options) =>
    require(pageModule)({...options,
                         wasmBinary: fs.readFileSync(path.join(path.dirname(pageModule), 'moltrena.wasm'))});

// The page's two instances of its module for the band, each with the script's side of the
// binding: the worker's, which computes the rows, and the page's, which receives them. ask
// calls into an instance with text as the pasted text and gives its answer.
async function bandPage(pageModule) {
    const instance = async () => {
        const side = {pasted: '', answer: null, records: ''};
        side.module = await pageInstance(pageModule, {
            form: {
                text: () => '',
                setCaption() {},
                setFullValue() {},
                focusField() {},
                showMessage() {},
                pasted: () => side.pasted,
                answer: json => (side.answer = JSON.parse(json)),
                records: text => (side.records = text),
            },
        });
        side.ask = (call, text) => {
            side.pasted = text;
            side.answer = null;
            call(side.module);
            side.pasted = '';
            return side.answer;
        };
        return side;
    };
    return {worker: await instance(), page: await instance()};
}

// The band of the text both instances have planned, as the page computes it: the worker's
// instance in slices, each slice's records handed to the page's instance. slice(next) calls next
// for the rows of one slice, as long as it returns true (rows are left), and says whether rows are
// left. Gives the band's size, all the records, and what went wrong (null for nothing).
function handBand({worker, page}, slice) {
    page.module._moltrena_band_stop(); // as the page does before it starts its worker
    const total = worker.module._moltrena_band_start();
    let records = '';
    for (let from = 0, more = true; more;) {
        more = slice(() => worker.module._moltrena_band_next() === 1);
        worker.module._moltrena_band_records(from);
        const done = worker.module._moltrena_band_done();
        records += worker.records;
        page.pasted = worker.records;
        const held = page.module._moltrena_band_receive();
        page.pasted = '';
        if (held !== done)
            return {total, records, problem: `the page holds ${held} rows, the worker has done ${done}`};
        from = done;
    }
    return {total, records, problem: null};
}

module.exports = {hexText, textOfHex, pageInstance, bandPage, handBand};
