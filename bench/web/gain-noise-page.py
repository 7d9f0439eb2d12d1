#!/usr/bin/python3
"""How long the page's box "Guadagno e rumore" holds the page's thread: for a point with noise
data (its noise, gain and stability circles) and for one of an HFSS export, the time of its
opening, of a tap on the chart, of an arrow and of a typed source, each from the event until its
handler returns (the view, its JSON and the chart's SVG put in the page), with the longest of
them and the long tasks (Long Tasks API: every task over 50 ms) seen meanwhile.

Usage: gain-noise-page.py <page folder> [runs, default 20]
"""


import page_bench


NOISY = ("# GHz S RI R 50\n900 0.55 -0.70 2.0 7.5 0.10 0.12 0.40 -0.60\n"
         "1800 -0.20 -0.85 1.0 5.0 0.12 0.10 0.10 -0.80\n900 0.40 0.50 60 0.20\n"
         "1800 0.60 0.45 110 0.30\n")

# Each action timed from its event to its handler's return, over runs; the long tasks meanwhile.
TIMES = """const runs = arguments[0];
    """ + page_bench.TIMED_ACTIONS + """
    const times = {open: [], tap: [], arrow: [], typed: []};
    return (async () => { for (let i = 0; i < runs; ++i) {
        times.open.push(await timed(() => byId('GainNoiseOpen').click()));
        const box = byId('GainNoiseChart').querySelector('svg').getBoundingClientRect();
        times.tap.push(await timed(() => byId('GainNoiseChart').dispatchEvent(new PointerEvent(
            'pointerdown', {button: 0, bubbles: true, clientX: box.left + box.width * 0.6,
                            clientY: box.top + box.height * (0.3 + 0.01 * i)}))));
        times.arrow.push(await timed(() => byId('GainNoiseChart').dispatchEvent(
            new KeyboardEvent('keydown', {key: 'ArrowUp', bubbles: true}))));
        byId('GainNoiseSource').value = '0.3∠' + (10 * i);
        times.typed.push(await timed(() => byId('GainNoiseFields').requestSubmit()));
        await apart();
        byId('GainNoiseClose').click();
    }""" + page_bench.TIMED_ACTIONS_END


def main():
    with page_bench.box_bench() as (driver, runs):
        hfss = page_bench.touchstone_file("hfss_twoport.s2p")
        for name, text in (("noise data, K < 1", NOISY), ("HFSS export", hfss)):
            driver.execute_script("""const dt = new DataTransfer(); dt.setData('text/plain', arguments[0]);
                const field = document.getElementById('Text1'); field.focus();
                field.dispatchEvent(new ClipboardEvent('paste', {clipboardData: dt, bubbles: true,
                                                                 cancelable: true}));
                if (document.getElementById('Chooser').open)
                    document.getElementById('ChooserAccept').click();""", text)
            times, tasks = driver.execute_script(TIMES, runs)
            page_bench.print_times(name, times, tasks)


if __name__ == "__main__":
    main()
