#!/usr/bin/env python3
"""Lists the public methods of src/ (handlers and listeners among them) that nothing outside
tests/ calls, subscribes or binds, or that only unreached code and the tests' fixtures call.

The definitions come from universal-ctags over src/: every public member function declared or
defined in a class or struct of a header there, but constructors, destructors, operators and
const members (what a test reads back is not a behaviour left unwired). The uses are the
identifiers of everything the client is made of and reads: src/, app/, engine/, tools/ and
content/ (scripts, binding descriptions, window templates, tables), comments left out, and the
text of the generators of tools/protogen, whose emitted code is part of the client; the local
peers of tools/devserver are the tests' fixture and reach nothing. A method counts as reached
when its name appears there anywhere but where a member of that name is declared or defined and,
when that use sits in the body of a function of src/ that bears the name of a listed method,
that name is reached in turn; by name, since scripts, templates and bindings reach methods only
by name.

    unreached.py [--root DIR] [--allowed FILE] [--list]

Each finding is wired, deleted when it is dead, or listed once with its reason
("Class::Method  reason") in tools/xref/unreached-allowed/, one file per folder of src/. The
check prints every finding not listed and every listed entry that is no longer a finding, and
exits 1 when there is any; --list prints every finding.
"""

import argparse
import collections
import io
import os
import re
import subprocess
import sys
import tokenize

USE_ROOTS = ['src', 'app', 'engine', 'tools', 'content']
# The stand-ins for the outside peers: what only they call is reached by the tests alone.
FIXTURES = ('tools/devserver/',)
# The generators of the client's own sources (the message classes, their catalogue and tables):
# what the code they emit calls is named in their text.
GENERATORS = ('tools/protogen/',)
SOURCE = ('.h', '.cpp', '.hpp', '.cc', '.inl')
TEXT = ('.lua', '.json', '.txt', '.csv', '.proto')
IDENT = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')


def strip_cpp_comments(text):
    # Keeps the line count, so that line numbers still match the tags.
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


def emitted_code(text):
    """The string literals of a generator's Python source: the code it writes, with its comments
    and docstrings left out."""
    strings = []
    try:
        for token in tokenize.generate_tokens(io.StringIO(text).readline):
            if token.type == tokenize.STRING and not token.string.lstrip('rbfuRBFU').startswith(('"' * 3, "'" * 3)):
                strings.append(token.string)
    except (tokenize.TokenError, SyntaxError):
        pass
    return '\n'.join(strings)


def strip_lua_comments(text):
    text = re.sub(r'--\[\[.*?\]\]', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'--[^\n]*', '', text)


