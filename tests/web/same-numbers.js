// The web page computes what the desktop program computes, to the character and to the bit:
// "Calcola" runs in the page's own WebAssembly module on a window made of JavaScript, and the
// calculation's other pieces run in the cases module, on the start values, on every case of the
// calculation's GoogleTest tables (which the reference program writes, with --table-cases, from
// the very headers the GoogleTest files read), on pastes and on random two-ports; the native
// build answers the same cases (see CaseRunner.h); every answer must be identical. The whole band of every Touchstone
// file of a folder and of every random paste is compared twice: as the cases module computes it,
// and as the page computes it, one instance of the page's module (the Web Worker's) computing
// the rows in slices and handing them as records to another (the page's), which writes the box
// from the band box's view: its cells, tooltips and notes, where "Stabilizza…" is offered, and its
// words.
// The "Rete di adattamento" box (its texts, each line's chart SVG, the copied text) is compared
// for a table of field texts and for every verified point of each file, at its frequency and R.
// Each file's noise data, their noise circles and figures, and every point's gain circles and
// source designs are compared as the "noise" case gives them; the bands of data with noise data
// with their noise columns, headers and copied HTML.
// Usage: node same-numbers.js <reference program> <moltrena-wasm.js> <moltrena-cases.js>
//                             <random two-ports> <random pastes> <cases file or folder>...
// MOLTRENA_WEB_SEED=<n> runs other random cases.
'use strict';

const {execFileSync, spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const {Worker, isMainThread, parentPort, workerData} = require('node:worker_threads');
const {hexText, textOfHex, pageInstance, bandPage, handBand} = require('./page-harness.js');

// --- The line protocol of CaseRunner.h ---------------------------------------------------------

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
    case 'band':
    case 'bandpage':
    case 'matchingfile':
    case 'stabilisefile':
    case 'noise':
    case 'gainnoise':
    case 'gainnoisematching':
    case 'response':
    case 'matchingresponsefile':
        return [kind, hexText(textOf(args[0]))].join(' ');
    // eight field texts, the frequency text, its unit, R, the second row's six texts, then the
    // series (0 ideal .. 3 E96), each side's line (-1 for none) and the plot's size, as decimals
    case 'matchingresponse':
        return [kind, ...args.slice(0, 9).map(a => hexText(textOf(a))), String(args[9]),
                ...args.slice(10, 17).map(a => hexText(textOf(a))),
                ...args.slice(17).map(n => String(n))].join(' ');
    case 'matching': // eight field texts, the box's frequency text, its unit (0..3), its R text
        return [kind, ...args.slice(0, 9).map(a => hexText(textOf(a))), String(args[9]),
                hexText(textOf(args[10]))].join(' ');
    default:
        return [kind, ...args.map(a => hexNumber(numberOf(a)))].join(' ');
    }
}

// --- The WebAssembly side, in a worker per slice of the cases -------------------------------

// A row's record (web/BandRecords.h) read as the protocol's words of a row: the verdict and flags as
// they are, doubles as their bits.
function recordRows(records, count) {
    let at = 0;
    const length = () => (records.charCodeAt(at++) << 16) + records.charCodeAt(at++);
    const text = () => {
        const n = length();
        const t = records.slice(at, at + n);
        at += n;
        return hexText(t);
    };
    const bits = () => {
        let h = '';
        for (let k = 0; k < 4; ++k)
            h += records.charCodeAt(at++).toString(16).padStart(4, '0');
        return h;
    };
    const rows = [];
    for (let r = 0; r < count && at < records.length; ++r) {
        const words = [];
        words.push(text());
        words.push(records[at++]);
        for (let k = 0; k < 14; ++k)
            words.push(bits());
        words.push(records[at++]);
        rows.push(words);
    }
    return at === records.length ? rows : [];
}

