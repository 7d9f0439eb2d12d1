// The frequency chooser: the Touchstone points of a paste as a listbox in a modal box, which holds
// only the options near its view; its pick fills the fields. Its buttons open "Tutta la banda"
// (band-box.js), "Stabilizza…" (band-stabilise-box.js) and "Guadagno e rumore"
// (gain-noise-box.js) for its points. Part of the page's scripts (page-core.js says how they share
// Moltrena): this one adds Moltrena.chooser.
'use strict';

(() => {
    const M = Moltrena;
    const {byId, ask, showLabel, altKey} = M;

    // --- The frequency chooser: a listbox in a modal box ---------------------------------------

    const chooser = byId('Chooser');
    const list = byId('ChooserList');
    let chosen = -1; // the option that Enter or "Inserisci" takes
    let typed = '';
    let typedAt = 0;
    let chooserField = null;
    let frequencies = []; // the options' frequencies as the file writes them, for typing
    let chooserPaste = null; // the paste that opened the chooser, for the band's worker

    // The options in and near the list's view, and the chosen one wherever it is, between empty
    // items as tall as the options they stand for: a chooser of tens of thousands of frequencies
    // opens at once. Each option tells a screen reader its place and their count.
    const optionsAround = 20; // shown beyond the view on either side
    let chooserCount = 0; // the chooser's options
    let chooserRows = []; // the rows asked for so far: [frequency, K, gain, match, whole line, tip,
                          // Fmin, F a MAG]
    // The columns shown, as the rows' places: with noise data Fmin and F a MAG before the match.
    let chooserColumns = [0, 1, 2, 3];
    let optionHeight = 0; // px, measured on the first option shown
    let shownOptions = ''; // the options shown, as a key of their numbers

    // The rows first..last - 1 of the module, those not asked for yet.
    function fetchRows(first, last) {
        while (first < last && chooserRows[first])
            ++first;
        while (last > first && chooserRows[last - 1])
            --last;
        if (first >= last)
            return;
        const answer = ask(() => M.wasm._moltrena_chooser_rows(first, last), '');
        (answer ? answer.rows : []).forEach((row, k) => {
            chooserRows[first + k] = row;
            widenK(row);
        });
        if (answer && answer.pending.length) {
            chooserPending.push(...answer.pending);
            checkChooserRows();
        }
    }

    // An option: the row's columns side by side, named by its whole line.
    function chooserOption(i) {
        fetchRows(i, i + 1);
        const row = chooserRows[i] || ['', '', '', '', ''];
        const option = document.createElement('li');
        option.id = `ChooserOption${i}`;
        option.setAttribute('role', 'option');
        option.setAttribute('aria-setsize', String(chooserCount));
        option.setAttribute('aria-posinset', String(i + 1));
        option.setAttribute('aria-selected', i === chosen ? 'true' : 'false');
        for (let c = 0; c < chooserColumns.length; ++c)
            option.append(document.createElement('span'));
        showChooserRow(option, row);
        return option;
    }

    function showChooserRow(option, row) {
        option.setAttribute('aria-label', row[4]);
        option.title = row[5] || ''; // its full values, which a screen reader gives as its description
        chooserColumns.forEach((k, c) => { option.children[c].textContent = row[k] || ''; });
    }

    // The rows whose figures give a match say whether "Calcola" verifies a pair there once the
    // WebAssembly has run it, in the order they were asked for (those in view first), in slices
    // of at most 40 ms while the chooser is open (a row where the calculation does not converge
    // takes milliseconds).
    let chooserPending = [];
    let chooserChecks = null;
    function checkChooserRows() {
        if (chooserChecks !== null)
            return;
        const slice = () => {
            const end = performance.now() + 40;
            while (chooserPending.length && performance.now() < end) {
                const i = chooserPending.shift();
                const row = ask(() => M.wasm._moltrena_chooser_row(i), '');
                if (!row)
                    continue;
                chooserRows[i] = row;
                widenK(row);
                const option = byId(`ChooserOption${i}`);
                if (option)
                    showChooserRow(option, row);
            }
            chooserChecks = chooserPending.length ? setTimeout(slice, 0) : null;
        };
        chooserChecks = setTimeout(slice, 0);
    }

    // K's column as wide as its longest text so far: near 1 it has more decimals
    // ("K = 1.0000000002").
    let widestK = 0;
    function widenK(row) {
        if (row[1].length > widestK) {
            widestK = row[1].length;
            list.style.setProperty('--chooser-k', `${widestK}ch`);
        }
    }

    function optionSpacer(options) {
        const spacer = document.createElement('li');
        spacer.className = 'spacer';
        spacer.setAttribute('aria-hidden', 'true');
        spacer.style.height = `${options * optionHeight}px`;
        return spacer;
    }

    // The options in and near the view, when they are not those shown already.
    function showOptions() {
        const count = chooserCount;
        if (!count)
            return;
        if (!optionHeight) {
            const first = chooserOption(0);
            list.replaceChildren(first);
            optionHeight = first.getBoundingClientRect().height || 20;
        }
        const from = Math.max(0, Math.floor(list.scrollTop / optionHeight) - optionsAround);
        const to = Math.min(count, Math.ceil((list.scrollTop + list.clientHeight) / optionHeight) +
                                       optionsAround);
        const numbers = [];
        if (chosen >= 0 && chosen < from)
            numbers.push(chosen);
        for (let i = from; i < to; ++i)
            numbers.push(i);
        if (chosen >= to && chosen < count)
            numbers.push(chosen);
        const key = numbers.join(',');
        if (key === shownOptions)
            return;
        shownOptions = key;
        fetchRows(from, to);
        const items = [];
        let next = 0;
        for (const i of numbers) {
            if (i > next)
                items.push(optionSpacer(i - next));
            items.push(chooserOption(i));
            next = i + 1;
        }
        if (count > next)
            items.push(optionSpacer(count - next));
        list.replaceChildren(...items);
    }
    list.addEventListener('scroll', showOptions);

    // The chooser for plan, a paste's plan of kind "choose", of paste ({pasted, focused}: the
    // text and the field it went to, for the band's workers) into input.
    function choose(plan, input, paste) {
        chooserPaste = paste;
        chooserField = input;
        byId('ChooserTitle').textContent = plan.title;
        byId('ChooserPrompt').textContent = plan.prompt;
        byId('ChooserAccept').textContent = plan.accept;
        byId('ChooserCancel').textContent = plan.cancel;
        frequencies = plan.frequencies;
        showLabel(byId('ChooserBand'), M.band.texts().wholeBand);
        M.bandStabilise.setUpTexts();
        chooserCount = plan.frequencies.length;
        chooserRows = [];
        chooserColumns = plan.noise ? [0, 1, 2, 6, 7, 3] : [0, 1, 2, 3];
        list.classList.toggle('noise', Boolean(plan.noise));
        chosen = -1;
        optionHeight = 0;
        shownOptions = '';
        list.replaceChildren();
        M.band.warmWorkers(chooserCount);
        clearTimeout(chooserChecks);
        chooserChecks = null;
        chooserPending = [];
        widestK = 0;
        list.style.removeProperty('--chooser-k');
        chooser.showModal();
        list.scrollTop = 0;
        select(0);
        list.focus();
    }

    // Option i becomes the chosen one, scrolled into view.
    function select(i) {
        const count = chooserCount;
        if (!count)
            return;
        chosen = Math.max(0, Math.min(count - 1, i));
        showOptions();
        const top = chosen * optionHeight;
        if (top < list.scrollTop)
            list.scrollTop = top;
        else if (top + optionHeight > list.scrollTop + list.clientHeight)
            list.scrollTop = top + optionHeight - list.clientHeight;
        showOptions();
        for (const option of list.children) {
            if (option.id)
                option.setAttribute('aria-selected', option.id === `ChooserOption${chosen}` ? 'true' : 'false');
        }
        list.setAttribute('aria-activedescendant', `ChooserOption${chosen}`);
        M.bandStabilise.offerAt(byId('ChooserStabilise'), chosen, 0);
    }

    // The chooser closes and the focus goes back at once to the field the paste went to.
    function closeChooser() {
        clearTimeout(chooserChecks);
        chooserChecks = null;
        M.band.stop();
        M.band.endWarmWorkers();
        chooser.close();
        if (chooserField)
            chooserField.focus();
        chooserField = null;
    }

    function accept() {
        const point = chosen;
        closeChooser();
        const filled = ask(() => M.wasm._moltrena_fill_from_point(point), '');
        if (filled && filled.point) // the networks' box of the point computes over these points
            filled.point.band = M.matchingResponse.keepBand();
        if (filled)
            M.fields.fill(filled);
    }

    // Typing the start of a frequency goes to the first option, from the top and the current one
    // included, whose frequency begins with what was typed: "2" with "2 GHz" current stays there.
    function typeAhead(key) {
        const now = performance.now();
        typed = now - typedAt < 800 ? typed + key : key;
        typedAt = now;
        const wanted = typed.toLowerCase();
        const found = frequencies.findIndex(f => f.toLowerCase().startsWith(wanted));
        if (found >= 0)
            select(found);
    }

    list.addEventListener('keydown', event => {
        const page = Math.max(1, Math.floor(list.clientHeight / (optionHeight || 20)) - 1);
        const moves = {
            ArrowDown: chosen + 1,
            ArrowUp: chosen - 1,
            Home: 0,
            End: chooserCount - 1,
            PageDown: chosen + page,
            PageUp: chosen - page,
        };
        if (event.key in moves) {
            event.preventDefault();
            select(moves[event.key]);
        } else if (event.key === 'Enter') {
            event.preventDefault();
            accept();
        } else if (event.key.length === 1 && !event.ctrlKey && !event.altKey && !event.metaKey) {
            event.preventDefault();
            typeAhead(event.key);
        }
    });
    list.addEventListener('click', event => {
        const option = event.target.closest('[role="option"]');
        if (option)
            select(Number(option.id.slice('ChooserOption'.length)));
    });
    list.addEventListener('dblclick', event => {
        if (event.target.closest('[role="option"]'))
            accept();
    });
    byId('ChooserAccept').addEventListener('click', accept);
    byId('ChooserCancel').addEventListener('click', closeChooser);
    chooser.addEventListener('cancel', event => {
        event.preventDefault();
        closeChooser();
    });
    byId('ChooserBand').addEventListener('click', () => M.band.wholeBand());
    chooser.addEventListener('keydown', event => {
        if (altKey(event, 'KeyT')) {
            event.preventDefault();
            M.band.wholeBand();
        }
    });

    M.chooser = {
        build: '@MOLTRENA_BUILD@',
        choose,
        close: closeChooser,
        // Option row taken as the pick, as Enter takes the chosen one.
        acceptRow: row => {
            chosen = row;
            accept();
        },
        chosen: () => chosen,
        pointCount: () => frequencies.length,
        paste: () => chooserPaste,
    };
})();
