"""What the page's check scripts share about the page itself: its controls' ids, its start texts
and results, the messages the checks expect, Touchstone texts and files, and the native build's
answers to the same cases, from the reference cases program (sys.argv[6] of every check script,
tests/web/ReferenceCases.cpp), with the texts they cross as (hex_text, text_of_hex)."""

import os
import subprocess
import sys

START_TEXTS = ["15", "2", "3", "5", "450", "660", "115", "-80"]
START_RESULTS = ["11.88E+00", "-16.39E+00", "91.07E+00", "-22.10E+01"]
INPUTS = ["Text%d" % i for i in range(1, 9)]
RESULTS = ["Label13", "Label14", "Label39", "Label42"]
BUTTONS = ["Command1", "Command2", "Command3"]
VERDICT = "La verifica ha dato esito positivo, i risultati visualizzati sono affidabili"
TAIL = ("Puoi scrivere soltanto numeri razionali con il punto come separatore decimale, anche in "
        "forma esponenziale. Ad es: 1.23 , 1E-5 , 5E3")

# Touchstone data of two frequencies, for the chooser.
TWO_POINTS = "# MHz S RI R 50\n1000 0 0 0 0 0 0 0 0\n2000 0.5 0 0 0 0 0 0.5 0\n"

# Pozar's FET at 1.9 GHz, which one resistor makes unconditionally stable ("Stabilizza").
POZAR = "# GHz S MA R 50\n1.9 0.894 -60.6 3.122 123.6 0.020 62.4 0.781 -27.6\n"

TOUCHSTONE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "touchstone")
ROW_WORDS = 36  # the words of a row in the reference's "band" answer (tests/web/CaseRunner.h)


def hex_text(text):
    units = text.encode("utf-16-be")
    return "-" if not text else units.hex()


def text_of_hex(words):
    return "" if words == "-" else bytes.fromhex(words).decode("utf-16-be", "surrogatepass")


def native_band(text):
    """The native build's band of text: its rows (cells, tooltip, full values, flag), summary,
    copied table and chart SVG without and with the middle row marked."""
    answer = subprocess.run([sys.argv[6]], input="band %s\n" % hex_text(text), check=True,
                            capture_output=True, text=True).stdout.split("\n")[0]
    parts = answer.split(" | ")
    count = int(parts[0].split()[1])
    rows = []
    for part in parts[1:1 + count]:
        # Nine texts, the verified flag, the fourteen doubles, the matchable flag, the cells,
        # the tooltip, the note's flag and whether "Stabilizza…" is offered.
        words = part.split()[1:]
        rows.append({"full": [text_of_hex(w) for w in words[4:8]], "verified": words[9] == "1",
                     "cells": [text_of_hex(w) for w in words[25:-3]],
                     "tip": text_of_hex(words[-3]), "note": words[-2] == "1",
                     "offered": words[-1] == "1"})
    named = dict(part.split(" ", 1) for part in parts[1 + count:])
    return {"rows": rows, "summary": text_of_hex(named["summary"]),
            "table": text_of_hex(named["table"]),
            "svg": bytes.fromhex(named["svg"]).decode("utf-8"),
            "svgmid": bytes.fromhex(named["svgmid"]).decode("utf-8")}


def slow_band(points):
    """A two-port without a conjugate match at every frequency: each row runs the solver's every
    step, so that the band takes long enough to be stopped."""
    base = [15, 2, 300, 500, 450, 660, 115, -80]
    lines = ["# MHz Z RI R 1"]
    for p in range(points):
        lines.append(" ".join([str(1000 + p)] + [repr(x * (1 + 1e-4 * p)) for x in base]))
    return "\n".join(lines) + "\n"