// The band of text as the page computes and shows it, in the protocol's words of a "band" case;
// null when the page would show no band of it (no chooser).
function pageBand({worker, page}, text, random) {
    const plan = page.ask(m => m._moltrena_plan_paste(0, 0, 0), text);
    if (!plan || plan.kind !== 'choose')
        return null;
    worker.ask(m => m._moltrena_plan_paste(0, 0, 0), text);
    const {total, records, problem} = handBand({worker, page}, next => {
        const slice = 1 + Math.floor(random() * 9);
        let more = true;
        for (let k = 0; k < slice && (more = next()); ++k) {
        }
        return more;
    });
    if (problem)
        return problem;
    const box = page.ask(m => m._moltrena_band_box(-1), '');
    const middle = page.ask(m => m._moltrena_band_chart(Math.floor(total / 2)), '');
    const t = page.ask(m => m._moltrena_band_texts(), '');
    if (!box || !middle || !t)
        return 'no box';
    const rows = recordRows(records, total);
    const utf8 = svg => Buffer.from(svg, 'utf8').toString('hex');
    const flag = on => (on ? '1' : '0');
    const words = [t.wholeBand, t.progressTitle, ...t.progress, t.cancel, ...t.failed, t.boxTitle,
                   t.tableName, t.chartName, t.copyTable, t.copyImage, t.insert, t.close,
                   t.tableCopied, t.imageCopied, t.imageAsText];
    return [`band ${total}`,
            ...rows.map((words, r) => ['row', ...words, ...box.cells[r].map(hexText),
                                       hexText(box.tips[r]), flag(box.notes[r]),
                                       flag(page.module._moltrena_point_stabilisable(r, 1) === 1)]
                                          .join(' ')),
            `summary ${hexText(box.summary)}`, `table ${hexText(box.table)}`,
            `headers ${box.headers.map(hexText).join(' ')}`, `html ${hexText(box.html)}`,
            `svg ${utf8(box.svg)}`, `svgmid ${utf8(middle.svg)}`,
            `words ${[...words.map(hexText), t.chartSide, t.imageScale].join(' ')}`].join(' | ');
}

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
        records: () => {},
    };
    let input = '';
    let output = '';
    const cases = {input: () => input, output: text => (output = text)};
    const page = await pageInstance(pageModule, {form});
    const other = await require(casesModule)({cases});
    const band = await bandPage(pageModule);
    const random = generator(lines.length);

    const answers = new Array(lines.length);
    const rest = [];
    const pageBands = []; // the lines whose band the page computed
    lines.forEach((line, i) => {
        const words = line.split(' ');
        if (words[0] === 'bandpage') {
            answers[i] = pageBand(band, textOfHex(words[1]), random);
            if (answers[i] !== null) {
                pageBands.push(i);
                return;
            }
            // No chooser, so no band on the page: the cases module's band of its one point.
        }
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
    return {answers, pageBands};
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
        if (['command', 'read', 'paste', 'band', 'bandpage', 'matching', 'matchingfile',
             'stabilisefile', 'noise', 'gainnoise', 'gainnoisematching', 'response',
             'matchingresponse', 'matchingresponsefile'].includes(kind) &&
            w.length % 4 === 0 &&
            w.length > 1)
            return JSON.stringify(textOfHex(w));
        return w;
    });
    return `${kind} ${decoded.join(' ')}`.slice(0, 400);
}

// A file's bytes as a clipboard gives them: UTF-8 when they are valid UTF-8 (a byte-order mark
// kept as U+FEFF), otherwise Latin-1, one character per byte.
function clipboardText(bytes) {
    try {
        return new TextDecoder('utf-8', {fatal: true, ignoreBOM: true}).decode(bytes);
    } catch (error) {
        return bytes.toString('latin1');
    }
}

