#!/usr/bin/env python3
"""The variants as Moodle questions, checked as Moodle's import reads them:

- Moodle XML: every element and attribute written is one of the question
  import format's (a table below, for the question types used: category,
  cloze, multichoice), with the values it allows; the question text is
  well-formed HTML whose <math> holds one row per equation and one column
  per term, sign, "=" and right-hand side; the Cloze fields are NUMERICAL
  with tolerance 0 (or SHORTANSWER with the fraction where no decimal is
  exact) and their values are the answers the JSON of the same seed gives;
  a multiple choice has one right choice, the variant's kind.
- GIFT: read back by the format's rules (a backslash before ~ = # { } :
  makes it text; an unescaped one is syntax): each question one block with a
  ::name::, a text that unescaped is the same HTML, and one answer set in
  braces with the same values; no special character left unescaped in a text.

    moodle-formats.py path/to/Kelvano_Act.exe
"""
import json
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from fractions import Fraction

EXE = sys.argv[1]
MATHML = "{http://www.w3.org/1998/Math/MathML}"
# (rows, columns, kind, denominator, seed)
SHAPES = [(2, 2, "unique", 1, 1), (3, 3, "unique", 3, 2), (4, 4, "unique", 4, 3), (6, 6, "unique", 1, 4),
          (3, 4, "rank=3", 2, 5), (2, 2, "none", 1, 6), (3, 3, "infinite", 1, 7), (3, 5, "rank=2", 1, 8)]
COUNT = 6

# Moodle XML: the children each element may have, the attributes it may
# carry, and which children a question of each type must have.
CHILDREN = {
    "quiz": {"question"},
    "question/category": {"category"},
    "question/cloze": {"name", "questiontext", "generalfeedback", "defaultgrade", "penalty", "hidden", "idnumber"},
    "question/multichoice": {"name", "questiontext", "generalfeedback", "defaultgrade", "penalty", "hidden", "idnumber",
                             "single", "shuffleanswers", "answernumbering", "answer", "correctfeedback",
                             "partiallycorrectfeedback", "incorrectfeedback"},
    "category": {"text"}, "name": {"text"}, "questiontext": {"text"}, "generalfeedback": {"text"},
    "answer": {"text", "feedback"}, "feedback": {"text"},
}
REQUIRED = {"category": {"category"}, "cloze": {"name", "questiontext"},
            "multichoice": {"name", "questiontext", "single", "answer"}}
ATTRIBUTES = {"question": {"type"}, "questiontext": {"format"}, "generalfeedback": {"format"},
              "answer": {"fraction", "format"}, "feedback": {"format"}}
