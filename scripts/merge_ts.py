#!/usr/bin/env python3
"""Merges two versions of a Qt translation catalogue by context and message.

Used as a git merge driver for i18n/*.ts (see .gitattributes):
    git config merge.tscatalogue.driver "python3 scripts/merge_ts.py %O %A %B"
Every context of either side is kept; a context both sides hold gets the messages of both, ours
first; a message both sides hold keeps our translation. The result is written over OURS, in the
layout lupdate writes.
"""
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape


def contexts(path):
    root = ET.parse(path).getroot()
    out = []
    for ctx in root.findall('context'):
        name = ctx.findtext('name', '')
        out.append((name, ctx.findall('message')))
    return root.attrib, out


def attr(value):
    # lupdate's escaping, so that a merged file and a refreshed one are the same bytes.
    return escape(value, {'"': '&quot;', "'": '&apos;'})


def write_message(lines, message):
    attrs = ''.join(f' {k}="{attr(v)}"' for k, v in message.attrib.items())
    lines.append(f'    <message{attrs}>')
    for child in message:
        cattrs = ''.join(f' {k}="{attr(v)}"' for k, v in child.attrib.items())
        text = attr(child.text or '')
        if text == '' and not len(child):
            lines.append(f'        <{child.tag}{cattrs}></{child.tag}>')
        else:
            lines.append(f'        <{child.tag}{cattrs}>{text}</{child.tag}>')
    lines.append('    </message>')


def merge(ours_path, theirs_path):
    attrs, ours = contexts(ours_path)
    _, theirs = contexts(theirs_path)
    merged = [(name, list(messages)) for name, messages in ours]
    index = {name: i for i, (name, _) in enumerate(merged)}
    for name, messages in theirs:
        if name not in index:
            index[name] = len(merged)
            merged.append((name, list(messages)))
            continue
        held = merged[index[name]][1]
        sources = {m.findtext('source') for m in held}
        held.extend(m for m in messages if m.findtext('source') not in sources)
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>']
    tattrs = ''.join(f' {k}="{attr(v)}"' for k, v in attrs.items())
    lines.append(f'<TS{tattrs}>')
    for name, messages in merged:
        lines.append('<context>')
        lines.append(f'    <name>{attr(name)}</name>')
        for m in messages:
            write_message(lines, m)
        lines.append('</context>')
    lines.append('</TS>')
    return '\n'.join(lines) + '\n'


def main():
    if len(sys.argv) != 4:
        sys.exit('usage: merge_ts.py BASE OURS THEIRS')
    _, ours, theirs = sys.argv[1:]
    try:
        text = merge(ours, theirs)
    except ET.ParseError as error:
        sys.stderr.write(f'merge_ts: {error}\n')
        sys.exit(1)
    with open(ours, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
