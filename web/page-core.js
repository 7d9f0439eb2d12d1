// Form1 in the browser. The calculation and the paste rules are the desktop program's own C++,
// in WebAssembly (moltrena-wasm.js): the page's scripts only show what they decide. They give the
// module its view of the window (the "form" object below), run "Calcola" there, and ask it what a
// paste means. Nothing leaves the page and nothing is stored.
//
// The page's scripts are classic scripts (a page opened from file:// loads no modules) that share
// one object, self.Moltrena. This one makes it; each of the others, in the order index.html loads
// them, adds its part, and the last starts the page:
//   page-core.js           Moltrena itself: byId, inputs, results, the module once it is ready
//                          (wasm, or wasmFailed), the message box, the module's calls (ask,
//                          askWith, withPasted) and the helpers the boxes share
//   page-fields.js         Moltrena.fields: the three buttons, the undo, the keys, the paste, the
//                          fields' fill and what they hold (the verified pair, the point)
//   page-results.js        Moltrena.resultMenu: the results, their copies and their context menu
//   chooser-box.js         Moltrena.chooser: the frequency chooser
//   band-box.js            Moltrena.band: "Tutta la banda", its workers and its box
//   matching-box.js        Moltrena.matching: "Rete di adattamento"
//   matching-response.js   Moltrena.matchingResponse: that box's response, second row of
//                          fields and simulator copies
//   stabilise-box.js       Moltrena.stabilise: "Stabilizza"
//   band-stabilise-box.js  Moltrena.bandStabilise: "Stabilizza…" in the chooser and the band's
//                          box, "Stabilizza la banda"
//   gain-noise-box.js      Moltrena.gainNoise: "Guadagno e rumore"
//   page-start.js          the start: the module loaded, the service worker, a new version
// Each part is an object of functions (and a few constants), and says the build it is of as its
// build. A part calls another's functions only from an event or from the start, never while the
// scripts load, so that each may call the parts loaded after it.
'use strict';

