// The time of "Tutta la banda" in WebAssembly under Node.js against the native build's one
// thread, on 2000 frequencies of a two-port without a conjugate match, so that no point settles
// and every one runs the solver's every step (z11 = 15 + j2, z12 = 300 + j500, z21 = 450 + j660,
// z22 = 115 - j80, each part a little different at each frequency). Native and WebAssembly run
// the same C++ loop (the "bandtime" case of tests/web/CaseRunner.h); the page's module is timed
// as the page's Web Worker runs it, row by row from the script with the rows' records handed to
// a second instance, as the page's own instance receives them. Each figure is the best of three.
// Usage: node band-time.js <reference program> <moltrena-cases.js> <moltrena-wasm.js> [points]
'use strict';

const {execFileSync} = require('node:child_process');
const path = require('node:path');
const {hexText, bandPage, handBand} = require('../../tests/web/page-harness.js');

// Touchstone Z-parameters in ohms (R 1, so the file's numbers are the ohms themselves).
function slowBand(points) {
    const base = [15, 2, 300, 500, 450, 660, 115, -80];
    let text = '# MHz Z RI R 1\n';
    for (let p = 0; p < points; ++p) {
        const step = 1 + 1e-4 * p;
        text += [`${1000 + p}`, ...base.map(x => `${x * step}`)].join(' ') + '\n';
    }
    return text;
}

async function main() {
    const [program, casesModule, pageModule] = process.argv.slice(2, 5).map(p => path.resolve(p));
    const points = Number(process.argv[5] || 2000);
    const text = slowBand(points);
    const line = `bandtime ${hexText(text)}`;
    const rounds = 3;

    let native = Infinity;
    for (let r = 0; r < rounds; ++r)
        native = Math.min(native, Number(execFileSync(program, {input: line + '\n'}).toString()));

    let output = '';
    const cases = {input: () => line, output: answer => (output = answer)};
    const module = await require(casesModule)({cases});
    let wasm = Infinity;
    for (let r = 0; r < rounds; ++r) {
        module._moltrena_cases();
        wasm = Math.min(wasm, Number(output.split('\n')[0]));
    }

    const band = await bandPage(pageModule);
    band.worker.ask(m => m._moltrena_plan_paste(0, 0, 0), text);
    band.page.ask(m => m._moltrena_plan_paste(0, 0, 0), text);
    // As the page's worker slices the band: as many rows as 40 ms take, then their records.
    const slice = next => {
        const sliceStart = performance.now();
        let more;
        while ((more = next()) && performance.now() - sliceStart < 40) {
        }
        return more;
    };
    let pageNs = Infinity, boxNs = Infinity;
    for (let r = 0; r < rounds; ++r) {
        const start = process.hrtime.bigint();
        handBand(band, slice);
        const computed = process.hrtime.bigint();
        band.page.ask(m => m._moltrena_band_box(-1), '');
        const end = process.hrtime.bigint();
        pageNs = Math.min(pageNs, Number(computed - start));
        boxNs = Math.min(boxNs, Number(end - computed));
    }

    const ms = ns => (ns / 1e6).toFixed(1).padStart(8);
    console.log(`band of ${points} frequencies without a match (best of ${rounds})`);
    console.log(`native, one thread   ${ms(native)} ms`);
    console.log(`wasm, cases module   ${ms(wasm)} ms (${(wasm / native).toFixed(2)}x)`);
    console.log(`page module, rows    ${ms(pageNs)} ms (${(pageNs / native).toFixed(2)}x), ` +
                `records handed over every 40 ms`);
    console.log(`page module, box     ${ms(boxNs)} ms (summary, cells, tooltips, table, chart)`);
}

main();
