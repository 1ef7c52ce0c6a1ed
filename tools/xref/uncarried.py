#!/usr/bin/env python3
"""Lists the game components that a window template can name and that nothing puts on an
object: no shipped template carries them and no code of the client adds them.

The names are the client's own registry of template components (full class names,
"Vek.Module.Guild.GuildMemberItem"), printed by --types-program (or read from --types). A
name is carried when a window template of content/ui/windows has a component of that type.
It is added when the code of the client (src/, app/) adds a component of its class
(AddComponent<GuildMemberItem>, GetOrAddComponent<...>, by the last part of the name) outside
the calls that register template components, or names it as a string anywhere but in those
calls (a class name handed to AddTemplateClass), or a script of content/lua names it.

    uncarried.py [--root DIR] (--types-program PROGRAM | --types FILE) [--allowed FILE] [--list]

Each finding is carried by the templates of the windows that use it, added by the code that
is to add it, or listed once with its reason ("Full.Class.Name  reason") in
tools/xref/uncarried-allowed.txt. The check prints every finding not listed and every listed
name that is no longer a finding (or no longer registered), and exits 1 when there is any;
--list prints every finding.
"""

import argparse
import glob
import json
import os
import re
import subprocess
import sys

CODE_ROOTS = ['src', 'app']
SOURCE = ('.h', '.cpp', '.hpp', '.cc', '.inl')
# The calls that make a name a template component: what they add is what a template names.
REGISTER = re.compile(r'\bRegister\w*TemplateComponent\w*\s*(?:<[^<>;]*>)?\s*\(')
ADDS = re.compile(r'\b(?:Add|GetOrAdd)\w*Component\w*\s*<\s*(?:typename\s+)?([A-Za-z_][\w:]*)\s*>')
TYPE_NAME = re.compile(r'\bTypeName\s*\(\s*\)\s*const\s*(?:override\s*)?\{[^{}]*\}')
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def strip_cpp_comments(text):
    text = re.sub(r'/\*.*?\*/', ' ', text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def closing(text, i, open_char, close_char):
    """The index past the bracket that closes the one opened just before i."""
    depth = 1
    while i < len(text) and depth:
        c = text[i]
        if c == '"':
            i += 1
            while i < len(text) and text[i] != '"':
                i += 2 if text[i] == '\\' else 1
        elif c == open_char:
            depth += 1
        elif c == close_char:
            depth -= 1
        i += 1
    return i


def strip_registrations(text):
    """The text without what registers template components: the registering calls (their
    lambdas and name strings included), the factory functions they take by address, and
    the type names that components give themselves."""
    text = TYPE_NAME.sub('', text)
    out, at, factories = [], 0, set()
    for match in REGISTER.finditer(text):
        if match.start() < at:
            continue
        out.append(text[at:match.start()])
        at = closing(text, match.end(), '(', ')')
        factories.update(re.findall(r'&\s*([A-Za-z_]\w*)', text[match.end():at]))
    out.append(text[at:])
    text = ''.join(out)
    for name in factories:
        definition = re.compile(r'\b%s\s*\([^;{}()]*(?:\([^()]*\)[^;{}()]*)*\)\s*\{' % re.escape(name))
        found = definition.search(text)
        if found:
            text = text[:found.start()] + text[closing(text, found.end(), '{', '}'):]
    return text


def registered(args):
    if args.types:
        with open(args.types) as handle:
            return {line.strip() for line in handle if line.strip()}
    try:
        out = subprocess.run([args.types_program], capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit('uncarried: cannot list the template components: %s' % error)
    return {line.strip() for line in out.splitlines() if line.strip()}


def carried(root):
    """Every component type the shipped window templates carry."""
    types = set()

    def walk(node):
        if isinstance(node, dict):
            for component in node.get('components', []) or []:
                if isinstance(component, dict) and isinstance(component.get('type'), str):
                    types.add(component['type'])
            for child in node.get('children', []) or []:
                walk(child)

    for path in sorted(glob.glob(os.path.join(root, 'content', 'ui', 'windows', '*.json'))):
        with open(path) as handle:
            document = json.load(handle)
        walk(document.get('root', document) if isinstance(document, dict) else None)
    return types


def code_files(root):
    files = subprocess.run(['git', 'ls-files', '--cached', '--others', '--exclude-standard', *CODE_ROOTS],
                           cwd=root, capture_output=True, text=True, check=True).stdout.split()
    return [f for f in files if f.endswith(SOURCE)]


def added(root):
    """The class names the client's code adds, and the strings it names outside registrations."""
    classes, strings = set(), set()
    for path in code_files(root):
        try:
            with open(os.path.join(root, path), errors='replace') as handle:
                text = strip_registrations(strip_cpp_comments(handle.read()))
        except OSError:
            continue
        for name in ADDS.findall(text):
            classes.add(name.split('::')[-1])
        strings.update(STRING.findall(text))
    for path in glob.glob(os.path.join(root, 'content', 'lua', '**', '*.lua'), recursive=True):
        with open(path, errors='replace') as handle:
            strings.update(re.findall(r'["\']([\w.]+)["\']', handle.read()))
    return classes, strings


def read_allowed(path):
    allowed = {}
    if not path or not os.path.exists(path):
        return allowed
    with open(path) as handle:
        for number, raw in enumerate(handle, 1):
            line = raw.strip()
            if not line or line.startswith('#'):
                continue
            name, _, reason = line.partition(' ')
            if not reason.strip():
                sys.exit('uncarried: %s:%d: "%s" gives no reason' % (path, number, name))
            if name in allowed:
                sys.exit('uncarried: %s:%d: "%s" is listed twice' % (path, number, name))
            allowed[name] = reason.strip()
    return allowed


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument('--root', default=os.path.normpath(os.path.join(here, '..', '..')))
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument('--types-program', help='a program that prints the registered names')
    source.add_argument('--types', help='a file of the registered names, one a line')
    parser.add_argument('--allowed', default=os.path.join(here, 'uncarried-allowed.txt'))
    parser.add_argument('--list', action='store_true', help='print every finding, listed or not')
    args = parser.parse_args()

    names = registered(args)
    in_templates = carried(args.root)
    classes, strings = added(args.root)
    findings = sorted(n for n in names
                      if n not in in_templates and n not in strings and n.split('.')[-1] not in classes)
    allowed = read_allowed(args.allowed)

    if args.list:
        for name in findings:
            print(name)
        return 0
    failures = 0
    listed = os.path.relpath(args.allowed, args.root)
    for name in findings:
        if name not in allowed:
            print('%s is carried by no shipped template and added by no code of the client: carry it in the '
                  'templates of the windows that use it, add it where its owner adds it, or list it with its '
                  'reason in %s' % (name, listed))
            failures += 1
    for name in sorted(allowed):
        if name not in names:
            print('%s: %s is listed but no template component of that name is registered: take it off the list' %
                  (listed, name))
            failures += 1
        elif name not in findings:
            print('%s: %s is listed but is carried or added now: take it off the list' % (listed, name))
            failures += 1
    if failures:
        print('uncarried: %d finding(s)' % failures)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
