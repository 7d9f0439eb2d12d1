// The response part of "Rete di adattamento": its second row of fields (R2, the parts' series and
// Q, the substrate), the plot of GT and the return losses beside the charts with the line of its
// figures, each side's standard values, mismatch and microstrip lines, and the copies "Copia come
// Touchstone" and "Copia come netlist". Everything shown is the module's (moltrena_matching_box,
// moltrena_matching_response and moltrena_matching_copy in MatchingResponseBinding.cpp, from
// analysis::matchingBoxView and matchingResponseView, the window's box's own calls); this script
// puts it in the page and hands the user's actions back. Part of the page's scripts (page-core.js
// says how they share Moltrena): this one adds Moltrena.matchingResponse, which the networks' box
// (matching-box.js) calls as it opens, is answered, changes a line and closes.
'use strict';

(() => {
    const M = Moltrena;
    const {byId} = M;
    const fields = {
        reference2: byId('MatchingReference2'),
        inductorQ: byId('MatchingInductorQ'),
        capacitorQ: byId('MatchingCapacitorQ'),
        permittivity: byId('MatchingPermittivity'),
        height: byId('MatchingHeight'),
        thickness: byId('MatchingThickness'),
    };
    const series = byId('MatchingSeries');
    const plot = byId('MatchingPlot');
    const copyButtons = [byId('MatchingCopyTouchstone'), byId('MatchingCopyNetlist')];
    const substrate = [fields.permittivity, fields.height, fields.thickness];
    let texts = null;
    // The substrate's fields as last read in any box while the page is open, as the window keeps
    // them; never stored.
    let keptSubstrate = ['', '', ''];
    let drawnAt = [0, 0]; // the plot's size the shown response was drawn at
    // The plot column's width when last seen: a box about to open asks for its plot at it.
    let lastWidth = 520;
    let lines = () => [-1, -1]; // each side's current line, as the networks' box gives them
    let answered = () => {}; // the networks' box takes a response's answer (its copied text)

    // The words, once the module is there; current() gives each side's current line, shown(answer)
    // is told each response's answer.
    function setUp(current, shown) {
        lines = current;
        answered = shown;
        texts = M.ask(() => M.wasm._moltrena_matching_response_texts(), '');
        const t = texts;
        for (const key of Object.keys(fields)) {
            const id = key[0].toUpperCase() + key.slice(1);
            M.showLabel(byId(`Matching${id}Label`), t[`${key}Label`]);
            fields[key].setAttribute('aria-label', t[`${key}Name`]);
        }
        M.showLabel(byId('MatchingSeriesLabel'), t.seriesLabel);
        series.setAttribute('aria-label', t.seriesName);
        M.fillOptions(series, t.series);
        M.showLabel(copyButtons[0], t.copyTouchstone);
        M.showLabel(copyButtons[1], t.copyNetlist);
        byId('MatchingResponse').setAttribute('aria-label', t.plotName);
    }

    // A new box: R2 and the Q empty, ideal parts, the substrate as last read.
    function opening() {
        for (const key of ['reference2', 'inductorQ', 'capacitorQ'])
            fields[key].value = '';
        substrate.forEach((field, i) => (field.value = keptSubstrate[i]));
        series.value = '0';
    }

    // The second row's texts, as the module reads them after the frequency's and R's.
    const rowTexts = () => [fields.reference2.value, fields.inductorQ.value,
                            fields.capacitorQ.value, ...substrate.map(field => field.value)];

    // The plot's size in pixels: its column's width, and a height in proportion, from 240 (on
    // a phone, where the legend takes three lines) to 320, never below the smallest the plot is
    // drawn at.
    function plotSize() {
        if (plot.clientWidth)
            lastWidth = Math.floor(plot.clientWidth);
        const width = Math.max(texts.smallestWidth, lastWidth);
        const height = Math.max(texts.smallestHeight, 240, Math.min(320, Math.round(width * 0.6)));
        return [width, height];
    }

    // The response's keys of an answer (responseJson in MatchingResponseBinding.cpp) in the box.
    function show(answer) {
        if (!answer.plot || !M.showSvg(plot, answer.plot, texts.plotName))
            plot.replaceChildren();
        byId('MatchingFigures').textContent = answer.figures;
        answer.sideLines.forEach((text, i) => (byId(`MatchingSideLines${i}`).textContent = text));
        copyButtons.forEach(button => (button.disabled = !answer.copies));
        answered(answer);
    }

    // The box's answer (opening: the box has just opened): the R2 field as the point gives it,
    // the substrate kept once read, the response shown.
    function boxAnswered(answer, isOpening) {
        if (isOpening)
            fields.reference2.value = answer.reference2;
        if (answer.withDesigns)
            keptSubstrate = substrate.map(field => field.value);
        drawnAt = plotSize();
        show(answer);
    }

    // The response of the current lines with the series chosen, at once.
    function redraw() {
        const [width, height] = (drawnAt = plotSize());
        const [line0, line1] = lines();
        const answer = M.ask(() => M.wasm._moltrena_matching_response(
            line0, line1, Number(series.value), width, height), '');
        if (answer && answer.figures !== undefined)
            show(answer);
    }

    // The plot drawn again where its column's width has changed since.
    function resized() {
        const [width, height] = plotSize();
        if (width !== drawnAt[0] || height !== drawnAt[1])
            redraw();
    }

    // "Copia come Touchstone" (0) or "Copia come netlist" (1), as "Copia" copies.
    function copy(which) {
        const answer = M.ask(() => M.wasm._moltrena_matching_copy(which), '');
        if (answer && answer.text)
            M.copyBoxText(answer.text);
    }

    copyButtons.forEach((button, i) => button.addEventListener('click', () => copy(i)));
    // The series applies at once, as the window's does; the other fields with "Aggiorna".
    series.addEventListener('change', redraw);
    addEventListener('resize', () => {
        if (byId('MatchingBox').open)
            resized();
    });

    M.matchingResponse = {
        build: '@MOLTRENA_BUILD@',
        setUp,
        opening,
        rowTexts,
        series: () => Number(series.value),
        plotSize,
        boxAnswered,
        redraw,
        resized,
        // The module forgets the box.
        close: () => M.wasm._moltrena_matching_close(),
        // The field a refusal names ("reference2", "inductorQ", ...), to go back to.
        field: name => fields[name] || null,
        // The band the networks' box computes over for the fill about to be made from the chooser's
        // points: its number, 0 for none (moltrena_matching_keep_band).
        keepBand: () => M.wasm._moltrena_matching_keep_band(),
        // The box's Alt keys of these fields and buttons: their code and action.
        keys: {
            Digit2: () => (fields.reference2.focus(), fields.reference2.select()),
            KeyE: () => series.focus(),
            KeyO: () => (fields.inductorQ.focus(), fields.inductorQ.select()),
            KeyI: () => (fields.capacitorQ.focus(), fields.capacitorQ.select()),
            KeyS: () => (fields.permittivity.focus(), fields.permittivity.select()),
            KeyH: () => (fields.height.focus(), fields.height.select()),
            KeyM: () => (fields.thickness.focus(), fields.thickness.select()),
            KeyT: () => copy(0),
            KeyN: () => copy(1),
        },
    };
})();
