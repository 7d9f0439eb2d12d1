// The web page computes what the desktop program computes, to the character and to the bit:
// "Calcola" runs in the page's own WebAssembly module on a window made of JavaScript, and the
// calculation's other pieces run in the cases module, on the start values, on every case of the
// calculation's test tables, on pastes and on random two-ports; the native build answers the same
// cases (see CaseRunner.h); every answer must be identical.
// Usage: node same-numbers.js <reference program> <moltrena-wasm.js> <moltrena-cases.js>
//                             <random two-ports> <random pastes> <cases file>...
// MOLTRENA_WEB_SEED=<n> runs other random cases.
'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const {Worker, isMainThread, parentPort, workerData} = require('node:worker_threads');

// --- The line protocol of CaseRunner.h ---------------------------------------------------------

const hexText = text =>
    text === '' ? '-'
                : [...Array(text.length).keys()]
                      .map(i => text.charCodeAt(i).toString(16).padStart(4, '0'))
                      .join('');

// The text a protocol word of code units stands for ("-" for the empty text).
const textOfHex = hex =>
    hex === '-' ? '' : String.fromCharCode(...(hex.match(/.{4}/g) || []).map(u => parseInt(u, 16)));

function hexNumber(x) {
    const view = new DataView(new ArrayBuffer(8));
    view.setFloat64(0, x);
    return view.getBigUint64(0).toString(16).padStart(16, '0');
}

const specials = {inf: Infinity, '-inf': -Infinity, nan: NaN};
const numberOf = value => (typeof value === 'string' ? specials[value] : value);
const textOf = value =>
    typeof value === 'string' ? value : value.map(([piece, count]) => piece.repeat(count)).join('');

// A case of the cases file or of the generator, as its protocol line.
function caseLine([kind, ...args]) {
    switch (kind) {
    case 'command':
    case 'read':
        return [kind, ...args.map(a => hexText(textOf(a)))].join(' ');
    case 'paste':
        return [kind, args[0].toString(16), hexText(textOf(args[1]))].join(' ');
    default:
        return [kind, ...args.map(a => hexNumber(numberOf(a)))].join(' ');
    }
}

// --- The WebAssembly side, in a worker per slice of the cases -------------------------------

async function wasmAnswers({pageModule, casesModule, lines}) {
    let texts = [];
    let record = [];
    const form = {
        text: field => texts[field],
        setCaption: (field, text) => record.push(`caption ${field} ${hexText(text)}`),
        setFullValue: (field, text) => record.push(`full ${field} ${hexText(text)}`),
        focusField: field => record.push(`focus ${field}`),
        showMessage: text => record.push(`message ${hexText(text)}`),
        pasted: () => '',
        answer: () => {},
    };
    let input = '';
    let output = '';
    const cases = {input: () => input, output: text => (output = text)};
    const page = await require(pageModule)({form});
    const other = await require(casesModule)({cases});

    const answers = new Array(lines.length);
    const rest = [];
    lines.forEach((line, i) => {
        const words = line.split(' ');
        if (words[0] !== 'command') {
            rest.push(i);
            return;
        }
        texts = words.slice(1).map(textOfHex);
        record = [];
        page._moltrena_calcola();
        answers[i] = record.join(' | ');
    });
    input = rest.map(i => lines[i]).join('\n');
    other._moltrena_cases();
    output.split('\n').slice(0, rest.length).forEach((answer, k) => (answers[rest[k]] = answer));
    return answers;
}

if (!isMainThread) {
    wasmAnswers(workerData).then(answers => parentPort.postMessage(answers));
    return;
}

// --- The native side -------------------------------------------------------------------------

function nativeAnswers(program, lines) {
    return new Promise((resolve, reject) => {
        const child = spawn(program, [], {stdio: ['pipe', 'pipe', 'inherit']});
        const chunks = [];
        child.stdout.on('data', chunk => chunks.push(chunk));
        child.on('error', reject);
        child.on('close', code => {
            if (code !== 0)
                return reject(new Error(`${program} ended with ${code}`));
            resolve(Buffer.concat(chunks).toString('latin1').split('\n').slice(0, lines.length));
        });
        child.stdin.end(lines.join('\n') + '\n');
    });
}

// --- Random two-ports --------------------------------------------------------------------------

