#!/usr/bin/env python3
"""Lists the pointer and function members of the Setup, ports, links and services structs of
src/ that are not hooks.

A struct whose name ends in Setup, Ports, Links or Services holds what a feature is given by the
program's wiring. Every pointer member of it (a plain pointer, a shared, weak or unique pointer) and every
function member (a std::function, a function pointer, or an alias of one of these) is a
`Core::Hook`: a hook left unplugged stands in the process-wide list, so the client names it at
the end of a run that played and the road tests fail on it, instead of the feature quietly doing
nothing. A struct declared inside such a struct (`struct ChatServer {...} chatServer;`) counts as
part of it.

    plainmembers.py [--root DIR]

Prints every such member that is a plain pointer or function and exits 1 when there is any.
"""

import argparse
import os
import re
import sys

OWNER = re.compile(r'\bstruct\s+(\w*(?:Setup|Ports|Links|Services))\s*(?:final\s*)?(?::[^{;]*)?\{')
CLASS = re.compile(r'\b(?:struct|class)\s+(\w+)\s*(?:final\s*)?(?::[^{;()]*)?\{')
ALIAS = re.compile(r'\busing\s+(\w+)\s*=\s*([^;]+);|\btypedef\s+([^;]+?)\s+(\w+)\s*;')
SMART = ('std::shared_ptr', 'std::weak_ptr', 'std::unique_ptr')
SKIP = ('using ', 'static ', 'friend ', 'template', 'typedef ', 'enum ', 'static_assert')


def strip_comments(text):
    # Keeps the line count, so that offsets still give line numbers.
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    text = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)
    return re.sub(r'//[^\n]*', '', text)


def without_template_arguments(text):
    """The text with every <...> argument list dropped (a comparison is no list here)."""
    out, depth = [], 0
    for char in text:
        if char == '<':
            depth += 1
        elif char == '>' and depth:
            depth -= 1
        elif not depth:
            out.append(char)
    return ''.join(out)


def closing(text, start):
    """The index of the brace that closes the one at `start`."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == '{':
            depth += 1
        elif text[index] == '}':
            depth -= 1
            if not depth:
                return index
    return len(text)


def declarations(body, offset):
    """The member declarations of a struct body, each with its offset in the file."""
    start, depth, index = 0, 0, 0
    while index < len(body):
        char = body[index]
        if char in '({[':
            if char == '{' and not depth and is_function(body[start:index]):
                end = closing(body, index)
                start = index = end + 1
                continue
            depth += 1
        elif char in ')}]':
            depth -= 1
        elif char == ';' and not depth:
            yield body[start:index], offset + start
            start = index + 1
        index += 1


def is_function(head):
    """True for the head of a member function's definition (what comes before its body)."""
    plain = without_template_arguments(head)
    return '(' in plain and '=' not in plain.split('(')[0]


def kind_of(declaration, aliases):
    """'pointer', 'function' or None for one member declaration (without its initialiser)."""
    text = re.sub(r'\s+', ' ', declaration).strip()
    if re.search(r'\(\s*\*\s*\w+\s*\)\s*\(', text):
        return 'function'
    head = re.split(r'\s*[={]', text, maxsplit=1)[0].strip()
    match = re.match(r'^(?:mutable |const |inline )*(.*?)\s*\b(\w+)\s*(?:\[[^\]]*\])?$', head)
    if not match:
        return None
    return type_kind(match.group(1).strip(), aliases, set())


def type_kind(kind, aliases, seen):
    if re.match(r'^(?:Vek::)?(?:Core::)?Hook\s*<', kind):
        return None
    if '*' in without_template_arguments(kind):
        return 'pointer'
    if kind.startswith('std::function') or kind.startswith('function<'):
        return 'function'
    if any(kind.startswith(smart) for smart in SMART):
        return 'pointer'
    name = kind.split('::')[-1].strip()
    if name in aliases and name not in seen:
        seen.add(name)
        for target in aliases[name]:
            found = type_kind(target, aliases, seen)
            if found:
                return found
    return None


def enclosing(text, offset):
    """The names of the classes and structs around `offset`, outermost first."""
    names = []
    for match in CLASS.finditer(text, 0, offset):
        if closing(text, match.end() - 1) > offset:
            names.append(match.group(1))
    return names


def members(path, text, aliases):
    """(line, struct.member, kind) of every plain pointer or function member in `text`."""
    for match in OWNER.finditer(text):
        owner = '.'.join(enclosing(text, match.start()) + [match.group(1)])
        yield from struct_members(path, text, owner, match.end() - 1, aliases)


def struct_members(path, text, owner, brace, aliases):
    end = closing(text, brace)
    body = text[brace + 1:end]
    for declaration, offset in declarations(body, brace + 1):
        plain = re.sub(r'^\s*(?:public|private|protected)\s*:', '', declaration).strip()
        if not plain or plain.startswith(SKIP):
            continue
        nested = re.match(r'^(?:struct|class|union)\s+(\w*)\s*(?::[^{]*)?\{', plain)
        if nested:
            inner = text.index('{', offset + declaration.index(plain))
            after = text[closing(text, inner) + 1:offset + len(declaration)].strip()
            if after:
                yield from struct_members(path, text, owner + '.' + after, inner, aliases)
            continue
        pointer_to_function = re.search(r'\(\s*\*\s*\w+\s*\)\s*\(', plain)
        if plain.startswith(('struct ', 'class ', 'union ')) or (is_function(plain) and not pointer_to_function):
            continue
        kind = kind_of(plain, aliases)
        if kind:
            if pointer_to_function:
                name = re.search(r'\(\s*\*\s*(\w+)', plain).group(1)
            else:
                name = re.split(r'\s*[={]', re.sub(r'\s+', ' ', plain), maxsplit=1)[0].split()[-1]
            line = text.count('\n', 0, offset + len(declaration) - len(declaration.lstrip())) + 1
            yield line, owner + '.' + name, kind


def sources(root):
    for folder, _, names in os.walk(os.path.join(root, 'src')):
        for name in sorted(names):
            if name.endswith(('.h', '.hpp', '.cpp', '.cc', '.inl')):
                path = os.path.join(folder, name)
                with open(path, errors='replace') as handle:
                    yield os.path.relpath(path, root), strip_comments(handle.read())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument('--root', default=os.path.normpath(os.path.join(here, '..', '..')))
    args = parser.parse_args()

    files = sorted(sources(args.root))
    aliases = {}
    for _, text in files:
        for match in ALIAS.finditer(text):
            name, target = (match.group(1), match.group(2)) if match.group(1) else (match.group(4), match.group(3))
            aliases.setdefault(name, []).append(target.strip())
    findings = 0
    for path, text in files:
        for line, member, kind in members(path, text, aliases):
            print('%s:%d: %s is a plain %s: make it a Core::Hook, so that a run names it when the '
                  'wiring leaves it unset' % (path, line, member, kind))
            findings += 1
    if findings:
        print('plainmembers: %d finding(s)' % findings)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