(() => {
    const byId = id => document.getElementById(id);
    const inputs = [...document.querySelectorAll('#Form1 input.input')]; // Text1..Text8
    const results = [...document.querySelectorAll('#Form1 input.result')]; // Label13..Label42
    // What a screen reader says of each input beside its name while no origin is told.
    const plainDescriptions = new Map(inputs.map(i => [i, byId(i.id + 'Description').textContent]));

    // The build these scripts are of (web/StampPage.cmake writes it in): the page's files name
    // each other with it, and the band's worker and the module's loader say theirs.
    const build = '@MOLTRENA_BUILD@';

    // --- The message box: modal, one "OK" that takes the focus --------------------------------

    const messageBox = byId('MessageBox');
    let focusAfterMessage = null; // the field the command sends the user back to
    let returnFocus = null;

    function showMessage(text) {
        byId('MessageText').textContent = text;
        returnFocus = document.activeElement;
        focusAfterMessage = null;
        messageBox.showModal();
        byId('MessageOk').focus();
    }

    // OK, Enter or Space on it, or Escape: the box closes and the focus goes back at once, to
    // the field the command named, its text selected to be typed over, or else where it was.
    function closeMessage() {
        messageBox.close();
        const faulty = focusAfterMessage;
        const target = faulty || returnFocus;
        focusAfterMessage = returnFocus = null;
        if (target && target.isConnected) {
            target.focus();
            if (faulty)
                faulty.select();
        }
    }

    byId('MessageOk').addEventListener('click', closeMessage);
    messageBox.addEventListener('cancel', event => {
        event.preventDefault();
        closeMessage();
    });

    // --- What the C++ command and the paste rules see of the page ------------------------------

    let pasted = '';
    let callArguments = []; // the texts a call hands the module: the networks' box's, a copy's
    let answer = null;
    const form = {
        text: field => inputs[field].value,
        setCaption: (field, text) => {
            results[field].value = text;
        },
        setFullValue: (field, text) => setTooltip(results[field], text),
        focusField: field => {
            focusAfterMessage = inputs[field];
        },
        showMessage,
        pasted: () => pasted,
        argument: i => callArguments[i] ?? '', // one not given: the empty text
        answer: json => {
            answer = JSON.parse(json);
        },
        records: () => {}, // only the band's worker takes records from its instance
        // What the fields show, for the networks' gate: the inputs' texts, their tooltips, the
        // results' full values.
        shown: i => i < 8 ? inputs[i].value : i < 16 ? inputs[i - 8].title || '' : results[i - 16].title || '',
    };

    // An input's tooltip, where its value came from, is its description for screen readers too.
    function setTooltip(element, text) {
        if (text)
            element.title = text;
        else
            element.removeAttribute('title');
        if (plainDescriptions.has(element))
            byId(element.id + 'Description').textContent = text || plainDescriptions.get(element);
    }

    // Runs call with text as the module's pasted text; gives what call gives.
    function withPasted(text, call) {
        pasted = text;
        const given = call();
        pasted = '';
        return given;
    }

    // Asks the module, handing it text as the pasted text, and returns its JSON answer.
    function ask(call, text) {
        answer = null;
        withPasted(text, call);
        return answer;
    }

    // Asks the module with args as its argument(0), argument(1), ... and returns its JSON answer.
    function askWith(args, call) {
        callArguments = args;
        const given = ask(call, '');
        callArguments = [];
        return given;
    }

    // --- What the boxes share: keys, labels, charts, copies ------------------------------------

    const plainKey = event => !event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey;
    const altKey = (event, code) =>
        event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey && event.code === code;

    // A button's text with its Alt letter underlined; its name stays the plain text.
    function showLabel(element, text) {
        const at = text.indexOf('&');
        if (at < 0 || at + 1 >= text.length) {
            element.textContent = text.replace('&', '');
            return;
        }
        const letter = document.createElement('u');
        letter.textContent = text[at + 1];
        element.replaceChildren(text.slice(0, at), letter, text.slice(at + 2));
    }

    // A selector's options: one a name, its value its index.
    function fillOptions(select, names) {
        select.replaceChildren(...names.map((name, i) => {
            const option = document.createElement('option');
            option.value = String(i);
            option.textContent = name;
            return option;
        }));
    }

    // SVG text the C++ wrote, parsed and put into container as nodes, named name; false (and
    // container emptied) for a text that is not SVG. No markup of any pasted text is ever read
    // as the page's own.
    function showSvg(container, svgText, name) {
        const parsed = new DOMParser().parseFromString(svgText, 'image/svg+xml');
        const svg = parsed.documentElement;
        if (svg.namespaceURI !== 'http://www.w3.org/2000/svg' ||
            parsed.getElementsByTagName('parsererror').length) {
            container.replaceChildren();
            return false;
        }
        const node = document.importNode(svg, true);
        node.setAttribute('aria-label', name);
        container.replaceChildren(node);
        return true;
    }

    // The page's copy of a text and, where there is one, the same table as HTML beside it (its
    // numbers as numbers for a spreadsheet in any language).
    function copyText(text, html) {
        if (!text)
            return;
        const onCopy = event => {
            event.clipboardData.setData('text/plain', text);
            if (html)
                event.clipboardData.setData('text/html', html);
            event.preventDefault();
        };
        document.addEventListener('copy', onCopy, {once: true});
        if (!document.execCommand('copy')) {
            document.removeEventListener('copy', onCopy);
            writeClipboard(text, html).catch(() => {});
        }
    }

    // The clipboard's own call: the text, with its HTML as a second type where there is one.
    function writeClipboard(text, html) {
        const clipboard = navigator.clipboard;
        if (clipboard && html && clipboard.write && window.ClipboardItem) {
            const blob = type => new Blob([type === 'text/html' ? html : text], {type});
            return clipboard.write([new ClipboardItem({'text/plain': blob('text/plain'),
                                                       'text/html': blob('text/html')})]);
        }
        if (clipboard && clipboard.writeText)
            return clipboard.writeText(text);
        return Promise.reject(new Error('no clipboard'));
    }

    // A box's "Copia": the clipboard's own call, or else the page's copy.
    function copyBoxText(text) {
        if (!navigator.clipboard || !navigator.clipboard.writeText)
            return copyText(text);
        navigator.clipboard.writeText(text).catch(() => copyText(text));
    }

    // The page says that a newer build is ready (page-start.js tells when).
    function newVersionReady() {
        byId('UpdateReady').hidden = false;
    }

    self.Moltrena = {
        build,
        served: /^https?:$/.test(location.protocol),
        byId,
        inputs,
        results,
        wasm: null, // the module, once it is ready (page-start.js)
        wasmFailed: false, // the module could not be loaded: the page says so
        form,
        showMessage,
        // The message box's OK sends the focus to element, its text selected.
        focusAfterMessage: element => {
            focusAfterMessage = element;
        },
        setTooltip,
        withPasted,
        ask,
        askWith,
        plainKey,
        altKey,
        showLabel,
        fillOptions,
        showSvg,
        copyText,
        writeClipboard,
        copyBoxText,
        newVersionReady,
    };
})();
