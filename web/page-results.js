// The page's four results: selected whole, copied one or all four (as text, and as HTML for a
// spreadsheet), and their context menu, whose entries the boxes add to. Part of the page's scripts
// (page-core.js says how they share Moltrena): this one adds Moltrena.resultMenu.
'use strict';

(() => {
    const M = Moltrena;
    const {byId, results, copyText} = M;

    // --- Results: selected whole, copied one or all four --------------------------------------

    // The four results, tab-separated, as one spreadsheet row; empty when none is shown.
    function resultsLine() {
        const texts = results.map(result => result.value);
        return texts.some(text => text !== '') ? texts.join('\t') : '';
    }

    // The four results as an HTML row whose cells hold their full values (their tooltips).
    function resultsHtml() {
        if (!M.wasm)
            return '';
        const answer = M.askWith([...results.map(r => r.value), ...results.map(r => r.title || '')],
                                 () => M.wasm._moltrena_results_html());
        return answer ? answer.html : '';
    }

    function copyResults() {
        const line = resultsLine();
        copyText(line, line && resultsHtml());
    }

    for (const result of results) {
        let justFocused = false;
        result.addEventListener('focus', () => {
            result.select();
            justFocused = true;
        });
        // The click that gave the focus would otherwise put the caret in place of the selection.
        result.addEventListener('mouseup', event => {
            if (justFocused)
                event.preventDefault();
            justFocused = false;
        });
        result.addEventListener('dblclick', () => result.select());
        result.addEventListener('contextmenu', event => {
            event.preventDefault();
            openResultMenu(result, event);
        });
    }

    const resultMenu = byId('ResultMenu');
    const copyOne = byId('CopyOne');
    const copyAll = byId('CopyAll');
    const matchingOpen = byId('MatchingOpen');
    const menuItems = [copyOne, copyAll, matchingOpen];
    let menuResult = null;

    function openResultMenu(result, event) {
        menuResult = result;
        copyOne.disabled = result.value === '';
        copyAll.disabled = resultsLine() === '';
        const box = result.getBoundingClientRect();
        const fromMouse = event.clientX !== 0 || event.clientY !== 0;
        resultMenu.style.left = `${fromMouse ? event.clientX : box.left}px`;
        resultMenu.style.top = `${fromMouse ? event.clientY : box.bottom}px`;
        resultMenu.hidden = false;
        // Inside the view, as a desktop menu opens: above the point where there is no room below.
        const shown = resultMenu.getBoundingClientRect();
        if (shown.bottom > innerHeight)
            resultMenu.style.top = `${Math.max(0, innerHeight - shown.height)}px`;
        const first = menuItems.find(item => !item.disabled);
        (first || menuItems[0]).focus();
    }

    function closeResultMenu(refocus) {
        if (resultMenu.hidden)
            return;
        resultMenu.hidden = true;
        if (refocus && menuResult)
            menuResult.focus();
        menuResult = null;
    }

    copyOne.addEventListener('click', () => {
        const text = menuResult ? menuResult.value : '';
        closeResultMenu(true);
        copyText(text);
    });
    copyAll.addEventListener('click', () => {
        closeResultMenu(true);
        copyResults();
    });
    matchingOpen.addEventListener('click', () => {
        closeResultMenu(true);
        M.matching.open();
    });
    resultMenu.addEventListener('keydown', event => {
        const enabled = menuItems.filter(item => !item.disabled);
        const at = enabled.indexOf(document.activeElement);
        if (event.key === 'Escape' || event.key === 'Tab') {
            event.preventDefault();
            closeResultMenu(true);
        } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
            event.preventDefault();
            const step = event.key === 'ArrowDown' ? 1 : enabled.length - 1;
            if (enabled.length)
                enabled[(at + step) % enabled.length].focus();
        }
    });
    document.addEventListener('mousedown', event => {
        if (!resultMenu.contains(event.target))
            closeResultMenu(false);
    });

    M.resultMenu = {
        build: '@MOLTRENA_BUILD@',
        copyAll: copyResults,
        hidden: () => resultMenu.hidden,
        close: closeResultMenu,
        // An entry of the menu's, after those there, for its arrow keys.
        addItem: item => menuItems.push(item),
    };
})();
