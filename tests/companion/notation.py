#!/usr/bin/env python3
"""The report's notation as the formats' readers build it, over a table of
formulas (notation_files writes them, with their intended structure):

- ODT, DOCX and the clipboard's RTF opened by LibreOffice and written again
  as DOCX: the structure of LibreOffice's Office Math for each report (what
  is numerator, denominator, script, group, matrix cell, framed entry) is
  the intended one; a heading's Latin word with a hyphen stays text;
- HTML printed by Chromium and LaTeX compiled by pdflatex: the digits and
  operators of each formula are on the page in order (pdftotext);
- the plain text has no "^" or "_" left of the notation.

    notation.py path/to/notation_files
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import zipfile
from xml.etree import ElementTree

TOOL = sys.argv[1]
M = "{http://schemas.openxmlformats.org/officeDocument/2006/math}"
W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
# Spacing that carries no notation.
INVISIBLE = re.compile("[\\s\u200b\u2009\u2060\u2061]+")
# One operator, as either side spells it: the dot operator, the divides bar.
SAME = str.maketrans({"⋅": "·", "∣": "|"})

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def run(arguments, **options):
    return subprocess.run(arguments, capture_output=True, text=True, env=ENVIRONMENT, **options)


def children(element, name):
    return [child for child in element if child.tag == M + name]


def spelled(element):
    """Office Math spelled as the cases spell it: frac(n,d), X_(s), X^(s),
    {(…)} for a delimiter, matrix[a,b;c,d], box(…); text as it stands."""
    tag = element.tag[len(M):] if element.tag.startswith(M) else None
    inner = lambda name: "".join(spelled(child) for part in children(element, name) for child in part)
    if tag == "r":
        return "".join(t.text or "" for t in element.iter(M + "t"))
    if tag == "f":
        linear = any(child.get(M + "val") == "lin" for part in children(element, "fPr") for child in part)
        return f"{inner('num')}/{inner('den')}" if linear else f"frac({inner('num')},{inner('den')})"
    if tag == "sSub":
        return f"{inner('e')}_({inner('sub')})"
    if tag == "sSup":
        return f"{inner('e')}^({inner('sup')})"
    if tag == "sSubSup":
        return f"{inner('e')}_({inner('sub')})^({inner('sup')})"
    if tag == "d":
        properties = {child.tag[len(M):]: child.get(M + "val") for part in children(element, "dPr") for child in part}
        parts = ["".join(spelled(child) for child in part) for part in children(element, "e")]
        return ("{" + properties.get("begChr", "(") + properties.get("sepChr", "|").join(parts) +
                properties.get("endChr", ")") + "}")
    if tag == "m":
        return "matrix[" + ";".join(",".join("".join(spelled(child) for child in cell) for cell in children(row, "e"))
                                    for row in children(element, "mr")) + "]"
    if tag == "borderBox":
        return f"box({inner('e')})"
    if tag == "bar":
        return f"bar({inner('e')})"
    if tag in ("rPr", "ctrlPr", "fPr", "dPr", "sSubPr", "sSupPr", "mPr", "barPr", "borderBoxPr", "eqArrPr"):
        return ""
    return "".join(spelled(child) for child in element)


def framed(text):
    """The formula editor has no frame: it draws a pivot between bars, a rule
    over and a rule under, which is a frame on the page."""
    previous = None
    while previous != text:
        previous = text
        text = re.sub(r"\{\|bar\(bar\(([^()]*(?:\([^()]*\))*[^()]*)\)\)\|\}", r"box(\1)", text)
    return text


def read_docx(path):
    """The formulas of a DOCX, each spelled, and the text of its paragraphs
    outside them."""
    with zipfile.ZipFile(path) as package:
        document = ElementTree.fromstring(package.read("word/document.xml"))
    formulas = [framed(INVISIBLE.sub("", spelled(math)).translate(SAME)) for math in document.iter(M + "oMath")]
    prose = "".join(t.text or "" for t in document.iter(W + "t"))
    return "".join(formulas), INVISIBLE.sub("", prose)


def printed_in_order(tokens, text):
    """The tokens appear in the text in this order (other text may lie between)."""
    at = 0
    for token in tokens:
        found = text.find(token, at)
        if found < 0:
            return token
        at = found + len(token)
    return None


def page_text(pdf):
    """The page's text, spaces dropped, mathematical italic letters as letters."""
    text = run(["pdftotext", "-raw", "-enc", "UTF-8", pdf, "-"]).stdout
    return INVISIBLE.sub("", unicodedata.normalize("NFKC", text))


