#!/usr/bin/env python3
"""Every report format as a reader sees it, over a table of reports (every
method, shapes up to 6 × 6, fractions, 30-digit entries, a wide Sarrus line):

- ODT and DOCX converted to PDF by LibreOffice, HTML printed to PDF by
  Chromium, LaTeX compiled by pdflatex;
- every number of the plain-text report is in the PDF's text (pdftotext),
  and every word's box lies inside its page (pdftotext -bbox);
- LaTeX: no error and no overfull box; no PDF uses a Type 3 (bitmap) font.

    report-formats.py path/to/Kelvano_Act.exe
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

EXE = sys.argv[1]
THIRTY_DIGITS_3 = ("-497849780855094934596858081111 428456344560107412810542880896 413860622125641991087534892893; "
                   "236185151139320295595171250587 -198803975808492244792970551907 907074077572360254738398144778; "
                   "811319323672919838275113818261 664271297878197 -1/300000000000000000000000000007")
THIRTY_DIGITS_6 = "; ".join(" ".join(str((-1) ** (i + j) * (10 ** 29 + 7919 * (6 * i + j) ** 7)) for j in range(6))
                            for i in range(6))
FRACTIONS_6 = "1 2 0 -1 1/2 3; 2 -1 1 0 1 1; 0 1/3 2 1 -1 0; 1 0 -1 2 0 1; 3 1 0 -2 1 1/4; 0 2 1 1 1 -1"

# name, method, matrix, right-hand side ("" for none)
CASES = [
    ("det-sarrus-30-digits", "det", THIRTY_DIGITS_3, ""),
    ("det-4x4", "det", "1 0 2 -1; 3 0 0 5; 2 1 4 -3; 1 0 5 0", ""),
    ("cramer-3x3", "cramer", "2 -1/2 1; 1 3 -2; 4 1 5", "1; 2; 3"),
    ("gauss-6x6-fractions", "gauss", FRACTIONS_6, "1; 0; 2; -1; 1/2; 3"),
    ("gauss-jordan-3x4", "gauss-jordan", "1 2 -1 3; 2 4 1 0; -1 1/2 2 1", "1; 2; 3"),
    ("inverse-3x3", "inverse", "2 -1/2 1; 1 3 -2; 4 1 5", ""),
    ("matrix-2x2", "matrix", "3 -1; 1/2 4", "5; -7/3"),
    ("rank-4x6", "rank", "1 2 3 4 5 6; 2 4 6 8 10 12; 1 0 1 0 1 0; 0 1/2 0 1/3 0 1/4", "1; 2; 3; 4"),
    ("transpose-6x6-30-digits", "transpose", THIRTY_DIGITS_6, ""),
]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def run(arguments, **options):
    return subprocess.run(arguments, capture_output=True, text=True, env=ENVIRONMENT, **options)


def report(method, matrix, rhs, *more):
    arguments = [EXE, "--method", method, "--matrix", matrix] + (["--rhs", rhs] if rhs else []) + list(more)
    result = run(arguments)
    if result.returncode != 0:
        raise RuntimeError(" ".join(arguments) + ": " + result.stderr)
    return result.stdout


def shown(number, extracted, pieces):
    """The number is in the text whole, or as a run of the text's own digit
    groups (a Word equation sets a number too long for the line in rows)."""
    if number in extracted:
        return True
    longest = max(map(len, pieces), default=0)
    reached = {0}
    for start in range(len(number)):
        if start in reached:
            reached.update(end for end in range(start + 1, min(len(number), start + longest) + 1)
                           if number[start:end] in pieces)
    return len(number) in reached


def check_pdf(name, pdf, text):
    if not os.path.exists(pdf):
        fail(f"{name}: no PDF")
        return
    words = run(["pdftotext", "-enc", "UTF-8", pdf, "-"]).stdout
    extracted = re.sub(r"\s+", "", words)
    pieces = set(re.findall(r"[0-9]+", words))
    missing = sorted({number for number in re.findall(r"[0-9]+", text) if not shown(number, extracted, pieces)},
                     key=len)
    if missing:
        fail(f"{name}: numbers not in the text: {' '.join(missing[-5:])}")
    # Read with patterns: pdftotext leaves "<" and "&" of the words unescaped.
    outside = []
    for page in re.findall(r'<page width="([0-9.]+)" height="([0-9.]+)">(.*?)</page>',
                           run(["pdftotext", "-bbox", pdf, "-"]).stdout, re.S):
        width, height = float(page[0]), float(page[1])
        for box in re.findall(r'<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">(.*?)</word>',
                              page[2]):
            x0, y0, x1, y1 = (float(value) for value in box[:4])
            if x0 < -0.5 or y0 < -0.5 or x1 > width + 0.5 or y1 > height + 0.5:
                outside.append(box[4][:40])
    if outside:
        fail(f"{name}: {len(outside)} words outside the page: {' '.join(outside[:3])}")
    fonts = run(["pdffonts", pdf]).stdout
    if "Type 3" in fonts:
        fail(f"{name}: a Type 3 font\n{fonts}")


folder = tempfile.mkdtemp(prefix="kelvano-formats-")
ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8", HOME=folder)
ENVIRONMENT.pop("DISPLAY", None)
try:
    texts = {}
    for name, method, matrix, rhs in CASES:
        texts[name] = report(method, matrix, rhs)
        for format, ending in (("odt", "odt"), ("docx", "docx"), ("html", "html"), ("latex", "tex")):
            report(method, matrix, rhs, "--format", format, "--output", os.path.join(folder, f"{name}-{ending}.{ending}"))

    # One LibreOffice run converts every package, with a profile of its own.
    packages = [os.path.join(folder, f"{name}-{ending}.{ending}") for name, *_ in CASES for ending in ("odt", "docx")]
    run(["soffice", f"-env:UserInstallation=file://{folder}/libreoffice", "--headless", "--norestore",
         "--convert-to", "pdf", "--outdir", folder] + packages, timeout=1800)
    for name, *_ in CASES:
        for ending in ("odt", "docx"):
            check_pdf(f"{name}.{ending}", os.path.join(folder, f"{name}-{ending}.pdf"), texts[name])

    for name, *_ in CASES:
        pdf = os.path.join(folder, f"{name}-html.pdf")
        run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--no-first-run", "--no-default-browser-check",
             f"--user-data-dir={folder}/chromium", "--no-pdf-header-footer", f"--print-to-pdf={pdf}",
             "file://" + os.path.join(folder, f"{name}-html.html")], timeout=300)
        check_pdf(f"{name}.html", pdf, texts[name])

    for name, *_ in CASES:
        compiled = run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", f"{name}-tex.tex"], cwd=folder,
                       timeout=300)
        log = open(os.path.join(folder, f"{name}-tex.log"), encoding="latin-1").read()
        if compiled.returncode != 0:
            fail(f"{name}.tex: pdflatex failed\n" + "\n".join(line for line in log.splitlines() if line.startswith("!")))
            continue
        overfull = [line for line in log.splitlines() if line.startswith("Overfull")]
        if overfull:
            fail(f"{name}.tex: {len(overfull)} overfull boxes: {overfull[0]}")
        check_pdf(f"{name}.tex", os.path.join(folder, f"{name}-tex.pdf"), texts[name])
finally:
    if os.environ.get("KELVANO_KEEP_FORMATS"):
        print("kept in " + folder)
    else:
        shutil.rmtree(folder, ignore_errors=True)

print(f"{len(CASES)} reports in 4 formats: {len(failures)} failures")
sys.exit(1 if failures else 0)