// The cases files' JSON lines, comments ("#") and blank lines left out; a folder gives the band
// of each of its Touchstone files, as the cases module and as the page compute it, and the
// "Rete di adattamento" box of each of its verified points and their response across the band.
function readCases(files) {
    return files.flatMap(file => {
        if (fs.statSync(file).isDirectory()) {
            return fs.readdirSync(file)
                .filter(name => /\.(s\dp|ts)$/i.test(name))
                .sort()
                .flatMap(name => {
                    const text = clipboardText(fs.readFileSync(`${file}/${name}`));
                    return [['band', text], ['bandpage', text], ['matchingfile', text],
                            ['stabilisefile', text], ['noise', text], ['gainnoise', text],
                            ['response', text], ['matchingresponsefile', text]];
                });
        }
        return fs.readFileSync(file, 'utf8')
            .split('\n')
            .filter(line => line.trim() !== '' && !line.startsWith('#'))
            .map(line => JSON.parse(line));
    });
}

// The cases of the calculation's GoogleTest tables, as the native program writes them from the
// very tables the GoogleTest files read (tests/web/TableCases.h): protocol lines already.
const tableLines = program =>
    execFileSync(program, ['--table-cases'], {maxBuffer: 1 << 28}).toString('latin1').split('\n')
        .filter(line => line !== '');

// The protocol lines: the tables' cases, those of the cases files, pasteCount random pastes into
// any of the eight fields, then randomCount random two-ports, each as a "command" line followed
// by its "solve" line.
function protocolLines(tables, cases, random, pasteCount, randomCount) {
    const lines = [...tables, ...cases.map(caseLine)];
    for (let i = 0; i < pasteCount; ++i) {
        const text = randomTouchstone(random);
        lines.push(caseLine(['paste', Math.floor(random() * 8), text]));
        lines.push(caseLine(['band', text]), caseLine(['bandpage', text]));
    }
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
        Promise.all(parts.map(inWorker)).then(a => ({
            answers: a.flatMap(part => part.answers),
            pageBands: a.flatMap((part, k) => part.pageBands.map(i => i + k * size)),
        })),
    ]);
}

// Two answers, or for long ones (a band's) the stretch around their first difference.
function whereDifferent(native, wasm) {
    const a = String(native), b = String(wasm);
    let at = 0;
    while (at < a.length && a[at] === b[at])
        ++at;
    const from = a.length + b.length > 1200 ? Math.max(0, at - 200) : 0;
    const to = a.length + b.length > 1200 ? at + 200 : Infinity;
    const cut = (t, n) => (from > 0 ? '…' : '') + t.slice(from, to) + (t.length > to ? '…' : '');
    return `  native: ${cut(a)}\n  wasm:   ${cut(b)}` + (from > 0 ? `\n  (from character ${at})` : '');
}

// How many lines the two sides answer differently (or not at all); the first ten are shown.
function countDifferences(lines, native, wasm) {
    let differences = 0;
    lines.forEach((line, i) => {
        if (native[i] === wasm[i] && native[i] !== '?' && native[i] !== undefined)
            return;
        if (++differences <= 10)
            console.log(`DIFFERENT: ${describe(line)}\n${whereDifferent(native[i], wasm[i])}`);
    });
    return differences;
}

