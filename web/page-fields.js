// Form1's fields on the page: the three buttons, the undo, the keys, the paste rules' plans shown,
// the fill of several fields at once, and what the fields hold for the boxes (the last verified
// pair of "Calcola", the Touchstone point they were filled from). Part of the page's scripts
// (page-core.js says how they share Moltrena): this one adds Moltrena.fields.
'use strict';

(() => {
    const M = Moltrena;
    const {byId, inputs, results, setTooltip, showMessage, plainKey} = M;
    const button = action => document.querySelector(`#Form1 button[data-action="${action}"]`);
    let calcolaWaiting = false; // "Calcola" asked for before the module was ready

    // --- The three buttons -----------------------------------------------------------------------

    // The boxes over the window that "Calcola" waits for.
    const boxes = ['MessageBox', 'Chooser', 'BandBox', 'BandProgress', 'MatchingBox'].map(byId);

    function calcola() {
        if (boxes.some(box => box.open))
            return;
        if (M.wasmFailed) {
            showMessage(byId('WasmMissing').textContent);
            return;
        }
        if (!M.wasm) {
            calcolaWaiting = true;
            return;
        }
        M.wasm._moltrena_calcola();
    }

    // One change of all twelve fields, which Ctrl+Z undoes at once.
    function azzera() {
        history.apply([...inputFields, ...resultFields].map(field => ({field, text: '', toolTip: ''})));
    }

    // A page may close only a tab that a script opened; otherwise it says that it has ended.
    function esci() {
        window.close();
        setTimeout(() => {
            if (window.closed)
                return;
            byId('Form1').hidden = true;
            const closed = byId('Closed');
            closed.hidden = false;
            closed.focus();
        }, 50);
    }

    button('calcola').addEventListener('click', calcola);
    button('azzera').addEventListener('click', azzera);
    button('esci').addEventListener('click', esci);

    // --- Undo: each input's own typing, then the changes of several fields ------------------------

    const {OwnUndo, FieldHistory} = MoltrenaHistory;
    const history = new FieldHistory();
    const stateOf = input => ({text: input.value, start: input.selectionStart, end: input.selectionEnd,
                               toolTip: input.getAttribute('title') || ''});
    // The field's own history holds about twice the longest text, and a few hundred keystrokes.
    const ownBudget = 2 * (Number(inputs[0].maxLength) + 64);

    // What the history sees of a field; setting its text starts its own undo afresh.
    function historyField(element, own) {
        return {
            element,
            own,
            text: () => element.value,
            setText: text => {
                element.value = text;
                if (own)
                    own.clear();
            },
            toolTip: () => element.getAttribute('title') || '',
            setToolTip: text => setTooltip(element, text),
        };
    }
    const inputFields = inputs.map(input => historyField(input, new OwnUndo(ownBudget)));
    const resultFields = results.map(result => historyField(result, null));
    const fieldOf = element =>
        inputFields.find(f => f.element === element) || resultFields.find(f => f.element === element);

    function showOwnState(input, state) {
        if (!state)
            return;
        input.value = state.text;
        input.setSelectionRange(state.start, state.end);
    }

    function undoIn(element) {
        showOwnState(element, MoltrenaHistory.undo(history, fieldOf(element), stateOf(element)));
    }

    function redoIn(element) {
        showOwnState(element, MoltrenaHistory.redo(history, fieldOf(element), stateOf(element)));
    }

    const undoKey = event => event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey &&
                             event.key.toLowerCase() === 'z';
    const redoKey = event => event.ctrlKey && !event.altKey && !event.metaKey &&
                             ((event.shiftKey && event.key.toLowerCase() === 'z') ||
                              (!event.shiftKey && event.key.toLowerCase() === 'y'));

    // The keys, and the browser's own undo and redo (its context menu), in inputs and results.
    for (const element of [...inputs, ...results]) {
        let before = null; // the field before the edit under way
        element.addEventListener('keydown', event => {
            if (undoKey(event) || redoKey(event)) {
                event.preventDefault();
                (undoKey(event) ? undoIn : redoIn)(element);
            }
        });
        element.addEventListener('beforeinput', event => {
            if (event.inputType === 'historyUndo' || event.inputType === 'historyRedo') {
                event.preventDefault();
                (event.inputType === 'historyUndo' ? undoIn : redoIn)(element);
            } else {
                before = stateOf(element);
            }
        });
        const field = fieldOf(element);
        if (field.own) {
            element.addEventListener('input', () => {
                field.own.record(before || {text: '', start: 0, end: 0});
                before = null;
            });
            // A paste typed in by the page (insertText), which may come without beforeinput.
            element.addEventListener('moltrena-before-insert', () => (before = stateOf(element)));
        }
    }

    // --- Keys ------------------------------------------------------------------------------------

    for (const input of inputs) {
        input.addEventListener('keydown', event => {
            if (event.key === 'Enter' && plainKey(event) && !event.repeat) {
                event.preventDefault();
                calcola();
            }
        });
        // An edited field no longer holds the value a paste brought, so its origin goes.
        input.addEventListener('input', () => setTooltip(input, ''));
        input.addEventListener('paste', event => paste(input, event.clipboardData, event));
        // A text dropped into a field is a paste there, as on the desktop.
        input.addEventListener('drop', event => {
            if (!M.wasm || !event.dataTransfer || !event.dataTransfer.types.includes('text/plain'))
                return;
            input.focus();
            paste(input, event.dataTransfer, event);
        });
    }

    // Ctrl+Shift+C copies the results; Ctrl+Q is "Esci", as in the window, while no box is open.
    document.addEventListener('keydown', event => {
        if (event.ctrlKey && event.shiftKey && !event.altKey && event.code === 'KeyC') {
            event.preventDefault();
            M.resultMenu.copyAll();
        } else if (event.ctrlKey && !event.shiftKey && !event.altKey && !event.metaKey &&
                   event.key.toLowerCase() === 'q' && !document.querySelector('dialog[open]')) {
            event.preventDefault();
            esci();
        } else if (event.altKey && event.shiftKey && !event.ctrlKey && !event.metaKey &&
                   event.code === 'KeyR') {
            // Alt+Shift+R, which no browser or desktop takes (Ctrl+R stays the browser's
            // reload); the box opens where no other box is open, as in the window.
            event.preventDefault();
            if (!document.querySelector('dialog[open]') && M.resultMenu.hidden())
                M.matching.open();
        }
    });

    // --- Paste: the paste rules decide, the page shows -----------------------------------------

    // What the paste rules make of the text that data (a paste's or a drop's) brings to input.
    // The plan and the fill are the JSON that planJson in ChoiceBinding.cpp writes and describes.
    function paste(input, data, event) {
        if (!M.wasm)
            return; // the browser's own paste, until the rules are there
        event.preventDefault();
        const text = data ? data.getData('text/plain') : '';
        // The rule also refuses a text that would make the field longer than it may be.
        const selected = input.selectionEnd - input.selectionStart;
        const plan = M.ask(() => M.wasm._moltrena_plan_paste(inputs.indexOf(input),
                                                             input.value.length, selected), text);
        switch (plan.kind) {
        case 'intoFocused':
            if (plan.text !== '' || input.selectionStart !== input.selectionEnd)
                insertText(input, plan.text);
            break;
        case 'fill':
            fill(plan.fill);
            break;
        case 'choose':
            M.chooser.choose(plan, input, {pasted: text, focused: inputs.indexOf(input)});
            break;
        case 'refuse':
            showMessage(plan.message);
            break;
        }
    }

    // Typed-in as the user would, so that the field's own undo takes it back.
    function insertText(input, text) {
        input.focus();
        input.dispatchEvent(new Event('moltrena-before-insert'));
        if (!document.execCommand('insertText', false, text)) {
            input.setRangeText(text, input.selectionStart, input.selectionEnd, 'end');
            input.dispatchEvent(new Event('input'));
        }
    }

    // The fields from first on: one change of the history, which Ctrl+Z undoes at once.
    function fill({first, texts, origins, point}) {
        history.apply(texts.map((text, i) => ({
            field: inputFields[first + i],
            text,
            toolTip: origins.length ? origins[i] : '',
        })));
        if (point && first === 0 && texts.length === inputs.length)
            M.withPasted(JSON.stringify(point), () => M.wasm._moltrena_point_filled());
    }

    // --- What the fields hold: the pair "Calcola" verified, the point they were filled from ----
    // The module keeps both and decides by what the fields show (GateBinding.cpp, the window's
    // rule); the page tells it of each fill from a point, as that point's record.

    // The record of the point of the newest fill that every field still shows, or null.
    const filledPoint = () => M.ask(() => M.wasm._moltrena_filled_point(), '').point;
    // The texts of the verified "Calcola" the fields and results still show, or null.
    const calculatedInputs = () => M.ask(() => M.wasm._moltrena_calculated_inputs(), '').inputs;

    // "Calcola" once the module is there (or known to be missing), where it was asked for before.
    function calcolaIfWaiting() {
        if (calcolaWaiting) {
            calcolaWaiting = false;
            calcola();
        }
    }

    M.fields = {
        build: '@MOLTRENA_BUILD@',
        calcola,
        calcolaIfWaiting,
        fill,
        calculatedInputs,
        filledPoint,
    };
})();
