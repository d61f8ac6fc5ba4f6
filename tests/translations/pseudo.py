#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zuppix team
# SPDX-License-Identifier: MIT
"""Writes the test-only pseudo-language: every text of a .ts, wrapped in
markers and with accented vowels, so that a window shown in it tells at a
glance (and a test for sure) which of its texts went through translation.

usage: pseudo.py <any zuppix_xx.ts> <out.ts>"""
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE = '\u27e6', '\u27e7'
ACCENTED = str.maketrans('aeiouAEIOUcnyCNY', 'áéíóúÁÉÍÓÚçñýÇÑÝ')


def pseudo(text):
    # Placeholders (%1, %n, %L1) and access keys (&) keep their letters.
    out, i = [], 0
    while i < len(text):
        if text[i] == '%' and i + 1 < len(text):
            j = i + 1
            if text[j] == 'L':
                j += 1
            if j < len(text) and (text[j].isdigit() or text[j] == 'n'):
                j += 1
                while j < len(text) and text[j].isdigit():
                    j += 1
                out.append(text[i:j])
                i = j
                continue
        if text[i] == '&' and i + 1 < len(text):
            out.append(text[i:i + 2])
            i += 2
            continue
        out.append(text[i].translate(ACCENTED))
        i += 1
    return OPEN + ''.join(out) + CLOSE


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set('language', 'en')
    for message in root.iter('message'):
        text = pseudo(message.find('source').text or '')
        translation = message.find('translation')
        translation.clear()
        if message.get('numerus') == 'yes':
            for _ in range(2):
                ET.SubElement(translation, 'numerusform').text = text
        else:
            translation.text = text
    with open(target, 'w', encoding='utf-8') as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(root, encoding='unicode'))
        out.write('\n')


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
