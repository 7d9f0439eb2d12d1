// "Rete di adattamento": the box of the lossless networks that match the verified pair of
// "Calcola" (or the targets "Guadagno e rumore" picks), its fields, each side's designs as a
// listbox with its chart, and its copy; the response of the current designs, the second row of
// fields and the simulator copies are matching-response.js's (Moltrena.matchingResponse). Part of
// the page's scripts (page-core.js says how they share Moltrena): this one adds Moltrena.matching.
'use strict';

(() => {
    const M = Moltrena;
    const {byId, showMessage, showLabel, showSvg, plainKey, altKey} = M;

    // --- "Rete di adattamento": the networks that match the verified pair -----------------------

    // The box's words are the window's (analysis/MatchingBoxTexts.h), from the module; the
    // report, its lines and charts, the response and the copied text are matchingBoxView's and
    // matchingResponseView's (see moltrena_matching_box in MatchingResponseBinding.cpp for the
    // JSON).
    const matchingBox = byId('MatchingBox');
    const matchingFrequency = byId('MatchingFrequency');
    const matchingUnit = byId('MatchingUnit');
    const matchingReference = byId('MatchingReference');
    const matchingLists = [byId('MatchingDesigns0'), byId('MatchingDesigns1')];
    let matchingTexts = null;
    let matchingShown = null; // the answer the box shows
    // What the box matches, as the module holds it: the pair of the last "Calcola", or the
    // targets of the source "Guadagno e rumore" shows (moltrena_matching_box's pair).
    const calcolaPair = 0;
    const gainNoisePair = 1;
    // While the box is open: {pair: calcolaPair or gainNoisePair, references: the point's two port
    // references ([] for none), band: the band kept for it, 0 for none}.
    let matchingFor = null;
    let matchingCurrent = [-1, -1]; // each list's current line
    let showingBox = false; // while a box's answer is put in: its lines' response comes with it
    let focusBeforeMatching = null;

    // The box's words, once the module is there.
    function setUpMatching() {
        matchingTexts = M.ask(() => M.wasm._moltrena_matching_texts(), '');
        const t = matchingTexts;
        byId('MatchingTitle').textContent = t.title;
        showLabel(byId('MatchingFrequencyLabel'), t.frequencyLabel);
        showLabel(byId('MatchingReferenceLabel'), t.referenceLabel);
        matchingFrequency.setAttribute('aria-label', t.frequencyName);
        matchingUnit.setAttribute('aria-label', t.unitName);
        matchingReference.setAttribute('aria-label', t.referenceName);
        M.fillOptions(matchingUnit, t.units);
        showLabel(byId('MatchingUpdate'), t.update);
        showLabel(byId('MatchingCopy'), t.copy);
        byId('MatchingClose').textContent = t.close;
        matchingLists.forEach((list, i) => list.setAttribute('aria-label', t.designsName[i]));
        const [entry, keys] = byId('MatchingOpen').children;
        entry.textContent = t.menuEntry;
        keys.textContent = t.openKeys;
        M.matchingResponse.setUp(() => matchingCurrent, answer => {
            if (matchingShown)
                matchingShown.text = answer.text;
        });
    }

    // Alt+Shift+R or the results' menu: the box for the last verified pair, or the window's message
    // when there is none or a field has changed since.
    function openMatching() {
        if (document.querySelector('dialog[open]'))
            return;
        if (M.wasmFailed)
            return showMessage(byId('WasmMissing').textContent);
        if (!M.wasm)
            return;
        const opening = M.ask(() => M.wasm._moltrena_matching_opening(), '');
        if (opening.refusal)
            return showMessage(opening.refusal);
        const point = opening.point;
        showFor(point, point ? point.reference : matchingTexts.defaultReference, calcolaPair);
    }

    // The box for pair (calcolaPair or gainNoisePair), its frequency that of point (a Touchstone
    // point's fields for the box) or empty in the last unit, its R reference.
    function showFor(point, reference, pair) {
        matchingFrequency.value = point ? point.frequency : '';
        matchingUnit.value = String(point ? point.unit : matchingTexts.units.length - 1);
        matchingReference.value = reference;
        M.matchingResponse.opening();
        // As the window's: the pair's box takes the point's band and references; the box for
        // targets is designed on the one R over the two-port held around f.
        const own = point && pair === calcolaPair;
        showMatchingBox({pair, references: own && point.stabilise ? point.stabilise.slice(0, 2) : [],
                         band: (own && point.band) || 0});
    }

    // The box for what (see matchingFor): the pair of "Calcola", or the targets picked in
    // "Guadagno e rumore" (the title and the line naming them then the answer's).
    function showMatchingBox(what) {
        matchingFor = what;
        focusBeforeMatching = document.activeElement;
        const answer = askMatching(true);
        if (answer.error) {
            matchingFor = null;
            return showMessage(answer.error);
        }
        byId('MatchingTitle').textContent = answer.title || matchingTexts.title;
        showMatching(answer);
        M.matchingResponse.boxAnswered(answer, true);
        matchingBox.showModal();
        M.matchingResponse.resized(); // the plot at its column's width, now that there is one
        matchingFrequency.focus();
        matchingFrequency.select();
    }

    function askMatching(opening) {
        const unit = Number(matchingUnit.value);
        const response = M.matchingResponse;
        const [width, height] = response.plotSize();
        const [reference1, reference2] = matchingFor.references;
        return M.askWith([matchingFrequency.value, matchingReference.value, ...response.rowTexts(),
                          reference1 || '', reference2 || ''],
                         () => M.wasm._moltrena_matching_box(unit, opening ? 1 : 0, matchingFor.pair,
                                                             matchingFor.band, response.series(),
                                                             width, height));
    }

    // "Aggiorna" or Enter: a faulty field is named in the message box and gets the focus back with
    // its text selected; nothing shown changes.
    function updateMatching() {
        const answer = askMatching(false);
        if (answer.error) {
            showMessage(answer.error);
            M.focusAfterMessage(answer.field === 'frequency' ? matchingFrequency
                                : M.matchingResponse.field(answer.field) || matchingReference);
            return;
        }
        showMatching(answer);
        M.matchingResponse.boxAnswered(answer, false);
    }

    function matchingOption(text, i, side, design) {
        const option = document.createElement('li');
        option.id = `MatchingLine${side}-${i}`;
        option.setAttribute('role', 'option');
        option.setAttribute('aria-selected', 'false');
        if (!design)
            option.setAttribute('aria-disabled', 'true');
        option.textContent = text;
        return option;
    }

    // Before a frequency is given, only the stability line and the headings, and the lists ask
    // for it.
    function showMatching(answer) {
        matchingShown = answer;
        showingBox = true; // the answer holds the response of the first lines
        byId('MatchingStability').textContent = answer.stability;
        byId('MatchingNote').textContent = answer.note;
        byId('MatchingTargets').textContent = answer.targets || '';
        byId('MatchingTargets').hidden = !answer.targets;
        answer.sides.forEach((side, i) => {
            byId(`MatchingHeading${i}`).textContent = side.heading;
            const list = matchingLists[i];
            if (!answer.withDesigns) {
                list.replaceChildren(matchingOption(matchingTexts.needsFrequency, 0, i, true));
                matchingCurrent[i] = -1;
                selectMatchingLine(i, 0);
                return;
            }
            list.replaceChildren(...side.lines.map((text, l) => matchingOption(text, l, i, side.designs[l])));
            matchingCurrent[i] = -1;
            selectMatchingLine(i, side.first);
        });
        showingBox = false;
    }

    // Line l of side i becomes current (a line without a design never does) and its chart is
    // shown: its design's path, or none.
    function selectMatchingLine(i, l) {
        const list = matchingLists[i];
        const side = matchingShown.sides[i];
        const options = [...list.children];
        const line = l >= 0 && l < options.length && options[l].getAttribute('aria-disabled') !== 'true' ? l : -1;
        matchingCurrent[i] = line;
        options.forEach((option, k) => option.setAttribute('aria-selected', k === line ? 'true' : 'false'));
        if (line >= 0) {
            list.setAttribute('aria-activedescendant', options[line].id);
            options[line].scrollIntoView({block: 'nearest'});
        } else {
            list.removeAttribute('aria-activedescendant');
        }
        const svg = line >= 0 && matchingShown.withDesigns && side.charts[line] ? side.charts[line] : side.plain;
        showSvg(byId(`MatchingChart${i}`), svg, matchingTexts.chartName[i]);
        if (!showingBox)
            M.matchingResponse.redraw(); // at once, as the window's
    }

    // The next line of side i with a design after line from in direction step; none: no change.
    function moveMatchingLine(i, from, step) {
        const options = [...matchingLists[i].children];
        for (let l = from + step; l >= 0 && l < options.length; l += step) {
            if (options[l].getAttribute('aria-disabled') !== 'true')
                return selectMatchingLine(i, l);
        }
    }

    // "Copia": the clipboard's own call, or else the page's copy.
    function copyMatching() {
        M.copyBoxText(matchingShown ? matchingShown.text : '');
    }

    // The box closes; the focus goes back where it was.
    function closeMatching() {
        matchingBox.close();
        M.matchingResponse.close();
        matchingShown = null;
        matchingFor = null;
        if (focusBeforeMatching && focusBeforeMatching.isConnected)
            focusBeforeMatching.focus();
        focusBeforeMatching = null;
    }

    matchingLists.forEach((list, i) => {
        list.addEventListener('keydown', event => {
            const moves = {ArrowDown: [matchingCurrent[i], 1], ArrowUp: [matchingCurrent[i], -1],
                           Home: [-1, 1], End: [list.children.length, -1]};
            if (event.key in moves && plainKey(event)) {
                event.preventDefault();
                moveMatchingLine(i, ...moves[event.key]);
            }
        });
        list.addEventListener('click', event => {
            const option = event.target.closest('li');
            if (option)
                selectMatchingLine(i, [...list.children].indexOf(option));
        });
    });
    byId('MatchingFields').addEventListener('submit', event => {
        event.preventDefault();
        updateMatching();
    });
    byId('MatchingCopy').addEventListener('click', copyMatching);
    byId('MatchingClose').addEventListener('click', closeMatching);
    matchingBox.addEventListener('cancel', event => {
        event.preventDefault();
        closeMatching();
    });
    matchingBox.addEventListener('keydown', event => {
        const keys = {
            KeyF: () => (matchingFrequency.focus(), matchingFrequency.select()),
            KeyR: () => (matchingReference.focus(), matchingReference.select()),
            KeyA: updateMatching,
            KeyC: copyMatching,
            ...M.matchingResponse.keys,
        };
        const action = Object.keys(keys).find(code => altKey(event, code));
        if (action) {
            event.preventDefault();
            keys[action]();
        }
    });

    M.matching = {
        build: '@MOLTRENA_BUILD@',
        setUp: setUpMatching,
        open: openMatching,
        showFor,
        gainNoisePair,
    };
})();
