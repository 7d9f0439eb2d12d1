// The time of one "Calcola" in WebAssembly under Node.js against the native build's, on the start
// values and on a two-port without a conjugate match (every one of the 100 001 steps runs).
// Both builds run the very same C++ timing loop (the "time" case of tests/web/CaseRunner.h);
// the page's own module is timed as well, with its calls back into JavaScript. Each figure is the
// best of five rounds, so that other work on the machine weighs as little as it can.
// Usage: node command-time.js <reference program> <moltrena-cases.js> <moltrena-wasm.js>
'use strict';

const {execFileSync} = require('node:child_process');
const path = require('node:path');
const {hexText, pageInstance} = require('../../tests/web/page-harness.js');

const twoPorts = {
    'start values': ['15', '2', '3', '5', '450', '660', '115', '-80'],
    'no match': ['15', '2', '300', '500', '450', '660', '115', '-80'],
};
const runs = {'start values': 200000, 'no match': 500};

async function main() {
    const [program, casesModule, pageModule] = process.argv.slice(2).map(p => path.resolve(p));
    const lines = Object.entries(twoPorts).map(
        ([name, texts]) => `time ${runs[name].toString(16)} ${texts.map(hexText).join(' ')}`);
    const rounds = 5;
    const best = (a, b) => a.map((x, i) => Math.min(x, b[i]));
    let native = [Infinity, Infinity];
    for (let r = 0; r < rounds; ++r)
        native = best(native, execFileSync(program, {input: lines.join('\n') + '\n'})
                                  .toString().split('\n').slice(0, 2).map(Number));

    let output = '';
    const cases = {input: () => lines.join('\n'), output: text => (output = text)};
    const module = await require(casesModule)({cases});
    let wasm = [Infinity, Infinity];
    for (let r = 0; r < rounds; ++r) {
        module._moltrena_cases();
        wasm = best(wasm, output.split('\n').slice(0, 2).map(Number));
    }

    let texts = [];
    const form = {
        text: field => texts[field],
        setCaption() {},
        setFullValue() {},
        focusField() {},
        showMessage() {},
        pasted: () => '',
        answer() {},
    };
    const page = await pageInstance(pageModule, {form});
    Object.keys(twoPorts).forEach((name, i) => {
        texts = twoPorts[name];
        page._moltrena_calcola();
        let pageNs = Infinity;
        for (let r = 0; r < rounds; ++r) {
            const start = process.hrtime.bigint();
            for (let k = 0; k < runs[name]; ++k)
                page._moltrena_calcola();
            pageNs = Math.min(pageNs, Number(process.hrtime.bigint() - start) / runs[name]);
        }
        const n = Number(native[i]);
        const w = Number(wasm[i]);
        console.log(`${name.padEnd(12)}  native ${(n / 1000).toFixed(2).padStart(8)} us   ` +
                    `wasm ${(w / 1000).toFixed(2).padStart(8)} us (${(w / n).toFixed(2)}x)   ` +
                    `page module ${(pageNs / 1000).toFixed(2).padStart(8)} us ` +
                    `(${(pageNs / n).toFixed(2)}x)`);
    });
}

main();