def as_formula(text):
    """The printed minus and tilde as either face sets them."""
    return text.replace("-", "−").replace("~", "∼").replace("∆", "Δ")


folder = tempfile.mkdtemp(prefix="kelvano-notation-")
ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8", HOME=folder)
ENVIRONMENT.pop("DISPLAY", None)
try:
    if subprocess.run([TOOL, folder]).returncode != 0:
        raise RuntimeError("notation_files failed")
    cases = [line.rstrip("\n").split("\t") for line in open(os.path.join(folder, "cases.tsv"), encoding="utf-8")]

    # LibreOffice opens each package and writes it again as DOCX, one run per
    # source format (the results share their names).
    for ending in ("odt", "docx", "rtf"):
        out = os.path.join(folder, "from-" + ending)
        os.mkdir(out)
        run(["soffice", f"-env:UserInstallation=file://{folder}/libreoffice", "--headless", "--norestore",
             "--convert-to", "docx:MS Word 2007 XML", "--outdir", out] +
            [os.path.join(folder, f"{name}.{ending}") for name, *_ in cases], timeout=600)
        for name, structure, _, prose in cases:
            converted = os.path.join(out, name + ".docx")
            if not os.path.exists(converted):
                fail(f"{name}.{ending}: LibreOffice wrote no DOCX")
                continue
            formulas, text = read_docx(converted)
            if formulas != structure:
                fail(f"{name}.{ending}: LibreOffice builds\n    {formulas}\n  meant\n    {structure}")
            if prose and prose not in text:
                fail(f"{name}.{ending}: the text {prose!r} is not in {text!r}")

    for name, _, printed, prose in cases:
        html = os.path.join(folder, name + ".html")
        pdf = os.path.join(folder, name + "-html.pdf")
        run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--no-first-run", "--no-default-browser-check",
             f"--user-data-dir={folder}/chromium", "--no-pdf-header-footer", f"--print-to-pdf={pdf}",
             "file://" + html], timeout=300)
        compiled = run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", name + ".tex"], cwd=folder,
                       timeout=300)
        if compiled.returncode != 0:
            fail(f"{name}.tex: pdflatex failed")
        for reader, document in (("html", pdf), ("tex", os.path.join(folder, name + ".pdf"))):
            if not os.path.exists(document):
                fail(f"{name}.{reader}: no PDF")
                continue
            text = page_text(document)
            missing = printed_in_order(printed.split(), as_formula(text))
            if missing:
                fail(f"{name}.{reader}: {missing!r} of {printed!r} not in order in {text[:200]!r}")
            if prose and prose not in text:
                fail(f"{name}.{reader}: the text {prose!r} is not in {text[:200]!r}")
            if "^" in text or "_" in text:
                fail(f"{name}.{reader}: a literal script mark in {text[:200]!r}")
        plain = open(os.path.join(folder, name + ".txt"), encoding="utf-8").read()
        if "^" in plain or "_" in plain:
            fail(f"{name}.txt: a literal script mark in {plain!r}")
finally:
    if os.environ.get("KELVANO_KEEP_NOTATION"):
        print("kept in " + folder)
    else:
        shutil.rmtree(folder, ignore_errors=True)

print(f"{len(cases)} formulas: {len(failures)} failures")
sys.exit(1 if failures else 0)