// A small seeded generator (mulberry32), so that a failure can be run again.
function generator(seed) {
    let s = seed >>> 0;
    return () => {
        s = (s + 0x6d2b79f5) >>> 0;
        let t = Math.imul(s ^ (s >>> 15), 1 | s);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

// A two-port with positive port resistances whose transfer is weak enough for a conjugate match
// about two times in three; the rest have none. Scaled by 1e-3 to 1e3.
function randomTwoPort(random) {
    const uniform = (a, b) => a + (b - a) * random();
    const r11 = uniform(1, 200);
    const r22 = uniform(1, 200);
    const reach = Math.sqrt(r11 * r22) * 2 * Math.pow(10, uniform(-1, 1));
    const polar = size => {
        const angle = uniform(0, 2 * Math.PI);
        return [size * Math.cos(angle), size * Math.sin(angle)];
    };
    const z12 = polar(reach * random());
    const z21 = polar(reach * (0.2 + random()));
    const z = [r11, uniform(-300, 300), ...z12, ...z21, r22, uniform(-300, 300)];
    const scale = Math.pow(10, uniform(-3, 3));
    return z.map(x => x * scale);
}

// The text a user might type for x: shortest, to a few significant digits, or with an exponent.
function typed(x, random) {
    const digits = 1 + Math.floor(random() * 17);
    switch (Math.floor(random() * 4)) {
    case 0:
        return String(x);
    case 1:
        return x.toPrecision(digits);
    case 2:
        return x.toExponential(digits - 1).replace('e', random() < 0.5 ? 'e' : 'E');
    default:
        return x.toExponential(digits - 1).replace('e+', 'E');
    }
}

// Touchstone data of one to three frequencies, version 1, in one of the formats and parameter
// kinds, with a random reference resistance.
function randomTouchstone(random) {
    const pick = list => list[Math.floor(random() * list.length)];
    const format = pick(['RI', 'MA', 'DB']);
    const kind = pick(['S', 'S', 'S', 'Z', 'Y', 'H', 'G']);
    const reference = (1 + random() * 99).toPrecision(3);
    let text = `# ${pick(['Hz', 'kHz', 'MHz', 'GHz'])} ${kind} ${format} R ${reference}\n`;
    const points = 1 + Math.floor(random() * 3);
    for (let p = 0; p < points; ++p) {
        const numbers = [String(p + 1 + random()).slice(0, 6)];
        for (let k = 0; k < 4; ++k) {
            const size = kind === 'S' ? random() * 0.9 : Math.pow(10, random() * 4 - 2);
            const angle = random() * 360 - 180;
            if (format === 'RI')
                numbers.push(typed(size * Math.cos(angle * Math.PI / 180), random),
                             typed(size * Math.sin(angle * Math.PI / 180), random));
            else
                numbers.push(typed(format === 'DB' ? 20 * Math.log10(size) : size, random),
                             typed(angle, random));
        }
        text += numbers.join(' ') + '\n';
    }
    return text;
}

// --- The comparison --------------------------------------------------------------------------

function describe(line) {
    const [kind, ...words] = line.split(' ');
    const decoded = words.map(w => {
        if (w === '-')
            return '""';
        if ((kind === 'command' || kind === 'read' || kind === 'paste') && w.length % 4 === 0 &&
            w.length > 1)
            return JSON.stringify(textOfHex(w));
        return w;
    });
    return `${kind} ${decoded.join(' ')}`.slice(0, 400);
}

// The cases files' JSON lines, comments ("#") and blank lines left out.
function readCases(files) {
    return files.flatMap(file => fs.readFileSync(file, 'utf8')
                                     .split('\n')
                                     .filter(line => line.trim() !== '' && !line.startsWith('#'))
                                     .map(line => JSON.parse(line)));
}

// The protocol lines: the tables' cases, pasteCount random pastes into any of the eight fields,
// then randomCount random two-ports, each as a "command" line followed by its "solve" line.
function protocolLines(cases, random, pasteCount, randomCount) {
    const lines = cases.map(caseLine);
    for (let i = 0; i < pasteCount; ++i)
        lines.push(caseLine(['paste', Math.floor(random() * 8), randomTouchstone(random)]));
    for (let i = 0; i < randomCount; ++i) {
        const z = randomTwoPort(random);
        lines.push(caseLine(['command', ...z.map(x => typed(x, random))]));
        lines.push(caseLine(['solve', ...z]));
    }
    return lines;
}

// Every line answered by the native program and by WebAssembly, each side in a few slices that
// run at once: [native, wasm].
function answersOfBoth(program, pageModule, casesModule, lines) {
    const slices = Math.max(1, Math.min(4, os.availableParallelism ? os.availableParallelism() : 4));
    const size = Math.ceil(lines.length / slices);
    const parts = [...Array(slices).keys()].map(k => lines.slice(k * size, (k + 1) * size));
    const inWorker = part => new Promise((resolve, reject) => {
        const worker = new Worker(__filename, {workerData: {pageModule, casesModule, lines: part}});
        worker.on('message', resolve);
        worker.on('error', reject);
    });
    return Promise.all([
        Promise.all(parts.map(part => nativeAnswers(program, part))).then(a => a.flat()),
        Promise.all(parts.map(inWorker)).then(a => a.flat()),
    ]);
}

// How many lines the two sides answer differently (or not at all); the first ten are shown.
function countDifferences(lines, native, wasm) {
    let differences = 0;
    lines.forEach((line, i) => {
        if (native[i] === wasm[i] && native[i] !== '?' && native[i] !== undefined)
            return;
        if (++differences <= 10)
            console.log(`DIFFERENT: ${describe(line)}\n  native: ${native[i]}\n  wasm:   ${wasm[i]}`);
    });
    return differences;
}

async function main() {
    const [program, pageModule, casesModule, randomCount, pasteCount, ...casesFiles] =
        process.argv.slice(2);
    const seed = Number(process.env.MOLTRENA_WEB_SEED || 20261222);
    const cases = readCases(casesFiles);
    const randomFirst = cases.length + Number(pasteCount);
    const lines = protocolLines(cases, generator(seed), Number(pasteCount), Number(randomCount));
    const [native, wasm] = await answersOfBoth(program, pageModule, casesModule, lines);
    const differences = countDifferences(lines, native, wasm);

    // Both kinds of two-port must be among the random ones, or half the paths go untested.
    let matched = 0;
    for (let i = randomFirst + 1; i < lines.length; i += 2)
        matched += native[i].endsWith(' 1') ? 1 : 0;
    const randomPorts = (lines.length - randomFirst) / 2;
    console.log(`${randomFirst} table cases and pastes and ${randomPorts} random two-ports (seed ${seed}, ` +
                `${matched} with a conjugate match, ${randomPorts - matched} without): ` +
                `${lines.length - differences} of ${lines.length} answers identical`);
    if (randomPorts > 0 && (matched < randomPorts / 4 || randomPorts - matched < randomPorts / 4)) {
        console.log('too few random two-ports of one kind');
        process.exitCode = 1;
    }
    if (differences > 0)
        process.exitCode = 1;
}

main().catch(error => {
    console.error(error);
    process.exitCode = 1;
});