TEXT_FORMATS = {"html", "moodle_auto_format", "plain_text", "markdown"}
NUMBERING = {"abc", "ABCD", "123", "iii", "IIII", "none"}
KIND_CHOICE = {"none": "Система не має розв'язків", "infinite": "Система має безліч розв'язків"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def generate(shape, form):
    rows, columns, kind, denominator, seed = shape
    result = subprocess.run([EXE, "--generate", str(COUNT), "--size", f"{rows}x{columns}", "--kind", kind,
                             "--denominator", str(denominator), "--seed", str(seed), "--format", form],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{shape} {form}: {result.stderr}")
    return result.stdout


def check_element(element, path):
    tag = element.tag
    key = f"question/{element.get('type')}" if tag == "question" else tag
    allowed = CHILDREN.get(key)
    for name in element.attrib:
        if name not in ATTRIBUTES.get(tag, set()):
            fail(f"{path}: attribute {name} is not Moodle's")
    if "format" in element.attrib and element.get("format") not in TEXT_FORMATS:
        fail(f"{path}: format {element.get('format')}")
    if allowed is None:
        if len(element):
            fail(f"{path}: <{tag}> may hold only text")
        return
    for child in element:
        if child.tag not in allowed:
            fail(f"{path}: <{child.tag}> is not a child of <{key}>")
        check_element(child, f"{path}/{child.tag}")


def check_system_html(html, rows, columns, where):
    """The question text as HTML: well-formed, its <math> a brace and a table
    of one row per equation, each with 2n + 1 cells."""
    try:
        fragment = ET.fromstring("<div>" + html + "</div>")
    except ET.ParseError as error:
        fail(f"{where}: the question text is no well-formed HTML: {error}")
        return
    maths = fragment.findall(f".//{MATHML}math")
    if len(maths) != 1:
        fail(f"{where}: {len(maths)} <math> elements")
        return
    if fragment.find(".//img") is not None:
        fail(f"{where}: an image in the text")
    brace = maths[0].find(f"{MATHML}mrow/{MATHML}mo")
    if brace is None or brace.text != "{":
        fail(f"{where}: no brace before the system")
    table = maths[0].find(f".//{MATHML}mtable")
    lines = table.findall(f"{MATHML}mtr") if table is not None else []
    if len(lines) != rows:
        fail(f"{where}: {len(lines)} rows for {rows} equations")
    for line in lines:
        cells = line.findall(f"{MATHML}mtd")
        if len(cells) != 2 * columns + 1:
            fail(f"{where}: a row of {len(cells)} cells for {columns} unknowns")
        elif "".join(cells[-2].itertext()) != "=":
            fail(f"{where}: the cell before the right-hand side is not '='")
    align = table.get("columnalign", "").split() if table is not None else []
    if len(align) != 2 * columns + 1:
        fail(f"{where}: columnalign {align}")


def value_of(text):
    return Fraction(text.replace("\\/", "/"))


def is_finite_decimal(value):
    d = value.denominator
    for p in (2, 5):
        while d % p == 0:
            d //= p
    return d == 1


def check_field(kind, text, expected, where):
    """A Cloze or GIFT answer for a value: a number with tolerance 0, or the
    fraction where no decimal is exact."""
    if kind == "NUMERICAL":
        match = re.fullmatch(r"=(-?\d+(?:\.\d+)?):0", text)
        if not match or Fraction(match.group(1)) != expected:
            fail(f"{where}: NUMERICAL {text!r} for {expected}")
    elif kind == "SHORTANSWER":
        match = re.fullmatch(r"=(-?\d+\\?/\d+)", text)
        if not match or value_of(match.group(1)) != expected or is_finite_decimal(expected):
            fail(f"{where}: SHORTANSWER {text!r} for {expected}")
    else:
        fail(f"{where}: a field of type {kind}")


def check_xml(shape, variants):
    rows, columns = shape[0], shape[1]
    text = generate(shape, "moodle-xml")
    if not text.startswith('<?xml version="1.0" encoding="UTF-8"?>'):
        fail(f"{shape}: no XML declaration")
    quiz = ET.fromstring(text.encode())
    if quiz.tag != "quiz":
        fail(f"{shape}: the root is <{quiz.tag}>")
    check_element(quiz, "quiz")
    questions = quiz.findall("question")
    if questions[0].get("type") != "category" or not questions[0].findtext("category/text", "").startswith("$course$/"):
        fail(f"{shape}: no category first")
    if len(questions) != len(variants) + 1:
        fail(f"{shape}: {len(questions) - 1} questions for {len(variants)} variants")
    for question, variant in zip(questions[1:], variants):
        where = f"{shape} variant {variant['number']}"
        kind = question.get("type")
        present = {child.tag for child in question}
        if not REQUIRED[kind] <= present:
            fail(f"{where}: {kind} without {REQUIRED[kind] - present}")
        if question.findtext("name/text") != f"Варіант {variant['number']}":
            fail(f"{where}: named {question.findtext('name/text')!r}")
        for number in ("defaultgrade", "penalty"):
            if question.find(number) is not None and not 0 <= float(question.findtext(number)) <= 100:
                fail(f"{where}: {number}")
        if question.findtext("hidden", "0") not in ("0", "1"):
            fail(f"{where}: hidden")
        html = question.findtext("questiontext/text")
        answer = variant["answer"]
        if variant["kind"] == "unique":
            if kind != "cloze":
                fail(f"{where}: one solution asked as {kind}")
            fields = re.findall(r"\{(\d+):([A-Z_]+):([^{}]*)\}", html)
            if len(fields) != columns:
                fail(f"{where}: {len(fields)} fields for {columns} unknowns")
            for (weight, field, content), expected in zip(fields, answer["x"]):
                check_field(field, content, Fraction(expected), where)
            # Nothing else in the text may read as a field.
            stripped = re.sub(r"\{\d+:[A-Z_]+:[^{}]*\}", "", html)
            if re.search(r"\{\d*:", stripped):
                fail(f"{where}: a stray field marker")
            check_system_html(re.sub(r"\{\d+:[A-Z_]+:[^{}]*\}", "", html), rows, columns, where)
        else:
            if kind != "multichoice":
                fail(f"{where}: {variant['kind']} asked as {kind}")
            if question.findtext("single") not in ("true", "false", "1", "0") or \
                    question.findtext("shuffleanswers") not in ("true", "false", "1", "0") or \
                    question.findtext("answernumbering") not in NUMBERING:
                fail(f"{where}: single, shuffleanswers or answernumbering")
            choices = question.findall("answer")
            right = [c.findtext("text") for c in choices if float(c.get("fraction")) == 100]
            if any(float(c.get("fraction")) not in (0, 100) for c in choices) or right != [KIND_CHOICE[variant["kind"]]]:
                fail(f"{where}: right choices {right}")
            check_system_html(html, rows, columns, where)


GIFT_SPECIAL = "~=#{}:"


def gift_split(text):
    """Unescapes GIFT text; returns (plain, positions of unescaped specials)."""
    plain, specials, i = "", [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in GIFT_SPECIAL:
            plain += text[i + 1]
            i += 2
            continue
        if text[i] in GIFT_SPECIAL:
            specials.append((len(plain), text[i]))
        plain += text[i]
        i += 1
    return plain, specials


def check_gift(shape, variants):
    rows, columns = shape[0], shape[1]
    blocks = [b for b in generate(shape, "gift").split("\n\n") if b.strip()]
    if not blocks[0].startswith("$CATEGORY: $course$/"):
        fail(f"{shape}: GIFT without its category")
    expected_names = []
    for variant in variants:
        if variant["kind"] == "unique":
            expected_names += [(variant, j) for j in range(columns)]
        else:
            expected_names.append((variant, None))
    if len(blocks) - 1 != len(expected_names):
        fail(f"{shape}: {len(blocks) - 1} GIFT questions for {len(expected_names)}")
    for block, (variant, unknown) in zip(blocks[1:], expected_names):
        where = f"{shape} GIFT variant {variant['number']} unknown {unknown}"
        match = re.fullmatch(r"::(.*?)::\[html\](.*)", block, re.S)
        if not match:
            fail(f"{where}: no ::name::[html]")
            continue
        name = gift_split(match.group(1))[0]
        # The unknowns named as on the sheet: x, y, z up to three, then x1 … x6.
        unknown_name = "xyz"[unknown] if unknown is not None and columns <= 3 else f"x{(unknown or 0) + 1}"
        wanted = f"Варіант {variant['number']}" + ("" if unknown is None else ", " + unknown_name)
        if name != wanted:
            fail(f"{where}: named {name!r}")
        plain, specials = gift_split(match.group(2))
        opening = [p for p, c in specials if c == "{"]
        closing = [p for p, c in specials if c == "}"]
        if len(opening) != 1 or len(closing) != 1 or closing[0] != len(plain) - 1:
            fail(f"{where}: not one answer set at the end ({specials[:6]})")
            continue
        body, answers = plain[:opening[0]], plain[opening[0] + 1:-1]
        if any(p < opening[0] for p, c in specials):
            fail(f"{where}: an unescaped special character in the text")
        if "\n" in body:
            fail(f"{where}: a line end inside the question text")
        check_system_html(body, rows, columns, where)
        if unknown is not None:
            expected = Fraction(variant["answer"]["x"][unknown])
            if answers.startswith("#"):
                check_field("NUMERICAL", "=" + answers[1:], expected, where)
            else:
                check_field("SHORTANSWER", answers, expected, where)
        else:
            choices = [line.strip() for line in answers.strip().split("\n")]
            right = [c[1:] for c in choices if c.startswith("=")]
            if right != [KIND_CHOICE[variant["kind"]]] or any(c[0] not in "=~" for c in choices):
                fail(f"{where}: choices {choices}")


for shape in SHAPES:
    variants = json.loads(generate(shape, "json"))["variants"]
    check_xml(shape, variants)
    check_gift(shape, variants)

# Answers come inside these formats: a separate key is refused.
refused = subprocess.run([EXE, "--generate", "2", "--size", "2x2", "--kind", "unique", "--format", "gift",
                          "--key", "key.txt"], capture_output=True, text=True)
if refused.returncode != 2:
    fail(f"gift with --key: status {refused.returncode}")

if failures:
    sys.exit(1)
print("Moodle XML and GIFT read as Moodle's import reads them")
