// "Tutta la banda": every frequency of the chooser at once, in Web Workers (band-worker.js) or in
// slices on the page's thread, with its progress, and its box: the table of the band's rows and
// the Smith chart, their copies, and "Inserisci". "Stabilizza…" and "Stabilizza la banda" in the
// box are band-stabilise-box.js's. Part of the page's scripts (page-core.js says how they share
// Moltrena): this one adds Moltrena.band.
'use strict';

(() => {
    const M = Moltrena;
    const {byId, ask, showMessage, showLabel, showSvg, copyText, writeClipboard, plainKey, altKey} =
        M;
    const chooser = byId('Chooser');

    // --- "Tutta la banda": every frequency of the chooser at once -------------------------------

    // The band's words and its chart's side, the window's (analysis/BandBoxTexts.h, answered by
    // moltrena_band_texts), asked for once, when the module is there and the chooser first opens;
    // the progress line and the failure's message join the module's words around their counts and
    // the error's own words. "&" marks the letter that Alt takes, as in the window. The summary,
    // the columns' names, the cells and the chart are the module's box view's.
    let bandTexts = null;
    function texts() {
        if (bandTexts)
            return bandTexts;
        const t = ask(() => M.wasm._moltrena_band_texts(), '');
        bandTexts = {...t,
                     progress: (done, total) => t.progress[0] + done + t.progress[1] + total +
                                                t.progress[2],
                     failed: why => t.failed[0] + why + t.failed[1]};
        byId('BandProgressTitle').textContent = bandTexts.progressTitle;
        byId('BandCancel').textContent = bandTexts.cancel;
        byId('BandTitle').textContent = bandTexts.boxTitle;
        bandTable.setAttribute('aria-label', bandTexts.tableName);
        showLabel(byId('BandCopyTable'), bandTexts.copyTable);
        showLabel(byId('BandCopyImage'), bandTexts.copyImage);
        showLabel(byId('BandInsert'), bandTexts.insert);
        byId('BandClose').textContent = bandTexts.close;
        return bandTexts;
    }

    const bandProgress = byId('BandProgress');
    const bandBox = byId('BandBox');
    const bandTable = byId('BandTable');
    const bandRows = byId('BandRows');
    const progressBar = byId('BandProgressBar');
    const progressDelay = 300; // ms: a band done sooner shows no progress
    const pageSlice = 40; // ms: the longest the band holds the page's thread at once
    let band = null; // the band under way: {workers, timer, total, done, current, blocks...}
    let bandCurrent = -1; // the box's row: marked on the chart, taken by "Inserisci"
    let bandSvg = ''; // the chart's SVG text as the C++ wrote it
    let copiedTable = ''; // "Copia tabella"'s text
    let copiedHtml = ''; // and its HTML
    let focusBeforeBand = null;
    let shownBandBox = null; // the band's box's answer shown last

    // Starts the band of the chooser's points: in Web Workers, as many as the browser has cores,
    // or where none can start, in slices on this thread. Past progressDelay the progress box
    // appears, with the band's size from the start.
    function wholeBand() {
        if (!M.wasm || band || !chooser.open || !M.chooser.paste())
            return;
        focusBeforeBand = document.activeElement;
        startBand({workers: [], timer: 0, total: M.chooser.pointCount(),
                   current: M.chooser.chosen(), done: 0});
    }

    // The band run becomes the band under way, and starts.
    function startBand(run) {
        texts();
        band = run;
        band.timer = setTimeout(showProgress, progressDelay);
        byId('ChooserBand').disabled = true;
        if (!startWorkers(band))
            runHere(band);
    }

    const rowsPerWorker = 32; // a smaller band starts fewer workers
    const mostWorkers = 32; // each holds an instance of the module and all the points
    const blocksPerWorker = 8; // blocks handed out, so that a slower worker holds up no other
    const workerSilence = 10000; // ms without a word from the workers: they have stalled

    // How many workers a band of total points runs on.
    function workerCount(total) {
        const cores = Math.max(1, Math.floor(Number(navigator.hardwareConcurrency)) || 1);
        return Math.max(1, Math.min(cores, mostWorkers, Math.floor(total / rowsPerWorker)));
    }

    // Workers that load the module as the chooser opens on a band long enough to want them, so
    // that "Tutta la banda" finds them ready (they are given the points then); ended with the
    // chooser, or taken by the band. A message or an error before that is a failure.
    const warmFrom = 256; // points
    let warm = []; // [{worker, broken}]

    function warmWorkers(total) {
        endWarmWorkers();
        if (total < warmFrom)
            return;
        try {
            for (let k = 0; k < workerCount(total); ++k) {
                const entry = {worker: new Worker('band-worker.js?v=' + M.build), broken: false};
                const broken = event => {
                    if (event.type === 'error')
                        event.preventDefault();
                    entry.broken = true;
                };
                entry.worker.onmessage = entry.worker.onerror = entry.worker.onmessageerror = broken;
                warm.push(entry);
            }
        } catch (error) {
            endWarmWorkers(); // file:// in some browsers
        }
    }

    function endWarmWorkers() {
        warm.forEach(entry => entry.worker.terminate());
        warm = [];
    }

    // The band in blocks of rows, each handed to the next worker free. Every block's records are
    // kept until those of the rows before it are in, so that this instance receives the rows in
    // order; any failure of any worker, at any time, ends them all and the band is computed here.
    function startWorkers(run) {
        const total = run.total;
        const count = workerCount(total);
        const size = Math.max(1, Math.ceil(total / (count * blocksPerWorker)));
        const blocks = [];
        for (let first = 0; first < total; first += size)
            blocks.push({first, last: Math.min(total, first + size), records: [], done: 0, over: false});
        run.blocks = blocks;
        run.nextBlock = 0; // the next block to hand out
        run.received = 0; // rows this instance holds
        run.receivedBlock = 0; // the block they go on with
        const ready = warm;
        warm = [];
        if (ready.some(entry => entry.broken)) {
            ready.forEach(entry => entry.worker.terminate());
            return false;
        }
        ready.slice(count).forEach(entry => entry.worker.terminate());
        try {
            for (let k = 0; k < count; ++k)
                run.workers.push(bandWorker(run, k < ready.length ? ready[k].worker : null));
        } catch (error) {
            run.workers.forEach(worker => worker.terminate());
            run.workers = [];
            return false; // file:// in some browsers
        }
        M.wasm._moltrena_band_stop(); // this instance receives the rows
        run.workers.forEach(worker => {
            worker.postMessage(run.paste || M.chooser.paste());
            handOut(run, worker);
        });
        watchWorkers(run);
        return true;
    }

    // A worker of the band: one warmed as the chooser opened, or else a new one.
    function bandWorker(run, warmed) {
        const worker = warmed || new Worker('band-worker.js?v=' + M.build);
        worker.onmessage = ({data}) => workerSaid(run, worker, data);
        worker.onerror = event => {
            event.preventDefault();
            fallBack(run);
        };
        worker.onmessageerror = () => fallBack(run);
        return worker;
    }

    function handOut(run, worker) {
        if (run.nextBlock >= run.blocks.length)
            return;
        const block = run.blocks[run.nextBlock++];
        worker.postMessage({first: block.first, last: block.last});
    }

    // If the workers go silent (a crash that no event tells), the page computes the band.
    function watchWorkers(run) {
        clearTimeout(run.silence);
        run.silence = setTimeout(() => fallBack(run), workerSilence);
    }

    function workerSaid(run, worker, data) {
        if (band !== run || !run.workers.length)
            return;
        if (data && data.failed === undefined && data.build !== M.build) {
            if (typeof data.build === 'string' && data.build !== 'mixed')
                M.newVersionReady(); // a worker of another build: what the server has now
            fallBack(run);
            return;
        }
        // A message that is not the next of its block's, or ends a block short of its rows, is a
        // failure as well.
        const block = data && run.blocks.find(b => b.first === data.block);
        const size = block ? block.last - block.first : 0;
        if (!data || data.failed !== undefined || !block || typeof data.records !== 'string' ||
            data.first !== block.first + block.done || !Number.isInteger(data.count) ||
            data.count < 0 || block.done + data.count > size ||
            (data.blockDone === true && block.done + data.count !== size)) {
            fallBack(run);
            return;
        }
        watchWorkers(run);
        block.records.push(data.records);
        block.done += data.count;
        block.over = data.blockDone === true;
        run.done += data.count;
        if (!receiveInOrder(run)) {
            fallBack(run); // records that do not fit: compute here instead
            return;
        }
        progressed(run, run.done, run.total);
        if (data.blockDone)
            handOut(run, worker);
        if (run.received === run.total)
            finished(run, 'worker');
    }

    // The records of the blocks whose rows before them are all here go to this instance.
    function receiveInOrder(run) {
        while (run.receivedBlock < run.blocks.length) {
            const block = run.blocks[run.receivedBlock];
            for (const records of block.records) {
                const held = M.withPasted(records, () => M.wasm._moltrena_band_receive());
                if (held < 0)
                    return false;
                run.received = held;
            }
            block.records = [];
            if (!block.over)
                break;
            if (run.received !== block.last)
                return false;
            ++run.receivedBlock;
        }
        return true;
    }

    // The workers could not do it: this thread computes the band from its start.
    function fallBack(run) {
        if (band !== run || !run.workers.length)
            return;
        endWorkers(run);
        runHere(run);
    }

    function endWorkers(run) {
        clearTimeout(run.silence);
        run.workers.forEach(worker => worker.terminate());
        run.workers = [];
    }

    // Slices of at most pageSlice, each followed by a timer, between which the page answers
    // and draws itself (a message channel would starve its drawing). Should the module fail
    // here as well, the band stops and the message box says why.
    function runHere(run) {
        const slice = () => {
            if (band !== run)
                return;
            try {
                const start = performance.now();
                let more = true;
                while (performance.now() - start < pageSlice &&
                       (more = M.wasm._moltrena_band_next() === 1)) {
                }
                progressed(run, M.wasm._moltrena_band_done(), run.total);
                if (more)
                    setTimeout(slice, 0);
                else if (M.wasm._moltrena_band_keep() === run.total)
                    finished(run, 'page');
                else
                    throw new Error(`${M.wasm._moltrena_band_keep()} / ${run.total}`);
            } catch (error) {
                cancelBand();
                showMessage(texts().failed(error && error.message ? error.message : error));
            }
        };
        try {
            run.total = M.wasm._moltrena_band_start();
            run.done = 0;
        } catch (error) {
            cancelBand();
            showMessage(texts().failed(error && error.message ? error.message : error));
            return;
        }
        slice();
    }

    function progressed(run, done, total) {
        run.done = done;
        run.total = total;
        if (bandProgress.open)
            showProgressText(run);
    }

    function showProgressText(run) {
        byId('BandProgressText').textContent = texts().progress(run.done, run.total);
        progressBar.max = Math.max(1, run.total);
        progressBar.value = run.done;
    }

    function showProgress() {
        if (!band)
            return;
        showProgressText(band);
        bandProgress.showModal();
        byId('BandCancel').focus();
    }

    // The band under way stops, and nothing it computed is kept.
    function stopBand() {
        if (!band)
            return;
        const run = band;
        band = null;
        clearTimeout(run.timer);
        endWorkers(run);
        if (M.wasm)
            M.wasm._moltrena_band_stop();
        if (bandProgress.open)
            bandProgress.close();
        byId('ChooserBand').disabled = false;
    }

    // Annulla, or Escape on the progress: the band stops and the focus goes back where it was.
    function cancelBand() {
        const stabilisedRun = band && band.stabilised;
        stopBand();
        if (stabilisedRun)
            return M.bandStabilise.backToBand();
        if (focusBeforeBand && focusBeforeBand.isConnected)
            focusBeforeBand.focus();
    }
    byId('BandCancel').addEventListener('click', cancelBand);
    bandProgress.addEventListener('cancel', event => {
        event.preventDefault();
        cancelBand();
    });

    function finished(run, where) {
        const current = run.current;
        const workers = run.workers.length;
        const box = ask(() => M.wasm._moltrena_band_box(current), '');
        clearTimeout(run.timer);
        endWorkers(run);
        band = null;
        if (bandProgress.open)
            bandProgress.close();
        byId('ChooserBand').disabled = false;
        if (!box)
            return;
        bandBox.dataset.computedIn = where;
        bandBox.dataset.workers = String(workers);
        byId('BandTitle').textContent = run.title || texts().boxTitle;
        showBandBox(box, current);
    }

    // The table shows only the rows in and near its view, each rowHeight tall (as the style
    // sets them), and the current row wherever it is, between empty rows as tall as the rest: a
    // band of thousands of frequencies opens at once. It is a grid: one cell of the current row
    // at a time takes the focus (the others are reached with the arrows, Home, End, the page
    // keys and Ctrl+Home/End), and a screen reader is told every row's and column's place, each
    // cell's text as its name and its full value as its description.
    const rowHeight = 20; // px
    const rowsAround = 20; // shown beyond the view on either side
    let boxCells = [];
    let boxTips = [];
    let bandColumn = 0; // the current row's cell that has the focus
    let shown = ''; // the rows shown, as a key of their numbers

    function showBandBox(box, current) {
        shownBandBox = box;
        byId('BandSummary').textContent = box.summary;
        byId('BandStatus').textContent = '';
        const headers = byId('BandHeaders');
        headers.setAttribute('aria-rowindex', '1');
        headers.replaceChildren(
            ...box.headers.map((header, c) => {
                const cell = document.createElement('th');
                cell.scope = 'col';
                cell.setAttribute('aria-colindex', String(c + 1));
                cell.textContent = header;
                return cell;
            }));
        boxCells = box.cells;
        boxTips = box.tips;
        showNoiseColumns(box.headers.length);
        bandTable.setAttribute('aria-rowcount', String(boxCells.length + 1));
        bandTable.setAttribute('aria-colcount', String(box.headers.length));
        copiedTable = box.table;
        copiedHtml = box.html;
        bandCurrent = -1;
        bandColumn = 0;
        shown = '';
        bandRows.replaceChildren();
        byId('BandTableBox').scrollTop = 0;
        bandBox.showModal();
        selectBandRow(current >= 0 ? current : 0, box.svg);
        focusBandCell();
    }

    // The columns that data with noise data add after the eight of every band (Fmin, F a MAG)
    // get their own widths.
    const bandColumnCount = 8;
    function showNoiseColumns(count) {
        const columns = bandTable.querySelector('colgroup');
        columns.querySelectorAll('col.noise').forEach(col => col.remove());
        if (count > bandColumnCount) {
            const col = document.createElement('col');
            col.className = 'noise';
            col.span = count - bandColumnCount;
            columns.append(col);
        }
        bandTable.classList.toggle('noise', count > bandColumnCount);
    }

    function spacerRow(rows) {
        const row = document.createElement('tr');
        row.className = 'spacer';
        row.setAttribute('aria-hidden', 'true');
        row.style.height = `${rows * rowHeight}px`;
        return row;
    }

    const bandCellId = (r, c) => `BandCell${r}-${c}`;

    function bandRow(r) {
        const row = document.createElement('tr');
        row.id = `BandRow${r}`;
        row.title = boxTips[r];
        row.setAttribute('aria-rowindex', String(r + 2));
        row.setAttribute('aria-selected', r === bandCurrent ? 'true' : 'false');
        row.classList.toggle('range', M.bandStabilise.inRange(r));
        const full = boxTips[r].split('\n'); // the frequency, then "name = value" per column
        boxCells[r].forEach((text, c) => {
            const cell = document.createElement(c === 0 ? 'th' : 'td');
            if (c === 0)
                cell.scope = 'row';
            cell.id = bandCellId(r, c);
            cell.setAttribute('aria-colindex', String(c + 1));
            cell.setAttribute('aria-description', full[c] || '');
            cell.tabIndex = r === bandCurrent && c === bandColumn ? 0 : -1;
            cell.textContent = text;
            row.append(cell);
        });
        return row;
    }

    // The rows in and near the table's view, and the current row, when they are not those shown
    // already. The focus stays on the current cell.
    function showBandRows() {
        const view = byId('BandTableBox');
        const count = boxCells.length;
        const first = Math.max(0, Math.floor(view.scrollTop / rowHeight) - rowsAround);
        const last = Math.min(count, Math.ceil((view.scrollTop + view.clientHeight) / rowHeight) +
                                         rowsAround);
        const numbers = [];
        if (bandCurrent >= 0 && bandCurrent < first)
            numbers.push(bandCurrent);
        for (let r = first; r < last; ++r)
            numbers.push(r);
        if (bandCurrent >= last && bandCurrent < count)
            numbers.push(bandCurrent);
        const key = numbers.join(',');
        if (key === shown)
            return;
        shown = key;
        const focused = bandTable.contains(document.activeElement);
        const rows = [];
        let next = 0; // the first row not yet shown or stood in for
        for (const r of numbers) {
            if (r > next)
                rows.push(spacerRow(r - next));
            rows.push(bandRow(r));
            next = r + 1;
        }
        rows.push(spacerRow(count - next));
        bandRows.replaceChildren(...rows);
        if (focused)
            focusBandCell();
    }

    // The current cell takes the focus, seen whole in the table's box.
    function focusBandCell() {
        const cell = byId(bandCellId(bandCurrent, bandColumn));
        if (!cell)
            return;
        cell.focus({preventScroll: true});
        const view = byId('BandTableBox');
        const left = cell.offsetLeft;
        if (left < view.scrollLeft)
            view.scrollLeft = left;
        else if (left + cell.offsetWidth > view.scrollLeft + view.clientWidth)
            view.scrollLeft = left + cell.offsetWidth - view.clientWidth;
    }

    // Column c of the current row becomes the current cell.
    function selectBandColumn(c) {
        const columns = boxCells.length ? boxCells[0].length : 0;
        const column = Math.max(0, Math.min(columns - 1, c));
        const before = byId(bandCellId(bandCurrent, bandColumn));
        if (before)
            before.tabIndex = -1;
        bandColumn = column;
        const cell = byId(bandCellId(bandCurrent, bandColumn));
        if (cell)
            cell.tabIndex = 0;
        focusBandCell();
    }
    byId('BandTableBox').addEventListener('scroll', showBandRows);

    // The chart's SVG, as the C++ wrote it, parsed as SVG and put in as nodes: no markup of any
    // pasted text is ever read as the page's own.
    function showChart(svgText) {
        if (showSvg(byId('BandChart'), svgText, texts().chartName))
            bandSvg = svgText;
    }

    // Row r becomes the box's current row, scrolled into view and marked on the chart (svgText:
    // the chart already written for it).
    function selectBandRow(r, svgText) {
        if (!boxCells.length)
            return;
        const row = Math.max(0, Math.min(boxCells.length - 1, r));
        if (row === bandCurrent && !svgText)
            return;
        bandCurrent = row;
        const view = byId('BandTableBox');
        const header = bandTable.tHead.offsetHeight;
        const top = header + row * rowHeight; // the row's top in the scrolled table
        if (top - header < view.scrollTop)
            view.scrollTop = top - header;
        else if (top + rowHeight > view.scrollTop + view.clientHeight)
            view.scrollTop = top + rowHeight - view.clientHeight;
        const focused = bandTable.contains(document.activeElement);
        showBandRows();
        for (const shownRow of bandRows.children) {
            if (!shownRow.id)
                continue;
            const current = shownRow.id === `BandRow${row}`;
            shownRow.setAttribute('aria-selected', current ? 'true' : 'false');
            [...shownRow.cells].forEach((cell, c) => {
                cell.tabIndex = current && c === bandColumn ? 0 : -1;
            });
        }
        if (focused)
            focusBandCell();
        M.bandStabilise.rowChanged(row);
        const chart = svgText || (ask(() => M.wasm._moltrena_band_chart(row), '') || {}).svg;
        if (chart)
            showChart(chart);
    }

    // The box closes; the focus goes back where it was before the band.
    function closeBandBox() {
        if (M.bandStabilise.showsStabilised())
            return M.bandStabilise.backToBand();
        bandBox.close();
        bandRows.replaceChildren();
        boxCells = boxTips = [];
        M.wasm._moltrena_band_stop();
        if (focusBeforeBand && focusBeforeBand.isConnected)
            focusBeforeBand.focus();
        focusBeforeBand = null;
    }

    // "Inserisci": the box's row is picked as in the chooser.
    function insertBandRow() {
        const row = bandCurrent;
        if (M.bandStabilise.showsStabilised())
            return M.bandStabilise.insertRow(row);
        closeBandBox();
        if (row < 0 || !chooser.open)
            return;
        M.chooser.acceptRow(row);
    }

    // "Copia tabella", as text and as HTML: the clipboard's own call, or else the page's copy.
    function copyBandTable() {
        const text = copiedTable;
        const html = copiedHtml;
        const copiedHere = () => {
            copyText(text, html);
            byId('BandStatus').textContent = texts().tableCopied;
        };
        writeClipboard(text, html).then(
            () => (byId('BandStatus').textContent = texts().tableCopied), copiedHere);
    }

    // The chart as a PNG of twice its side, drawn from its SVG on opaque white, as the window
    // copies it: pasted on a dark page, its legend and its ground stay as they are shown.
    function chartPng(svgText) {
        return new Promise((resolve, reject) => {
            const image = new Image();
            image.onload = () => {
                const side = texts().chartSide * texts().imageScale;
                const canvas = document.createElement('canvas');
                canvas.width = canvas.height = side;
                const context = canvas.getContext('2d', {alpha: false});
                context.fillStyle = '#ffffff';
                context.fillRect(0, 0, side, side);
                context.drawImage(image, 0, 0, side, side);
                canvas.toBlob(blob => (blob ? resolve(blob) : reject(new Error('png'))),
                              'image/png');
            };
            image.onerror = () => reject(new Error('svg'));
            image.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(svgText);
        });
    }

    // "Copia immagine": the chart as a PNG where the browser lets a page put an image on the
    // clipboard; elsewhere its SVG text, and the status line says so.
    function copyBandImage() {
        const svgText = bandSvg;
        const status = byId('BandStatus');
        const asText = () => {
            copyText(svgText);
            status.textContent = texts().imageAsText;
        };
        if (!navigator.clipboard || !navigator.clipboard.write || !window.ClipboardItem)
            return asText();
        let item;
        try {
            item = new ClipboardItem({'image/png': chartPng(svgText)});
        } catch (error) {
            return asText();
        }
        navigator.clipboard.write([item]).then(() => (status.textContent = texts().imageCopied),
                                               asText);
    }

    const cellOf = event => {
        const cell = event.target.closest('#BandRows td, #BandRows th');
        return cell ? cell.id.slice('BandCell'.length).split('-').map(Number) : null;
    };
    bandRows.addEventListener('click', event => {
        const cell = cellOf(event);
        if (!cell)
            return;
        selectBandRow(cell[0]);
        selectBandColumn(cell[1]);
    });
    bandRows.addEventListener('dblclick', event => {
        if (cellOf(event))
            insertBandRow();
    });
    // The grid's keys: the arrows, Home and End in a row and its column, the page keys and
    // Ctrl+Home/End across the rows; Enter inserts the row.
    bandTable.addEventListener('keydown', event => {
        const page = Math.max(1, Math.floor(byId('BandTableBox').clientHeight / rowHeight) - 1);
        const last = boxCells.length - 1;
        const rows = {ArrowDown: bandCurrent + 1, ArrowUp: bandCurrent - 1, PageDown: bandCurrent + page,
                      PageUp: bandCurrent - page};
        const columns = {ArrowRight: bandColumn + 1, ArrowLeft: bandColumn - 1, Home: 0, End: Infinity};
        const control = event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
        if (event.key in rows && plainKey(event))
            selectBandRow(rows[event.key]);
        else if (event.key in columns && plainKey(event))
            selectBandColumn(columns[event.key]);
        else if ((event.key === 'Home' || event.key === 'End') && control)
            selectBandRow(event.key === 'Home' ? 0 : last);
        else if (event.key === 'Enter' && plainKey(event))
            insertBandRow();
        else
            return;
        event.preventDefault();
    });
    bandBox.addEventListener('keydown', event => {
        const keys = {KeyT: copyBandTable, KeyI: copyBandImage, KeyN: insertBandRow};
        const action = Object.keys(keys).find(code => altKey(event, code));
        if (action) {
            event.preventDefault();
            keys[action]();
        }
    });
    byId('BandCopyTable').addEventListener('click', copyBandTable);
    byId('BandCopyImage').addEventListener('click', copyBandImage);
    byId('BandInsert').addEventListener('click', insertBandRow);
    byId('BandClose').addEventListener('click', closeBandBox);
    bandBox.addEventListener('cancel', event => {
        event.preventDefault();
        closeBandBox();
    });

    M.band = {
        build: '@MOLTRENA_BUILD@',
        texts,
        rowHeight,
        wholeBand,
        start: startBand,
        running: () => band !== null,
        warmWorkers,
        endWarmWorkers,
        stop: stopBand,
        show: showBandBox,
        shown: () => shownBandBox,
        close: closeBandBox,
        current: () => bandCurrent,
        rowCount: () => boxCells.length,
        selectRow: selectBandRow,
        // Where the focus goes back to once the band's box closes.
        focusBefore: () => focusBeforeBand,
        setFocusBefore: element => {
            focusBeforeBand = element;
        },
    };
})();
