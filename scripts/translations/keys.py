#!/usr/bin/env python3
"""Lookup keys of the string tables.

  keys.py extract SRC_DIR EN_TS   prints a C++ file of QT_TRANSLATE_NOOP("Inkovara", key)
                                  lines for lupdate: every key the sources look up, plus
                                  every key en.ts already holds (so none is dropped)
  keys.py fill-english EN_TS      gives every unfinished English entry its source text
  keys.py missing SRC_DIR EN_TS   lists the keys the sources look up that en.ts lacks;
                                  exits 1 when there is one
  keys.py report TS...            lists the tables with unfinished or empty entries;
                                  exits 1 when there is one

Sources look texts up through localizedString() or through small helpers named
localized(), text(), resultText() and printLocalized(), or are reasons given to failure()
(the update check's) or own() (the printer's and the job's states); a string literal as their first
argument is a key, unless something is appended to it (a composed line is no key).
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

CONTEXT = "Inkovara"
LITERALS = r'((?:"(?:[^"\\]|\\.)*"\s*)+)'
CALL = re.compile(
    r'\b(?:localizedString|localized|text|resultText|printLocalized|failure|own)\s*\(\s*'
    r'(?:(?:QStringLiteral|QString::fromUtf8|QLatin1String)\(\s*' + LITERALS + r'\)|' + LITERALS + r')\s*[,)]')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')


ESCAPE = re.compile(r'\\(.)')


def unescape(text):
    return ESCAPE.sub(lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def source_keys(src_dir):
    keys = []
    for path in sorted(pathlib.Path(src_dir).rglob("*.cpp")):
        for match in CALL.finditer(path.read_text(encoding="utf-8")):
            key = "".join(unescape(part) for part in LITERAL.findall(match.group(1) or match.group(2)))
            if key and key not in keys:
                keys.append(key)
    return keys


def table_sources(ts_path):
    root = ET.parse(ts_path).getroot()
    return [m.findtext("source") for m in root.iter("message")]


def cpp_literal(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def extract(src_dir, en_ts):
    keys = table_sources(en_ts)
    for key in source_keys(src_dir):
        if key not in keys:
            keys.append(key)
    for key in keys:
        print("QT_TRANSLATE_NOOP(%s, %s);" % (cpp_literal(CONTEXT), cpp_literal(key)))


def fill_english(en_ts):
    tree = ET.parse(en_ts)
    changed = False
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        if translation is not None and (translation.get("type") == "unfinished" or not translation.text):
            translation.text = message.findtext("source")
            translation.attrib.pop("type", None)
            changed = True
    if changed:
        body = ET.tostring(tree.getroot(), encoding="unicode")
        pathlib.Path(en_ts).write_text(
            '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")


def report(paths):
    unfinished_tables = 0
    for path in paths:
        root = ET.parse(path).getroot()
        missing = [m.findtext("source") for m in root.iter("message")
                   if (t := m.find("translation")) is not None
                   and t.get("type") not in ("vanished", "obsolete")
                   and (t.get("type") == "unfinished" or not (t.text or "").strip())]
        if missing:
            unfinished_tables += 1
            shown = ", ".join(repr(k[:40]) for k in missing[:5]) + (" ..." if len(missing) > 5 else "")
            print("%s: %d unfinished: %s" % (pathlib.Path(path).name, len(missing), shown))
    print("%d of %d tables have unfinished entries" % (unfinished_tables, len(paths)))
    return 1 if unfinished_tables else 0


if __name__ == "__main__":
    command, args = sys.argv[1], sys.argv[2:]
    if command == "extract":
        extract(*args)
    elif command == "fill-english":
        fill_english(*args)
    elif command == "missing":
        known = table_sources(args[1])
        missing = [key for key in source_keys(args[0]) if key not in known]
        for key in missing:
            print("not in the string tables: %r (run scripts/update-translations.sh)" % key)
        sys.exit(1 if missing else 0)
    elif command == "report":
        sys.exit(report(args))
    else:
        sys.exit(__doc__)
