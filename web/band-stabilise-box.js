// "Stabilizza…" in the chooser and the band's box, for one point, and "Stabilizza la banda" with
// "Applica alla banda", the band computed again with one resistor in the band's box
// (band-box.js). Part of the page's scripts (page-core.js says how they share Moltrena): this one
// adds Moltrena.bandStabilise.
'use strict';

(() => {
    const M = Moltrena;
    const {byId, ask, showMessage, showLabel, altKey} = M;
    const chooser = byId('Chooser');
    const bandBox = byId('BandBox');
    const bandTable = byId('BandTable');
    const bandRows = byId('BandRows');

    // --- "Stabilizza…" in the chooser and the band's box, "Stabilizza la banda" -----------------

    // As in the window: the chooser's "Stabilizza…" (Alt+S) for the current option's point and
    // the band's box's (Alt+S) for its current row's, each offered where the point is not
    // unconditionally stable (μ ≤ 1); the band's box's "Stabilizza la banda…" (Alt+B) for the
    // whole band, whose "Applica alla banda" computes the band again on the points with its
    // resistor (moltrena_band_stabilise_apply), on the band's own workers, in the band's box with
    // a title of its own; its "Inserisci" fills the fields with the stabilised row, and Chiudi or
    // Escape goes back to the band as it was.
    const bandStabiliseBox = byId('BandStabiliseBox');
    const bandStabiliseMargin = byId('BandStabiliseMargin');
    const bandStabiliseStandard = byId('BandStabiliseStandard');
    let bandStabilise = null; // {margin, chosen, shown, last: the band's last row}
    let stabilisedBand = null; // while the band's box shows the stabilised band: {resistor}
    let savedBand = null; // the band it came from: {box, current, focus}

    function setUpChooserStabilise() {
        const t = M.stabilise.texts();
        showLabel(byId('ChooserStabilise'), t.chooserButton);
        showLabel(byId('BandStabiliseRow'), t.rowButton);
        showLabel(byId('BandStabiliseBand'), t.bandButton);
        byId('BandStabiliseTitle').textContent = t.bandTitle;
        showLabel(byId('BandStabiliseMarginLabel'), t.marginLabel);
        bandStabiliseMargin.setAttribute('aria-label', t.marginName);
        showLabel(byId('BandStabiliseUpdate'), t.update);
        showLabel(byId('BandStabiliseStandardLabel'), t.standard);
        showLabel(byId('BandStabiliseApply'), t.apply);
        showLabel(byId('BandStabiliseCopy'), t.copy);
        byId('BandStabiliseClose').textContent = t.close;
        byId('BandStabiliseTable').setAttribute('aria-label', t.tableName);
        byId('BandStabiliseHeaders').replaceChildren(...t.bandColumns.map(name => {
            const cell = document.createElement('th');
            cell.textContent = name;
            return cell;
        }));
    }

    // The button offered for point i of the chooser (band 0) or of the band (band 1).
    function offerStabiliseAt(button, i, band) {
        if (M.wasm)
            button.disabled = i < 0 || M.wasm._moltrena_point_stabilisable(i, band) !== 1;
    }

    function stabilisePoint(i, band) {
        const filled = i >= 0 ? ask(() => M.wasm._moltrena_point_fill(i, band), '') : null;
        if (filled && filled.point)
            M.stabilise.start([...filled.texts, ...filled.point.stabilise], filled.point, true);
    }

    function stabiliseChosen() {
        if (chooser.open && !M.band.running() && !byId('ChooserStabilise').disabled)
            stabilisePoint(M.chooser.chosen(), 0);
    }

    function stabiliseBandRow() {
        if (bandBox.open && !byId('BandStabiliseRow').disabled)
            stabilisePoint(M.band.current(), 1);
    }

    // Everything the fields' fill from the chooser closes: the band's boxes, the chooser.
    function leaveChooser() {
        if (bandStabiliseBox.open)
            bandStabiliseBox.close();
        if (stabilisedBand)
            leaveStabilisedBand();
        if (bandBox.open)
            M.band.close();
        if (chooser.open)
            M.chooser.close();
    }

    function askBandStabilise(margin) {
        return M.askWith([margin], () => M.wasm._moltrena_band_stabilise_view(
            bandStabilise.first, bandStabilise.last, bandStabilise.chosen,
            bandStabiliseStandard.checked ? 1 : 0));
    }

    // The rows selected with Shift (the arrows, the page keys, a click) from the current one:
    // "Stabilizza la banda…" takes them, or the whole band when one or none is.
    let bandRange = null; // {anchor, first, last}
    let extendingRange = false;
    const inBandRange = r => bandRange !== null && r >= bandRange.first && r <= bandRange.last;

    function bandRowChanged(row) {
        offerStabiliseAt(byId('BandStabiliseRow'), row, 1);
        if (!extendingRange)
            bandRange = null;
        for (const shownRow of bandRows.children) {
            if (shownRow.id)
                shownRow.classList.toggle('range', inBandRange(Number(shownRow.id.slice('BandRow'.length))));
        }
    }

    function extendBandRange(to) {
        const anchor = bandRange ? bandRange.anchor : M.band.current();
        extendingRange = true;
        bandRange = {anchor, first: Math.min(anchor, to), last: Math.max(anchor, to)};
        M.band.selectRow(to);
        const current = M.band.current();
        bandRange = {anchor, first: Math.min(anchor, current), last: Math.max(anchor, current)};
        bandRowChanged(current);
        extendingRange = false;
    }

    bandTable.addEventListener('keydown', event => {
        if (!event.shiftKey || event.ctrlKey || event.altKey || event.metaKey)
            return;
        const view = byId('BandTableBox');
        const page = Math.max(1, Math.floor(view.clientHeight / M.band.rowHeight) - 1);
        const current = M.band.current();
        const to = {ArrowDown: current + 1, ArrowUp: current - 1, PageDown: current + page,
                    PageUp: current - page}[event.key];
        if (to === undefined)
            return;
        event.preventDefault();
        extendBandRange(Math.max(0, Math.min(M.band.rowCount() - 1, to)));
    });
    bandRows.addEventListener('click', event => {
        const cell = event.target.closest('#BandRows td, #BandRows th');
        if (!cell || !event.shiftKey)
            return;
        event.stopImmediatePropagation();
        extendBandRange(Number(cell.id.slice('BandCell'.length).split('-')[0]));
    }, true);

    function openBandStabilise() {
        if (!bandBox.open || stabilisedBand || !M.band.rowCount())
            return;
        // The rows selected, or none: the module's view says which rows the box takes.
        bandStabilise = {margin: '1.05', chosen: 0, first: bandRange ? bandRange.first : -1,
                         last: bandRange ? bandRange.last : -1};
        bandStabiliseStandard.checked = true;
        const answer = askBandStabilise(bandStabilise.margin);
        if (answer.message)
            return showMessage(answer.message);
        bandStabiliseMargin.value = bandStabilise.margin;
        showBandStabilise(answer);
        bandStabiliseBox.showModal();
        bandStabiliseMargin.focus();
        bandStabiliseMargin.select();
    }

    function showBandStabilise(answer) {
        bandStabilise.shown = answer;
        bandStabilise.chosen = Math.max(answer.chosen, 0);
        byId('BandStabiliseRange').textContent = answer.range;
        byId('BandStabiliseRows').replaceChildren(...answer.rows.map((row, i) => {
            const line = document.createElement('tr');
            const cells = row.applicable ? row.cells : row.cells.slice(0, 2);
            cells.forEach((text, c) => {
                const cell = document.createElement('td');
                cell.textContent = text;
                cell.title = text;
                if (!row.applicable && c === 1)
                    cell.colSpan = row.cells.length - 1;
                line.append(cell);
            });
            line.setAttribute('aria-selected', String(i === answer.chosen));
            line.setAttribute('aria-disabled', String(!row.applicable));
            line.addEventListener('click', () => chooseBandStabilised(i));
            return line;
        }));
        byId('BandStabiliseChoice').textContent = answer.chosen >= 0 ? `Scelta: ${answer.resistor}` : '';
        byId('BandStabiliseApply').disabled = answer.chosen < 0;
    }

    function chooseBandStabilised(i) {
        if (!bandStabilise.shown.rows[i].applicable)
            return;
        bandStabilise.chosen = i;
        showBandStabilise(askBandStabilise(bandStabilise.margin));
    }

    // The margin as typed: a faulty one gets its message and nothing changes. True when taken.
    function updateBandStabilise() {
        const answer = askBandStabilise(bandStabiliseMargin.value);
        if (answer.message) {
            showMessage(answer.message);
            M.focusAfterMessage(bandStabiliseMargin);
            return false;
        }
        bandStabilise.margin = bandStabiliseMargin.value;
        showBandStabilise(answer);
        return true;
    }

    function closeBandStabilise() {
        bandStabiliseBox.close();
        byId('BandStabiliseBand').focus();
    }

    function copyBandStabilise() {
        M.copyBoxText(bandStabilise && bandStabilise.shown ? bandStabilise.shown.text : '');
    }

    // "Applica alla banda": the band of the stabilised points, run as "Tutta la banda" runs.
    function applyToBand() {
        if (bandStabiliseMargin.value !== bandStabilise.margin && !updateBandStabilise())
            return;
        const answer = askBandStabilise(bandStabilise.margin); // the view the value is taken from
        if (answer.chosen < 0 || M.band.running() || !M.chooser.paste())
            return;
        const kind = M.wasm._moltrena_band_stabilised_kind();
        const ohms = M.wasm._moltrena_band_stabilised_ohms();
        bandStabiliseBox.close();
        savedBand = {box: M.band.shown(), current: M.band.current(), focus: M.band.focusBefore()};
        bandBox.close();
        bandRows.replaceChildren();
        M.wasm._moltrena_band_stabilise_apply(1);
        stabilisedBand = {resistor: answer.resistor};
        byId('BandStabiliseBand').disabled = true; // one resistor at a time
        M.band.start({workers: [], timer: 0, total: M.chooser.pointCount(),
                      current: savedBand.current, done: 0, stabilised: true,
                      title: answer.title,
                      paste: {...M.chooser.paste(), stabilise: [kind, ohms]}});
    }

    // The stabilised band's box closes and its points are the chooser's again.
    function leaveStabilisedBand() {
        if (bandBox.open)
            bandBox.close();
        bandRows.replaceChildren();
        M.wasm._moltrena_band_stabilise_apply(0);
        stabilisedBand = null;
        byId('BandStabiliseBand').disabled = false;
        byId('BandTitle').textContent = M.band.texts().boxTitle;
        const saved = savedBand;
        savedBand = null;
        return saved;
    }

    // Chiudi, Escape or Annulla of the stabilised band: the band's box as it was.
    function backToBand() {
        const saved = leaveStabilisedBand();
        if (!saved || !saved.box)
            return;
        M.band.setFocusBefore(saved.focus);
        const chart = ask(() => M.wasm._moltrena_band_chart(saved.current), '');
        M.band.show({...saved.box, svg: chart ? chart.svg : saved.box.svg}, saved.current);
        byId('BandStabiliseBand').focus();
    }

    function insertStabilisedBandRow(row) {
        const filled = row >= 0 ? ask(() => M.wasm._moltrena_band_stabilised_fill(row), '') : null;
        leaveStabilisedBand();
        M.wasm._moltrena_band_stop();
        M.band.setFocusBefore(null);
        leaveChooser();
        if (filled)
            M.fields.fill(filled);
    }

    byId('ChooserStabilise').addEventListener('click', stabiliseChosen);
    chooser.addEventListener('keydown', event => {
        if (altKey(event, 'KeyS')) {
            event.preventDefault();
            stabiliseChosen();
        }
    });
    byId('BandStabiliseRow').addEventListener('click', stabiliseBandRow);
    byId('BandStabiliseBand').addEventListener('click', openBandStabilise);
    bandBox.addEventListener('keydown', event => {
        const keys = {KeyS: stabiliseBandRow, KeyB: openBandStabilise};
        const action = Object.keys(keys).find(code => altKey(event, code));
        if (action) {
            event.preventDefault();
            keys[action]();
        }
    });
    byId('BandStabiliseFields').addEventListener('submit', event => {
        event.preventDefault();
        updateBandStabilise();
    });
    bandStabiliseStandard.addEventListener('change',
                                           () => showBandStabilise(askBandStabilise(bandStabilise.margin)));
    byId('BandStabiliseApply').addEventListener('click', applyToBand);
    byId('BandStabiliseCopy').addEventListener('click', copyBandStabilise);
    byId('BandStabiliseClose').addEventListener('click', closeBandStabilise);
    bandStabiliseBox.addEventListener('cancel', event => {
        event.preventDefault();
        closeBandStabilise();
    });
    bandStabiliseBox.addEventListener('keydown', event => {
        const keys = {
            KeyM: () => (bandStabiliseMargin.focus(), bandStabiliseMargin.select()),
            KeyA: updateBandStabilise,
            KeyE: () => bandStabiliseStandard.click(),
            KeyP: applyToBand,
            KeyC: copyBandStabilise,
        };
        const action = Object.keys(keys).find(code => altKey(event, code));
        if (action) {
            event.preventDefault();
            keys[action]();
        }
    });

    M.bandStabilise = {
        build: '@MOLTRENA_BUILD@',
        setUpTexts: setUpChooserStabilise,
        offerAt: offerStabiliseAt,
        leaveChooser,
        // Whether the band's box shows the stabilised band.
        showsStabilised: () => stabilisedBand !== null,
        backToBand,
        insertRow: insertStabilisedBandRow,
        inRange: inBandRange,
        rowChanged: bandRowChanged,
    };
})();
