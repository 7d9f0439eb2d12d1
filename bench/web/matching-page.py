#!/usr/bin/python3
"""How long the page's "Rete di adattamento" box holds the page's thread: on the longest real file's
point (an HFSS export of 101 points) and on typed z-parameters (held across f/2 to 3f/2 in 2001
points, the longest band the box computes), the time of its opening, of a change of each side's
design, of a change of the series, of "Aggiorna" with a Q and of the two copies, each from the
event until its handler returns (the module's view, its JSON, the plot's SVG put in the page),
with the longest of them and the long tasks (Long Tasks API: every task over 50 ms) seen
meanwhile.

Usage: matching-page.py <page folder> [runs, default 20]
"""


import page_bench



# Each action timed from its event to its handler's return, over runs; the long tasks meanwhile.
TIMES = """const [runs, frequency] = [arguments[0], arguments[1]];
    """ + page_bench.TIMED_ACTIONS + """
    const times = {open: [], frequency: [], input: [], output: [], series: [], update: [],
                   copies: []};
    const designs = i => [...byId('MatchingDesigns' + i).children].filter(
        o => o.getAttribute('aria-disabled') !== 'true');
    const key = (code, alt) => new KeyboardEvent('keydown', {code, key: code.slice(-1).toLowerCase(),
        altKey: alt, shiftKey: alt, bubbles: true});
    navigator.clipboard.writeText = () => Promise.resolve();
    return (async () => { for (let i = 0; i < runs; ++i) {
        times.open.push(await timed(() => byId('Text1').dispatchEvent(key('KeyR', true))));
        if (frequency) { // typed z-parameters: the box opens asking for it
            byId('MatchingFrequency').value = frequency;
            times.frequency.push(await timed(() => byId('MatchingFields').requestSubmit()));
        }
        for (const [side, name] of [[0, 'input'], [1, 'output']]) {
            const lines = designs(side);
            times[name].push(await timed(() => lines[(i + 1) % lines.length].click()));
        }
        byId('MatchingSeries').value = String(1 + i % 3);
        times.series.push(await timed(() => byId('MatchingSeries').dispatchEvent(new Event('change'))));
        byId('MatchingInductorQ').value = String(20 + i);
        times.update.push(await timed(() => byId('MatchingFields').requestSubmit()));
        times.copies.push(await timed(() => byId('MatchingCopyTouchstone').click()));
        times.copies.push(await timed(() => byId('MatchingCopyNetlist').click()));
        await apart();
        byId('MatchingClose').click();
    }""" + page_bench.TIMED_ACTIONS_END

FILL = """const dt = new DataTransfer(); dt.setData('text/plain', arguments[0]);
    const field = document.getElementById('Text1'); field.focus();
    field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: dt, bubbles: true,
                                                     cancelable: true}));
    const list = document.getElementById('ChooserList');
    if (document.getElementById('Chooser').open) {
        list.dispatchEvent(new KeyboardEvent('keydown', {key: '9', bubbles: true}));
        document.getElementById('ChooserAccept').click();
    }
    document.getElementById('Command1').click();
    document.getElementById('MessageBox').close();"""


def main():
    with page_bench.box_bench() as (driver, runs):
        hfss = page_bench.touchstone_file("hfss_twoport.s2p")
        typed = "15 2 3 5 450 660 115 -80"
        for name, text, frequency in (("HFSS export, 101 points", hfss, None),
                                      ("typed, held in 2001 points", typed, "2")):
            driver.execute_script(FILL, text)
            times, tasks = driver.execute_script(TIMES, runs, frequency)
            page_bench.print_times(name, times, tasks)


if __name__ == "__main__":
    main()
