// "Stabilizza": the box of the one-resistor stabilisations of the fields' two-port (or of a point
// of the chooser or the band, band-stabilise-box.js), its margin, its choice of resistor, its
// chart, "Inserisci" and its copy. Part of the page's scripts (page-core.js says how they share Moltrena):
// this one adds Moltrena.stabilise.
'use strict';

(() => {
    const M = Moltrena;
    const {byId, inputs, showMessage, showLabel, showSvg, altKey} = M;

    // --- "Stabilizza": the box of the one-resistor stabilisations --------------------------------

    // The box's words are the window's (analysis/StabiliseBoxTexts.h); what it shows, the fields
    // "Inserisci" fills and the copied text are stabiliseBoxView's (moltrena_stabilise in
    // StabiliseBinding.cpp for the JSON), the chart its SVG.
    const stabiliseBox = byId('StabiliseBox');
    const stabiliseMargin = byId('StabiliseMargin');
    const stabiliseStandard = byId('StabiliseStandard');
    const stabiliseOpen = byId('StabiliseOpen');
    M.resultMenu.addItem(stabiliseOpen);
    let stabiliseTexts = null;
    let stabilise = null; // {args: the fields and the point's texts, margin, chosen, point, shown}
    let focusBeforeStabilise = null;

    function setUpStabilise() {
        stabiliseTexts = M.ask(() => M.wasm._moltrena_stabilise_texts(), '');
        const t = stabiliseTexts;
        byId('StabiliseTitle').textContent = t.title;
        showLabel(byId('StabiliseMarginLabel'), t.marginLabel);
        stabiliseMargin.setAttribute('aria-label', t.marginName);
        showLabel(byId('StabiliseUpdate'), t.update);
        showLabel(byId('StabiliseStandardLabel'), t.standard);
        showLabel(byId('StabiliseInsert'), t.insert);
        showLabel(byId('StabiliseCopy'), t.copy);
        byId('StabiliseClose').textContent = t.close;
        byId('StabiliseTable').setAttribute('aria-label', t.tableName);
        byId('StabiliseHeaders').replaceChildren(...t.columns.map(name => {
            const cell = document.createElement('th');
            cell.textContent = name;
            return cell;
        }));
        const [entry, keys] = stabiliseOpen.children;
        entry.textContent = t.menuEntry;
        keys.textContent = t.openKeys;
    }

    function askStabilise(margin) {
        const standard = stabiliseStandard.checked ? 1 : 0;
        return M.askWith([...stabilise.args, margin],
                         () => M.wasm._moltrena_stabilise(stabilise.chosen, standard));
    }

    function openStabilise() {
        if (!M.wasm || document.querySelector('dialog[open]'))
            return;
        const point = M.fields.filledPoint();
        const from = point && point.stabilise ? point.stabilise : ['50', '50', '', ''];
        startStabilise([...inputs.map(i => i.value), ...from], point, false);
    }

    // The box for the eight texts and the point's four (args); inChooser: opened from the chooser
    // or the band's box, which its "Inserisci" closes.
    function startStabilise(args, point, inChooser) {
        if (!stabiliseTexts)
            setUpStabilise();
        stabilise = {args, margin: '1.05', chosen: 0, point, inChooser};
        stabiliseStandard.checked = true;
        const answer = askStabilise(stabilise.margin);
        if (answer.message)
            return showMessage(answer.message);
        stabiliseMargin.value = stabilise.margin;
        focusBeforeStabilise = document.activeElement;
        showStabilise(answer);
        stabiliseBox.showModal();
        stabiliseMargin.focus();
        stabiliseMargin.select();
    }

    function showStabilise(answer) {
        stabilise.shown = answer;
        stabilise.chosen = Math.max(answer.chosen, 0);
        byId('StabiliseDevice').textContent = answer.device;
        byId('StabiliseRows').replaceChildren(...answer.rows.map((row, i) => {
            const line = document.createElement('tr');
            const cells = row.stabilises ? row.cells : row.cells.slice(0, 2);
            cells.forEach((text, c) => {
                const cell = document.createElement('td');
                cell.textContent = text;
                if (!row.stabilises && c === 1)
                    cell.colSpan = row.cells.length - 1;
                line.append(cell);
            });
            line.setAttribute('aria-selected', String(i === answer.chosen));
            line.setAttribute('aria-disabled', String(!row.stabilises));
            line.addEventListener('click', () => chooseStabilised(i));
            return line;
        }));
        byId('StabiliseFailure').textContent = answer.failure;
        showSvg(byId('StabiliseChart'), answer.svg, stabiliseTexts.chartName);
        byId('StabiliseInsert').disabled = answer.chosen < 0;
    }

    function chooseStabilised(i) {
        if (!stabilise.shown.rows[i].stabilises)
            return;
        stabilise.chosen = i;
        showStabilise(askStabilise(stabilise.margin));
    }

    // The margin as typed: a faulty one gets its message and nothing changes. True when taken.
    function updateStabilise() {
        const answer = askStabilise(stabiliseMargin.value);
        if (answer.message) {
            showMessage(answer.message);
            M.focusAfterMessage(stabiliseMargin);
            return false;
        }
        stabilise.margin = stabiliseMargin.value;
        showStabilise(answer);
        return true;
    }

    function insertStabilised() {
        if (stabiliseMargin.value !== stabilise.margin && !updateStabilise())
            return;
        const answer = stabilise.shown;
        if (answer.chosen < 0)
            return;
        const point = stabilise.point;
        const stabilised = point && point.stabilise
            ? {...point, stabilise: [...point.stabilise.slice(0, 3), `con ${answer.resistor}, ${point.stabilise[3]}`],
               // the device's noise line is not the stabilised two-port's: "Guadagno e rumore" goes without
               gainNoise: point.gainNoise && [...point.gainNoise.slice(0, 3), '', '', '', '', '']}
            : null;
        const inChooser = stabilise.inChooser;
        closeStabilise();
        if (inChooser)
            M.bandStabilise.leaveChooser();
        M.fields.fill({first: 0, texts: answer.fields, origins: answer.origins, point: stabilised});
    }

    function copyStabilise() {
        M.copyBoxText(stabilise && stabilise.shown ? stabilise.shown.text : '');
    }

    function closeStabilise() {
        stabiliseBox.close();
        if (focusBeforeStabilise && focusBeforeStabilise.isConnected)
            focusBeforeStabilise.focus();
        focusBeforeStabilise = null;
    }

    stabiliseOpen.addEventListener('click', () => {
        M.resultMenu.close(true);
        openStabilise();
    });
    document.addEventListener('keydown', event => {
        if (event.altKey && event.shiftKey && !event.ctrlKey && !event.metaKey &&
            event.code === 'KeyS') {
            event.preventDefault();
            if (M.resultMenu.hidden())
                openStabilise();
        }
    });
    byId('StabiliseFields').addEventListener('submit', event => {
        event.preventDefault();
        updateStabilise();
    });
    stabiliseStandard.addEventListener('change', () => showStabilise(askStabilise(stabilise.margin)));
    byId('StabiliseInsert').addEventListener('click', insertStabilised);
    byId('StabiliseCopy').addEventListener('click', copyStabilise);
    byId('StabiliseClose').addEventListener('click', closeStabilise);
    stabiliseBox.addEventListener('cancel', event => {
        event.preventDefault();
        closeStabilise();
    });
    stabiliseBox.addEventListener('keydown', event => {
        const keys = {
            KeyM: () => (stabiliseMargin.focus(), stabiliseMargin.select()),
            KeyA: updateStabilise,
            KeyE: () => stabiliseStandard.click(),
            KeyI: insertStabilised,
            KeyC: copyStabilise,
        };
        const action = Object.keys(keys).find(code => altKey(event, code));
        if (action) {
            event.preventDefault();
            keys[action]();
        }
    });

    M.stabilise = {
        build: '@MOLTRENA_BUILD@',
        // The box's words, asked for once.
        texts: () => {
            if (!stabiliseTexts)
                setUpStabilise();
            return stabiliseTexts;
        },
        start: startStabilise,
    };
})();
