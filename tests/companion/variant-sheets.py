#!/usr/bin/env python3
"""Task sheets on paper as their readers show them: 40 variants of each size
and kind, one and two to a page, as PDF written by Kelvano_Act.exe and as
ODT and DOCX converted to PDF by LibreOffice. Read with pdftotext -bbox:

- every variant's lines (from «Варіант k» to the next cut line or variant)
  are on one page, and every variant is there once, in order;
- with --per-page N no page holds more than N variants, and between two
  variants on a page there is a cut line;
- the title block and the name line are on every variant.

    variant-sheets.py path/to/Kelvano_Act.exe
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

EXE = sys.argv[1]
COUNT = 40
SIZES = ["2x2", "3x3", "4x4", "5x5", "6x6"]
KINDS = ["unique", "none", "infinite"]
PER_PAGE = [1, 2]
TITLE = ["--subject", "Алгебра", "--topic", "Системи рівнянь", "--date", "18.12.2026"]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def run(arguments, **options):
    result = subprocess.run(arguments, capture_output=True, text=True, env=ENVIRONMENT, **options)
    if result.returncode != 0:
        raise RuntimeError(" ".join(arguments) + ": " + result.stderr)
    return result


def pages_of(pdf):
    """Each page's words in reading order."""
    xhtml = run(["pdftotext", "-bbox", pdf, "-"]).stdout
    root = ET.fromstring(xhtml)
    namespace = "{http://www.w3.org/1999/xhtml}"
    return [[w.text or "" for w in page.iter(f"{namespace}word")] for page in root.iter(f"{namespace}page")]


def check(name, pdf, per_page):
    pages = pages_of(pdf)
    seen = []  # (variant, page)
    current = None  # the variant whose lines are being read, and its page
    for page_number, words in enumerate(pages, 1):
        on_page = 0
        for i, word in enumerate(words):
            if word == "Варіант" and i + 1 < len(words) and words[i + 1].rstrip(":").isdigit():
                current = (int(words[i + 1].rstrip(":")), page_number)
                seen.append(current)
                on_page += 1
                if on_page > 1 and "відрізу" not in words[:i]:
                    fail(f"{name}: no cut line before variant {current[0]} on page {page_number}")
            elif word == "відрізу":
                current = None
            elif current is not None and current[1] != page_number and not word.isdigit():
                fail(f"{name}: variant {current[0]} goes on from page {current[1]} to page {page_number} ({word})")
                current = None
        if on_page > per_page:
            fail(f"{name}: {on_page} variants on page {page_number}")
    if [v for v, _ in seen] != list(range(1, COUNT + 1)):
        fail(f"{name}: variants {[v for v, _ in seen][:10]}…, not 1…{COUNT} once each")
    text = " ".join(" ".join(words) for words in pages)
    for words in ("Прізвище, ім'я, група", "Предмет: Алгебра.", "Дата: 18.12.2026."):
        if text.count(words) != COUNT:
            fail(f"{name}: «{words}» {text.count(words)} times for {COUNT} variants")


folder = tempfile.mkdtemp(prefix="kelvano-sheets-")
ENVIRONMENT = dict(os.environ, LC_ALL="C.UTF-8", HOME=folder)
ENVIRONMENT.pop("DISPLAY", None)
try:
    packages = []
    for size in SIZES:
        for kind in KINDS:
            for per_page in PER_PAGE:
                for form in ("pdf", "odt", "docx"):
                    path = os.path.join(folder, f"{size}-{kind}-{per_page}-{form}.{form}")
                    run([EXE, "--generate", str(COUNT), "--size", size, "--kind", kind, "--seed", "2026",
                         "--per-page", str(per_page), "--format", form, "--output", path] + TITLE)
                    if form != "pdf":
                        packages.append(path)
    # One LibreOffice run converts every package, with a profile of its own.
    converted = os.path.join(folder, "converted")
    run(["soffice", f"-env:UserInstallation=file://{folder}/libreoffice", "--headless", "--norestore",
         "--convert-to", "pdf", "--outdir", converted] + packages, timeout=3000)
    for size in SIZES:
        for kind in KINDS:
            for per_page in PER_PAGE:
                base = f"{size}-{kind}-{per_page}"
                check(f"{base}.pdf", os.path.join(folder, f"{base}-pdf.pdf"), per_page)
                for form in ("odt", "docx"):
                    check(f"{base}.{form}", os.path.join(converted, f"{base}-{form}.pdf"), per_page)
finally:
    shutil.rmtree(folder, ignore_errors=True)

if failures:
    sys.exit(1)
print("every variant on one page, in PDF, ODT and DOCX")