def run_ctags(root):
    command = ['ctags', '-R', '--languages=C++', '--langmap=C++:+.h', '--kinds-C++=+p',
               '--fields=+aiKnsSe', '--extras=-F', '-f', '-', 'src']
    try:
        out = subprocess.run(command, cwd=root, capture_output=True, text=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit('unreached: universal-ctags is needed (scripts/install-deps.sh installs it): %s' % error)
    for line in out.splitlines():
        if line.startswith('!'):
            continue
        parts = line.split('\t')
        fields = dict(p.split(':', 1) for p in parts[4:] if ':' in p)
        fields['kind'] = parts[3]
        yield parts[0], parts[1], parts[2], fields


class Method:
    def __init__(self, scope, name, path, line):
        self.scope, self.name, self.path, self.line = scope, name, path, line

    @property
    def key(self):
        return '%s::%s' % (self.scope.split('::')[-1], self.name)


def definitions(root):
    """The candidate methods, every place a member function of a name is declared or defined,
    and the bodies of the functions of src/ (path to (first line, last line, name))."""
    methods = {}
    sites = collections.defaultdict(set)
    bodies = collections.defaultdict(list)
    for name, path, pattern, fields in run_ctags(root):
        kind = fields.get('kind')
        if kind not in ('function', 'prototype'):
            continue
        line = int(fields.get('line', 0))
        sites[name].add((path, line))
        if kind == 'function' and 'end' in fields:
            bodies[path].append((line, int(fields['end']), name))
        scope = fields.get('class') or fields.get('struct')
        if not scope or not path.endswith('.h') or fields.get('access') != 'public':
            continue
        if name.startswith('operator') or name.startswith('~') or name == scope.split('::')[-1]:
            continue
        signature = fields.get('signature', '')
        if re.search(r'\)\s*const\b', signature) or re.search(r'\)\s*const\b', pattern):
            continue
        if re.search(r'=\s*delete\b', pattern):
            continue
        method = Method(scope, name, path, line)
        methods.setdefault(method.key, method)
    return methods, sites, bodies


def enclosing(bodies, path, line):
    """The name of the innermost function of `path` whose body holds `line`, or None."""
    best = None
    for first, last, name in bodies.get(path, ()):
        if first <= line <= last and (best is None or last - first < best[1] - best[0]):
            best = (first, last, name)
    return best[2] if best else None


def uses(root, names, sites, bodies, allowed):
    """The names of `names` that some non-test file uses outside their own declarations, from
    code that is itself reached; the lists of findings (`allowed`, a file or a folder) and the
    tests' fixtures are no use."""
    listed = os.path.relpath(allowed, root)
    files = subprocess.run(['git', 'ls-files', '--cached', '--others', '--exclude-standard', *USE_ROOTS], cwd=root, capture_output=True, text=True,
                           check=True).stdout.split()
    used = set()
    # A use inside the body of a function named like a listed method counts once that name is.
    callers = collections.defaultdict(set)
    for path in files:
        generator = path.startswith(GENERATORS) and path.endswith('.py')
        if not (generator or path.endswith(SOURCE + TEXT)) or path == listed or path.startswith(listed + os.sep):
            continue
        if path.startswith(FIXTURES):
            continue
        try:
            with open(os.path.join(root, path), errors='replace') as handle:
                text = handle.read()
        except OSError:
            continue
        if generator:
            text = emitted_code(text)
        elif path.endswith(SOURCE):
            text = strip_cpp_comments(text)
        elif path.endswith('.lua'):
            text = strip_lua_comments(text)
        for number, line in enumerate(text.split('\n'), 1):
            for word in set(IDENT.findall(line)):
                if word not in names or word in used or (path, number) in sites[word]:
                    continue
                caller = enclosing(bodies, path, number)
                if caller == word:
                    continue
                if caller in names:
                    callers[caller].add(word)
                else:
                    used.add(word)
    reached = list(used)
    while reached:
        for word in callers.pop(reached.pop(), ()):
            if word not in used:
                used.add(word)
                reached.append(word)
    return used


def read_allowed(path):
    """The listed findings of a file, or of every .txt file of a directory (one per subsystem)."""
    allowed = {}
    if not path or not os.path.exists(path):
        return allowed
    files = [path]
    if os.path.isdir(path):
        files = sorted(os.path.join(path, name) for name in os.listdir(path) if name.endswith('.txt'))
    for name in files:
        with open(name) as handle:
            for number, raw in enumerate(handle, 1):
                line = raw.strip()
                if not line or line.startswith('#'):
                    continue
                key, _, reason = line.partition(' ')
                if not reason.strip():
                    sys.exit('unreached: %s:%d: "%s" gives no reason' % (name, number, key))
                if key in allowed:
                    sys.exit('unreached: %s:%d: "%s" is listed twice' % (name, number, key))
                allowed[key] = reason.strip()
    return allowed


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument('--root', default=os.path.normpath(os.path.join(here, '..', '..')))
    parser.add_argument('--allowed', default=os.path.join(here, 'unreached-allowed'))
    parser.add_argument('--list', action='store_true', help='print every finding, listed or not')
    args = parser.parse_args()

    methods, sites, bodies = definitions(args.root)
    by_name = collections.defaultdict(list)
    for method in methods.values():
        by_name[method.name].append(method)
    used = uses(args.root, set(by_name), sites, bodies, args.allowed)
    findings = sorted((m for m in methods.values() if m.name not in used), key=lambda m: (m.path, m.line))
    allowed = read_allowed(args.allowed)

    if args.list:
        for method in findings:
            print('%s:%d: %s' % (method.path, method.line, method.key))
        return 0
    failures = 0
    for method in findings:
        if method.key not in allowed:
            print('%s:%d: %s is called, subscribed or bound by nothing outside tests/ but unreached code '
                  'and the tests\' fixtures: wire it, delete it, '
                  'or list it with its reason in %s' % (method.path, method.line, method.key,
                                                         os.path.relpath(args.allowed, args.root)))
            failures += 1
    found = {m.key for m in findings}
    for key in sorted(allowed):
        if key not in found:
            print('%s: %s is listed but no longer unreached: take it off the list' %
                  (os.path.relpath(args.allowed, args.root), key))
            failures += 1
    if failures:
        print('unreached: %d finding(s)' % failures)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
