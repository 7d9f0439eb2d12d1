// The response part of the page's "Rete di adattamento" box: its second row of fields (R2, the
// parts' series and Q, the substrate), the plot of GT and the return losses beside the charts
// with the line of its figures, each side's standard values, mismatch and microstrip lines, and
// the copies "Copia come Touchstone" and "Copia come netlist". Everything shown is the module's
// (moltrena_matching_box, moltrena_matching_response and moltrena_matching_copy in
// web/MatchingResponseBinding.cpp, from analysis::matchingBoxView and matchingResponseView, the
// window's box's own calls); this script only puts it in the page and hands the user's actions
// back. A classic script: the networks' box (moltrena.js) makes one with moltrenaMatchingResponse
// and its own helpers, and calls it when the box opens, is answered, changes a line and closes.
'use strict';

// hooks: {ask(call) → the module's JSON answer, wasm() → the module, byId, showLabel(element,
// text with "&"), showSvg(container, svg, name) → whether shown, copy(text): to the clipboard as
// "Copia" does, lines() → each side's current line (-1 for none), setText(text): what "Copia"
// copies now}.
function moltrenaMatchingResponse(hooks) {
    const {byId} = hooks;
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
    let asked = [0, 0]; // the plot's size the shown response was drawn at

    // The box's words, once the module is there.
    function setUp() {
        texts = hooks.ask(() => hooks.wasm()._moltrena_matching_response_texts());
        const t = texts;
        const labelled = [['reference2', 'reference2', 'Reference2'], ['inductorQ', 'inductorQ', 'InductorQ'],
                          ['capacitorQ', 'capacitorQ', 'CapacitorQ'],
                          ['permittivity', 'permittivity', 'Permittivity'],
                          ['height', 'height', 'Height'], ['thickness', 'thickness', 'Thickness']];
        for (const [key, words, id] of labelled) {
            hooks.showLabel(byId(`Matching${id}Label`), t[`${words}Label`]);
            fields[key].setAttribute('aria-label', t[`${words}Name`]);
        }
        hooks.showLabel(byId('MatchingSeriesLabel'), t.seriesLabel);
        series.setAttribute('aria-label', t.seriesName);
        series.replaceChildren(...t.series.map((name, i) => {
            const option = document.createElement('option');
            option.value = String(i);
            option.textContent = name;
            return option;
        }));
        hooks.showLabel(copyButtons[0], t.copyTouchstone);
        hooks.showLabel(copyButtons[1], t.copyNetlist);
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
    const arguments_ = () => [fields.reference2.value, fields.inductorQ.value,
                              fields.capacitorQ.value, ...substrate.map(field => field.value)];

    // The plot's size in pixels: its column's width, and a height in proportion, at least the
    // smallest the plot is drawn at.
    function plotSize() {
        const width = Math.max(texts.smallestWidth, Math.floor(plot.clientWidth || 520));
        const height = Math.max(texts.smallestHeight, Math.min(320, Math.round(width * 0.6)));
        return [width, height];
    }

    // The response's keys of an answer put in the box.
    function show(answer) {
        if (!answer.plot || !hooks.showSvg(plot, answer.plot, texts.plotName))
            plot.replaceChildren();
        byId('MatchingFigures').textContent = answer.figures;
        answer.sideLines.forEach((text, i) => (byId(`MatchingSideLines${i}`).textContent = text));
        copyButtons.forEach(button => (button.disabled = !answer.copies));
        hooks.setText(answer.text);
    }

    // After the box's answer (opening: the box has just opened): the R2 field as the point gives
    // it, the substrate kept once read, the response shown.
    function answered(answer, isOpening) {
        if (isOpening)
            fields.reference2.value = answer.reference2;
        if (answer.withDesigns)
            keptSubstrate = substrate.map(field => field.value);
        asked = plotSize();
        show(answer);
    }

    // The response of the current lines with the series chosen, at once; the text "Copia"
    // copies comes with it. Answered {} when no box is kept.
    function redraw() {
        const [width, height] = asked = plotSize();
        const [line0, line1] = hooks.lines();
        const answer = hooks.ask(() => hooks.wasm()._moltrena_matching_response(
            line0, line1, Number(series.value), width, height));
        if (answer && answer.figures !== undefined)
            show(answer);
        return answer;
    }

    // The plot drawn again at its column's new width, once the box has one.
    function resized() {
        const size = plotSize();
        return size[0] !== asked[0] || size[1] !== asked[1] ? redraw() : null;
    }

    function copy(which) {
        const answer = hooks.ask(() => hooks.wasm()._moltrena_matching_copy(which));
        if (answer && answer.text)
            hooks.copy(answer.text);
    }

    function close() {
        hooks.wasm()._moltrena_matching_close();
    }

    copyButtons.forEach((button, i) => button.addEventListener('click', () => copy(i)));
    // The series applies at once, as the window's does; the other fields with "Aggiorna".
    series.addEventListener('change', redraw);

    return {
        setUp, opening, arguments: arguments_, series: () => Number(series.value), plotSize,
        answered, redraw, resized, copy, close,
        // The field a refusal names ("reference2", "inductorQ", ...), to go back to.
        field: name => fields[name] || null,
        seriesSelect: series,
        // The box's Alt keys of these fields and buttons: their code and action.
        keys: {
            Digit2: () => (fields.reference2.focus(), fields.reference2.select()),
            KeyE: () => series.focus(),
            KeyO: () => (fields.inductorQ.focus(), fields.inductorQ.select()),
            KeyS: () => (fields.permittivity.focus(), fields.permittivity.select()),
            KeyH: () => (fields.height.focus(), fields.height.select()),
            KeyM: () => (fields.thickness.focus(), fields.thickness.select()),
            KeyT: () => copy(0),
            KeyN: () => copy(1),
        },
    };
}