async function main() {
    const [program, pageModule, casesModule, randomCount, pasteCount, ...casesFiles] =
        process.argv.slice(2);
    const seed = Number(process.env.MOLTRENA_WEB_SEED || 20261222);
    const tables = tableLines(program);
    const cases = readCases(casesFiles);
    const randomFirst = tables.length + cases.length + 3 * Number(pasteCount);
    const lines =
        protocolLines(tables, cases, generator(seed), Number(pasteCount), Number(randomCount));
    const [native, {answers: wasm, pageBands}] =
        await answersOfBoth(program, pageModule, casesModule, lines);
    const differences = countDifferences(lines, native, wasm);

    // Every text of several frequencies, which opens the chooser, had its band computed by the
    // page as well; a comparison of bands that are never computed would prove nothing.
    const ranOnPage = new Set(pageBands);
    const several = lines.map((line, i) => i).filter(
        i => lines[i].startsWith('bandpage ') && /^band ([2-9]|\d\d)/.test(native[i]));
    const missed = several.filter(i => !ranOnPage.has(i));
    console.log(`${lines.filter(line => line.startsWith('band ')).length} bands compared, ` +
                `${several.length} of several frequencies also as the page computes them`);
    if (missed.length > 0 || several.length === 0) {
        console.log(`bands the page did not compute: ${missed.slice(0, 5).map(i => describe(lines[i]))}`);
        process.exitCode = 1;
    }

    // The "Rete di adattamento" boxes compared must hold designs, from the table and from the
    // files' points, and refusals; boxes that are all refused would prove nothing.
    const boxes = lines.map((line, i) => i).filter(i => /^matching /.test(lines[i]));
    const designed = boxes.filter(i => / \| update designs /.test(native[i])).length;
    const refused = boxes.filter(i => / \| update refused /.test(native[i])).length;
    const filePoints = lines.reduce((sum, line, i) => {
        const verified = line.startsWith('matchingfile ') && / verified (\d+)$/.exec(native[i]);
        return sum + (verified ? Number(verified[1]) : 0);
    }, 0);
    console.log(`${boxes.length} matching boxes compared (${designed} with designs, ${refused} ` +
                `refused), and the boxes of ${filePoints} verified points of the files`);
    if (designed === 0 || refused === 0 || filePoints === 0) {
        console.log('too few matching boxes of one kind');
        process.exitCode = 1;
    }

    // The stabilisations compared must hold values found and kinds refused, and the files'.
    const stabilised = lines.filter((line, i) => line.startsWith('stabilise') &&
                                                 / \| kind 0 /.test(native[i])).length;
    const refusedKinds = lines.filter((line, i) => line.startsWith('stabilise') &&
                                                   / \| kind [2-5] /.test(native[i])).length;
    const stabilisedFiles = lines.filter(line => line.startsWith('stabilisefile ')).length;
    console.log(`${lines.filter(line => line.startsWith('stabilise')).length} stabilisation cases ` +
                `compared (${stabilised} with a value found, ${refusedKinds} with a kind refused, ` +
                `${stabilisedFiles} files)`);
    if (stabilised === 0 || refusedKinds === 0 || stabilisedFiles === 0) {
        console.log('too few stabilisation cases of one kind');
        process.exitCode = 1;
    }

    // The noise data of the files, their circles and the gain circles must be compared: files
    // without noise data alone would prove nothing.
    const noiseLines = lines.map((line, i) => i).filter(i => lines[i].startsWith('noise '))
        .reduce((sum, i) => sum + Number((/^noise (\d+)/.exec(native[i]) || [0, 0])[1]), 0);
    console.log(`the noise data and gain circles of ${lines.filter(l => l.startsWith('noise ')).length} ` +
                `texts compared, with ${noiseLines} lines of noise data`);
    if (noiseLines === 0) {
        console.log('no noise data compared');
        process.exitCode = 1;
    }

    // The box "Guadagno e rumore" at every point of the files: some with their own noise line,
    // some picked sources refused, some typed texts refused, or half its paths go uncompared.
    const noNoise = hexText('Nessun dato di rumore a questa frequenza: nessun cerchio di rumore.');
    const gainNoise = lines.map((line, i) => i).filter(i => lines[i].startsWith('gainnoise '));
    const boxPoints = gainNoise.flatMap(i => native[i].split(' | point ').slice(1));
    const withNoise = boxPoints.filter(p => p.split(' ')[3] !== noNoise).length;
    const refusedPicks = boxPoints.reduce((n, p) =>
        n + p.split(' pick ').slice(1).filter(pick => pick.split(' ')[7] !== '-').length, 0);
    const refusedTyped = boxPoints.reduce((n, p) =>
        n + p.split(' typed ').slice(1).filter(t => t.split(' ')[0] !== '-').length, 0);
    console.log(`the box "Guadagno e rumore" at ${boxPoints.length} points of ${gainNoise.length} ` +
                `texts compared, ${withNoise} with their noise line, ${refusedPicks} sources ` +
                `refused, ${refusedTyped} typed sources refused`);
    if (withNoise === 0 || refusedPicks === 0 || refusedTyped === 0) {
        console.log('too few boxes "Guadagno e rumore" of one kind');
        process.exitCode = 1;
    }

    // The networks' box for the targets of "Guadagno e rumore": some with designs, or the
    // targets' reports go uncompared.
    const targetBoxes = lines.map((line, i) => i).filter(i => lines[i].startsWith('gainnoisematching '))
        .reduce((n, i) => n + native[i].split(' || ').filter(box => / \| update designs /.test(box)).length, 0);
    console.log(`${targetBoxes} networks' boxes for the targets of "Guadagno e rumore" compared`);
    if (targetBoxes === 0) {
        console.log('no networks\' box for targets compared');
        process.exitCode = 1;
    }

    // The bands of data with noise data must be compared with their noise columns as the page
    // shows them, and some with F a MAG written: ex_17's and ex_18's noise lines all lie between
    // their points, so that those alone would compare empty cells.
    const noiseHeader = ` ${hexText('F a MAG (dB)')}`;
    const noiseBands = lines.map((line, i) => i).filter(
        i => lines[i].startsWith('bandpage ') && ranOnPage.has(i) &&
             / \| headers [^|]*/.exec(native[i])?.[0].includes(noiseHeader));
    const withFigure = noiseBands.filter(i => {
        const table = textOfHex((/ \| table (\S+)/.exec(native[i]) || [0, '-'])[1]);
        return table.split('\n').slice(1).some(row => row !== '' && !row.endsWith('\t'));
    });
    console.log(`${noiseBands.length} bands with noise columns compared as the page shows them, ` +
                `${withFigure.length} with F a MAG`);
    if (noiseBands.length < 2 || withFigure.length === 0) {
        console.log('too few bands with noise columns');
        process.exitCode = 1;
    }

    // The response across the band of the files' verified points: none compared proves nothing.
    const responses = lines.reduce((sum, line, i) => {
        const verified = line.startsWith('response ') && / verified (\d+)$/.exec(native[i]);
        return sum + (verified ? Number(verified[1]) : 0);
    }, 0);
    console.log(`the responses across the band of ${responses} verified points of the files`);
    if (responses === 0) {
        console.log('no response across the band compared');
        process.exitCode = 1;
    }

    // The networks' box's response at the files' verified points and for typed pairs: with
    // standard parts of finite Q and a substrate, with both copies for a simulator, and with
    // the second row's refusals, or those paths go uncompared.
    const responseRows = lines.map((line, i) => i)
        .filter(i => /^matchingresponse(file)? /.test(lines[i]))
        .flatMap(i => native[i].split(/ \| row | \|\| /).slice(1).concat(
            lines[i].startsWith('matchingresponse ') ? [native[i]] : []));
    const withCopies = responseRows.filter(r => / touchstone [0-9a-f]+ netlist [0-9a-f]+/.test(r));
    const netlistOf = r => Buffer.from(/ netlist ([0-9a-f]+)/.exec(r)[1], 'hex').toString();
    const lossy = withCopies.filter(r => /^R/m.test(netlistOf(r))); // a part's series resistance
    const strips = withCopies.filter(r => r.includes(hexText('microstriscia: W = ')));
    const boxRefusals = lines.reduce((n, line, i) =>
        n + (/^matchingresponse(file)? /.test(line)
             ? (native[i].match(/(refusal|matchingresponse) refused /g) || []).length : 0), 0);
    console.log(`${withCopies.length} responses of the networks' box compared with both copies ` +
                `(${lossy.length} with lossy parts, ${strips.length} with microstrip lines), ` +
                `${boxRefusals} second rows refused`);
    if (lossy.length === 0 || strips.length === 0 || boxRefusals === 0) {
        console.log('too few responses of the networks\' box of one kind');
        process.exitCode = 1;
    }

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
