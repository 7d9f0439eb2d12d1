// "Guadagno e rumore": the box of the source plane's noise and gain circles for one frequency, the
// source picked by a tap, the arrows or the field "Sorgente", its figures, its copy, and the
// networks' box (matching-box.js) for that source. Part of the page's scripts (page-core.js says
// how they share Moltrena): this one adds Moltrena.gainNoise.
'use strict';

(() => {
    const M = Moltrena;
    const {byId, inputs, ask, showMessage, showLabel, showSvg, plainKey, altKey} = M;
    const chooser = byId('Chooser');
    const bandBox = byId('BandBox');
    const matchingBox = byId('MatchingBox');

    // --- "Guadagno e rumore": the source plane's noise and gain circles ---------------------------

    // The box's words are the window's (analysis/GainNoiseBoxTexts.h); what it shows, the chart
    // and the copied text are the view's (moltrena_gain_noise in GainNoiseBinding.cpp for the
    // JSON), for the point the fields were filled from with its noise line, or else a verified
    // "Calcola"'s z on 50 Ω. A tap, the arrows or the field "Sorgente" pick the source; a refused
    // one is said in the box and the point before it stays.
    const gainNoiseBox = byId('GainNoiseBox');
    const gainNoiseChart = byId('GainNoiseChart');
    const gainNoiseSource = byId('GainNoiseSource');
    const gainNoiseOpen = byId('GainNoiseOpen');
    M.resultMenu.addItem(gainNoiseOpen);
    let gainNoiseTexts = null;
    let gainNoise = null; // {args: the fields' and the point's texts, shown: the answer shown}
    let focusBeforeGainNoise = null;

    function setUpGainNoise() {
        gainNoiseTexts = ask(() => M.wasm._moltrena_gain_noise_texts(), '');
        const t = gainNoiseTexts;
        gainNoiseChart.setAttribute('aria-label', t.chartName);
        showLabel(byId('GainNoiseSourceLabel'), t.sourceLabel);
        gainNoiseSource.setAttribute('aria-label', t.sourceName);
        gainNoiseSource.title = t.reminder;
        byId('GainNoiseReminder').textContent = t.reminder;
        showLabel(byId('GainNoiseMatching'), t.matching);
        showLabel(byId('GainNoiseCopy'), t.copy);
        byId('GainNoiseClose').textContent = t.close;
        const [entry, keys] = gainNoiseOpen.children;
        entry.textContent = t.menuEntry;
        keys.textContent = t.openKeys;
        showLabel(byId('ChooserGainNoise'), t.chooserButton);
        showLabel(byId('BandGainNoise'), t.chooserButton);
    }

    // how: 0 the first point, 1 the source gamma ([re, im] as numbers), 2 the typed source.
    function askGainNoise(how, gamma, typed) {
        const [re, im] = gamma ? gamma.map(String) : ['', ''];
        return M.askWith([...gainNoise.args, re, im, typed || ''],
                         () => M.wasm._moltrena_gain_noise(how));
    }

    // For the fields: the point they were filled from, or a verified "Calcola"'s z on 50 Ω.
    function openGainNoise() {
        if (!M.wasm || document.querySelector('dialog[open]'))
            return;
        if (!gainNoiseTexts)
            setUpGainNoise();
        const point = M.fields.filledPoint();
        if (point && point.gainNoise)
            return showGainNoiseBox([...inputs.map(i => i.value), ...point.gainNoise], point);
        const calculated = M.fields.calculatedInputs();
        if (calculated)
            return showGainNoiseBox([...calculated, '50', '50', '', '', '', '', '', ''], null);
        showMessage(gainNoiseTexts.noTwoPort);
    }

    // For point of the chooser's data (its current row, or the band's), over the box it is in.
    function openGainNoiseAt(point) {
        if (!M.wasm || point < 0 || gainNoiseBox.open)
            return;
        const filled = ask(() => M.wasm._moltrena_fill_from_point(point), '');
        if (filled && filled.point)
            showGainNoiseBox([...filled.texts, ...filled.point.gainNoise], filled.point);
    }

    // point: the Touchstone point's fields for "Rete di adattamento", or null.
    function showGainNoiseBox(args, point) {
        gainNoise = {args, point, shown: null};
        focusBeforeGainNoise = document.activeElement;
        const answer = askGainNoise(0);
        byId('GainNoiseTitle').textContent = answer.title;
        ['Conditions', 'Stability', 'Noise'].forEach(name =>
            (byId('GainNoise' + name).textContent = answer[name.toLowerCase()]));
        gainNoiseSource.value = '';
        showGainNoise(answer, answer.message);
        gainNoiseBox.showModal();
        gainNoiseChart.focus();
    }

    function showGainNoise(answer, message) {
        gainNoise.shown = answer;
        gainNoise.gamma = answer.gamma.map(Number);
        gainNoiseChart.dataset.gamma = answer.gamma.join(' ');
        answer.lines.forEach((text, i) => (byId('GainNoiseLine' + i).textContent = text));
        byId('GainNoiseMessage').textContent = message;
        showSvg(gainNoiseChart, answer.svg, gainNoiseTexts.chartName);
    }

    // A picked or typed source: its figures, or the refusal beside the point kept. True if taken.
    function pickGainNoise(how, gamma, typed) {
        const answer = askGainNoise(how, gamma, typed);
        if (answer.refused) {
            byId('GainNoiseMessage').textContent = answer.refused;
            return false;
        }
        showGainNoise(answer, '');
        return true;
    }

    // The point of the source plane under a tap: the chart's square shows Γ from -extent to
    // extent both ways, y upwards.
    function tappedGamma(event) {
        const svg = gainNoiseChart.querySelector('svg');
        if (!svg)
            return null;
        const box = svg.getBoundingClientRect();
        const extent = Number(gainNoiseTexts.extent);
        return [((2 * (event.clientX - box.left)) / box.width - 1) * extent,
                (1 - (2 * (event.clientY - box.top)) / box.height) * extent];
    }

    // "Rete di adattamento": the networks' box for the source shown and its output match, at the
    // point's frequency, on port 1's reference; nothing while the source shown is refused.
    function openGainNoiseMatching() {
        const targets = gainNoise && gainNoise.shown ? gainNoise.shown.targets : [];
        if (!targets || targets.length === 0 || matchingBox.open)
            return;
        M.matching.showFor(gainNoise.point, gainNoise.args[8], M.matching.gainNoisePair);
    }

    function copyGainNoise() {
        M.copyBoxText(gainNoise && gainNoise.shown ? gainNoise.shown.text : '');
    }

    function closeGainNoise() {
        gainNoiseBox.close();
        if (focusBeforeGainNoise && focusBeforeGainNoise.isConnected)
            focusBeforeGainNoise.focus();
        focusBeforeGainNoise = null;
    }

    gainNoiseOpen.addEventListener('click', () => {
        M.resultMenu.close(true);
        openGainNoise();
    });
    document.addEventListener('keydown', event => {
        if (event.altKey && event.shiftKey && !event.ctrlKey && !event.metaKey &&
            event.code === 'KeyG') {
            event.preventDefault();
            if (M.resultMenu.hidden())
                openGainNoise();
        }
    });
    byId('ChooserGainNoise').addEventListener('click', () => openGainNoiseAt(M.chooser.chosen()));
    byId('BandGainNoise').addEventListener('click', () => openGainNoiseAt(M.band.current()));
    [[chooser, () => M.chooser.chosen()], [bandBox, () => M.band.current()]].forEach(([box, row]) =>
        box.addEventListener('keydown', event => {
            if (altKey(event, 'KeyG') && !gainNoiseBox.open) {
                event.preventDefault();
                openGainNoiseAt(row());
            }
        }));
    gainNoiseChart.addEventListener('pointerdown', event => {
        if (event.button !== 0)
            return;
        const gamma = tappedGamma(event);
        if (gamma)
            pickGainNoise(1, gamma);
        gainNoiseChart.focus();
    });
    gainNoiseChart.addEventListener('keydown', event => {
        const step = Number(gainNoiseTexts.arrowStep);
        const moves = {ArrowLeft: [-step, 0], ArrowRight: [step, 0], ArrowUp: [0, step], ArrowDown: [0, -step]};
        if (!(event.key in moves) || !plainKey(event))
            return;
        event.preventDefault();
        const [dx, dy] = moves[event.key];
        pickGainNoise(1, [gainNoise.gamma[0] + dx, gainNoise.gamma[1] + dy]);
    });
    byId('GainNoiseFields').addEventListener('submit', event => {
        event.preventDefault();
        if (!pickGainNoise(2, null, gainNoiseSource.value))
            gainNoiseSource.select();
    });
    byId('GainNoiseMatching').addEventListener('click', openGainNoiseMatching);
    byId('GainNoiseCopy').addEventListener('click', copyGainNoise);
    byId('GainNoiseClose').addEventListener('click', closeGainNoise);
    gainNoiseBox.addEventListener('cancel', event => {
        event.preventDefault();
        closeGainNoise();
    });
    gainNoiseBox.addEventListener('keydown', event => {
        const keys = {
            KeyS: () => (gainNoiseSource.focus(), gainNoiseSource.select()),
            KeyC: copyGainNoise,
            KeyR: openGainNoiseMatching,
        };
        const action = Object.keys(keys).find(code => altKey(event, code));
        if (action) {
            event.preventDefault();
            keys[action]();
        }
    });

    M.gainNoise = {
        build: '@MOLTRENA_BUILD@',
        setUp: setUpGainNoise,
    };
})();
