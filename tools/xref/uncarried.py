#!/usr/bin/env python3
"""Lists the game components that nothing puts on an object: every component class of src/
and every component a window template can name, that no shipped template carries and no
code of the client adds.

The template components are the client's own registry (full class names,
"Vek.Module.Guild.GuildMemberItem"), printed by --types-program (or read from --types). The
component classes are every class or struct of src/ that derives, directly or through other
classes, from the engine's Component (universal-ctags reads them); a class whose name is the
last part of a registered name is that template component.

A registered name is carried when a window template of content/ui/windows has a component
of that type. A class (registered or not) is added when the code of the client (src/, app/)
adds a component of it (AddComponent<GuildMemberItem>, GetOrAddComponent<...>, or a function
template that adds its type argument, such as ChangeBehavior<Stun>, by the last part of the
name; an alias made with `using` adds what it names) outside the calls that register template
components; or when its full name is a string anywhere but in those calls (a class name
handed to AddTemplateClass), or a script of content/lua names it. A base class counts as put
on an object when a class derived from it is.

    uncarried.py [--root DIR] (--types-program PROGRAM | --types FILE) [--allowed FILE] [--list]

Each finding is carried by the templates of the windows that use it, added by the code that
is to add it, or listed once with its reason ("Full.Class.Name  reason") in
tools/xref/uncarried-allowed.txt; a class that is no template component is listed by its
C++ name with dots ("Vek.Module.Effects.ScalableParticle"). The check prints every finding not
listed and every listed name that is no longer a finding (or names nothing), and exits 1 when
there is any; --list prints every finding.
"""

import argparse
import glob
import json
import os
import re
import subprocess
import sys

CODE_ROOTS = ['src', 'app']
# Where the component classes are read: the engine holds the base, src/ the client's classes.
CLASS_ROOTS = ['engine', 'src']
BASE_COMPONENT = 'Vek.Engine.Component'
SOURCE = ('.h', '.cpp', '.hpp', '.cc', '.inl')
# The calls that make a name a template component: what they add is what a template names.
REGISTER = re.compile(r'\bRegister\w*TemplateComponent\w*\s*(?:<[^<>;]*>)?\s*\(')
ADDERS = r'Add\w*Component\w*'
ADDS_SIMPLE = re.compile(r'\b%s\s*<\s*(?:typename\s+)?([A-Za-z_][\w:]*)' % ADDERS)
TYPE_NAME = re.compile(r'\bTypeName\s*\(\s*\)\s*const\s*(?:override\s*)?\{[^{}]*\}')
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
IDENT = re.compile(r'[A-Za-z_][\w]*(?:::[A-Za-z_]\w*)*')
TEMPLATE_HEAD = re.compile(r'\btemplate\s*<')
ALIAS_SPEC = re.compile(r'\busing\s+([A-Za-z_]\w*)\s*=\s*(?:typename\s+)?([A-Za-z_][\w:]*\s*(?:<(?:[^<>;]|<(?:[^<>;]|<[^<>;]*>)*>)*>)?)\s*;')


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


KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'decltype', 'alignof', 'static_assert'}
DEFINITION = re.compile(r'\b([A-Za-z_]\w*)\s*\([^;{}()]*(?:\([^()]*\)[^;{}()]*)*\)\s*(?:const\s*)?(?:override\s*)?\{')


def registering(wrappers):
    names = ''.join('|' + re.escape(w) for w in sorted(wrappers))
    return re.compile(r'\b(?:Register\w*TemplateComponent\w*%s)\s*(?:<(?:[^<>;]|<[^<>;]*>)*>)?\s*\(' % names)


def registration_wrappers(text, known=()):
    """The functions of `text` that register a template component under a name they are
    given (a helper `Register<T>(name)` over RegisterTemplateComponent), and those over them."""
    wrappers = set()
    while True:
        calls = registering(set(known) | wrappers)
        more = set()
        for match in DEFINITION.finditer(text):
            name = match.group(1)
            if name in KEYWORDS or name in wrappers or name in more:
                continue
            body = text[match.end():closing(text, match.end(), '{', '}')]
            for call in calls.finditer(body):
                if not body[call.end():].lstrip().startswith('"'):
                    more.add(name)
                    break
        if not more:
            return wrappers
        wrappers |= more


def strip_registrations(text, wrappers=()):
    """The text without what registers template components, and what it registers: the
    registering calls (their lambdas and name strings included, and the calls of helpers that
    register under a name they are given), the factory functions they take by address, and
    the type names that components give themselves. The registrations are pairs of a name
    and the classes its call adds."""
    text = TYPE_NAME.sub('', text)
    out, at, factories, pairs = [], 0, set(), []
    for match in registering(wrappers).finditer(text):
        if match.start() < at:
            continue
        out.append(text[at:match.start()])
        at = closing(text, match.end(), '(', ')')
        call = text[match.start():at]
        named = STRING.search(call)
        classes = {n.split('::')[-1] for n in re.findall(r'^\w+\s*<\s*(?:typename\s+)?([\w:]+)', call)}
        classes.update(n.split('::')[-1] for n in ADDS_SIMPLE.findall(call))
        made = re.findall(r'&\s*([A-Za-z_]\w*)', text[match.end():at])
        factories.update(made)
        pairs.append((named.group(1) if named else None, classes, made))
    out.append(text[at:])
    text = ''.join(out)
    bodies = {}
    for name in factories:
        definition = re.compile(r'\b%s\s*\([^;{}()]*(?:\([^()]*\)[^;{}()]*)*\)\s*\{' % re.escape(name))
        found = definition.search(text)
        if found:
            end = closing(text, found.end(), '{', '}')
            bodies[name] = text[found.start():end]
            text = text[:found.start()] + text[end:]
    registrations = []
    for name, classes, made in pairs:
        for factory in made:
            classes.update(n.split('::')[-1] for n in ADDS_SIMPLE.findall(bodies.get(factory, '')))
        if name:
            registrations.append((name, classes))
    return text, registrations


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


def code_files(root, folders=CODE_ROOTS):
    files = subprocess.run(['git', 'ls-files', '--cached', '--others', '--exclude-standard', *folders],
                           cwd=root, capture_output=True, text=True, check=True).stdout.split()
    return [f for f in files if f.endswith(SOURCE) and os.path.exists(os.path.join(root, f))]


def split_top(text, separator=','):
    """The parts of `text` between separators outside angle brackets and parentheses."""
    parts, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in '<(':
            depth += 1
        elif c in '>)':
            depth -= 1
        elif c == separator and depth == 0:
            parts.append(text[start:i].strip())
            start = i + 1
    parts.append(text[start:].strip())
    return [p for p in parts if p]


def type_spec(text):
    """("Widgets::ProxyList", ["A", "B"]) of "Widgets::ProxyList<A, B>"."""
    text = re.sub(r'^(?:public|protected|private|virtual)\s+', '', text.strip())
    text = re.sub(r'^(?:public|protected|private|virtual)\s+', '', text)
    if '<' not in text:
        return text.strip(), []
    name = text[:text.index('<')].strip()
    return name, split_top(text[text.index('<') + 1:text.rindex('>')])


class ComponentClass:
    def __init__(self, name, scope, path, inherits, template):
        self.name, self.path = name, path
        self.namespace = scope.replace('::', '.')
        self.full = '%s.%s' % (self.namespace, name) if self.namespace else name
        self.specs = [type_spec(b) for b in split_top(inherits)]
        # A class template's parameters: (name, default or None).
        self.parameters = []
        for parameter in split_top(template.strip()[1:-1]) if template else []:
            declared, _, default = parameter.partition('=')
            words = re.findall(r'\w+', declared)
            self.parameters.append((words[-1] if words else '', default.strip() or None))
        self.base_parameters = set()  # the places of the parameters it derives from
        self.bases = []  # the full names of the classes it derives from

    def parameter_index(self, written):
        return next((i for i, (p, _) in enumerate(self.parameters) if p == written), None)


def class_tags(root):
    files = code_files(root, CLASS_ROOTS)
    command = ['ctags', '--languages=C++', '--langmap=C++:+.h', '--fields=+iKnsZ', '--fields-C++=+{template}',
               '--extras=-F', '-f', '-', '-L', '-']
    try:
        out = subprocess.run(command, cwd=root, input='\n'.join(files), capture_output=True, text=True,
                             check=True).stdout
    except (OSError, subprocess.CalledProcessError) as error:
        sys.exit('uncarried: universal-ctags is needed (scripts/install-deps.sh installs it): %s' % error)
    for line in out.splitlines():
        parts = line.split('\t')
        if line.startswith('!') or len(parts) < 4 or parts[3] not in ('class', 'struct'):
            continue
        fields = dict(p.split(':', 1) for p in parts[4:] if ':' in p)
        scope = fields.get('scope', '')
        scope = scope.split(':', 1)[1] if ':' in scope else scope
        scope = re.sub(r'(?:^|::)__anon\w*', '', scope).strip(':')
        yield ComponentClass(parts[0], scope, parts[1], fields.get('inherits', ''), fields.get('template', ''))


def component_classes(root):
    """Every class of src/ that derives from the engine's Component, by full name, each with
    the full names of the classes it derives from. A base given to a class template as an
    argument that the template derives from (CloneableComponent<Cell, MView>, or its default
    base) is a base too."""
    classes = list(class_tags(root))
    by_name = {}
    for c in classes:
        by_name.setdefault(c.name, []).append(c)

    def resolve(written, within):
        """The class a name written in `within` means: the qualification it is written with
        must match, and the one nearest in namespace wins."""
        parts = written.replace(' ', '').split('::')
        candidates = [c for c in by_name.get(parts[-1], [])
                      if c is not within and c.full.split('.')[-len(parts):] == parts]
        if not candidates:
            return None
        shared = lambda c: len(os.path.commonprefix([c.full.split('.'), within.namespace.split('.')]))
        return max(candidates, key=shared)

    changed = True
    while changed:  # which parameters each template derives from, through the templates it derives from
        changed = False
        for c in classes:
            for name, arguments in c.specs:
                own = c.parameter_index(name)
                used = {own} if own is not None else set()
                template = resolve(name, c) if own is None else None
                for j in template.base_parameters if template else ():
                    if j < len(arguments) and c.parameter_index(arguments[j]) is not None:
                        used.add(c.parameter_index(arguments[j]))
                if not used <= c.base_parameters:
                    c.base_parameters |= used
                    changed = True

    def bases_of(c):
        found = []
        for name, arguments in c.specs:
            if c.parameter_index(name) is not None:
                continue
            template = resolve(name, c)
            if template is None:
                continue
            found.append(template)
            for j in sorted(template.base_parameters):
                if j < len(arguments):
                    if c.parameter_index(arguments[j]) is None:
                        found.append(resolve(type_spec(arguments[j])[0], c))
                elif j < len(template.parameters) and template.parameters[j][1]:
                    found.append(resolve(type_spec(template.parameters[j][1])[0], template))
        return [b for b in found if b is not None]

    for c in classes:
        c.bases = list(dict.fromkeys(b.full for b in bases_of(c)))
    components = {BASE_COMPONENT}
    changed = True
    while changed:
        changed = False
        for c in classes:
            if c.full not in components and any(b in components for b in c.bases):
                components.add(c.full)
                changed = True
    templates = {}
    for c in classes:
        if c.base_parameters:
            templates.setdefault(c.name, set()).update(c.base_parameters)
    return {c.full: c for c in classes if c.full in components and c.path.startswith('src/')}, templates


def added_classes(specs, aliases, templates):
    """The short names of the classes that the added types are or derive from through a
    template argument or an alias: an added ControlledUnit<MasterAI> adds a MasterAI."""
    names, seen, pending = set(), set(), list(specs)
    while pending:
        spec = pending.pop()
        name, arguments = type_spec(spec)
        short = name.split('::')[-1]
        if not short or spec in seen:
            continue
        seen.add(spec)
        names.add(short)
        if short in aliases:
            pending.append(aliases[short])
        pending.extend(arguments[j] for j in templates.get(short, ()) if j < len(arguments))
    return names


def template_adders(texts):
    """The function templates that add a component of their type argument, directly or
    through another such template (GetBehavior<B> adds B; ChangeBehavior<B> calls it)."""
    heads = []
    for text in texts:
        for match in TEMPLATE_HEAD.finditer(text):
            close = closing(text, match.end(), '<', '>')
            parameters = re.findall(r'\b(?:class|typename)\s+(\w+)', text[match.end():close - 1])
            body_open = text.find('{', close)
            if not parameters or body_open < 0:
                continue
            header = text[close:body_open]
            name = re.search(r'\b(\w+)\s*\(', header)
            if name is None or ';' in header or re.match(r'\s*(?:class|struct)\b', header):
                continue
            body = text[body_open:closing(text, body_open + 1, '{', '}')]
            heads.append((name.group(1), parameters, body))
    adders = set()
    while True:
        calls = ADDERS + ''.join('|' + re.escape(a) for a in sorted(adders))
        more = {name for name, parameters, body in heads if name not in adders and any(
            re.search(r'\b(?:%s)\s*<\s*(?:typename\s+)?%s\s*[>,]' % (calls, re.escape(p)), body)
            for p in parameters)}
        if not more:
            return adders
        adders |= more


def added(root):
    """The types the client's code adds (as written: "Battle::Stun", "ControlledUnit<MasterAI>")
    and the aliases it makes, the strings it names outside registrations, and what the
    registrations add by name."""
    strings, aliases, sources, texts, registrations = set(), {}, {}, [], {}
    for path in code_files(root):
        try:
            with open(os.path.join(root, path), errors='replace') as handle:
                sources[path] = strip_cpp_comments(handle.read())
        except OSError:
            continue
    # A helper of a header registers wherever it is called; one of a source file only there.
    shared = set()
    for path, text in sources.items():
        if not path.endswith('.cpp'):
            shared |= registration_wrappers(text)
    for path, text in sources.items():
        wrappers = shared | (registration_wrappers(text, shared) if path.endswith('.cpp') else set())
        text, pairs = strip_registrations(text, wrappers)
        texts.append(text)
        for name, made in pairs:
            registrations.setdefault(name, set()).update(made)
    adds = re.compile(r'\b(?:%s)\s*<' % '|'.join([ADDERS] + [re.escape(a) for a in sorted(template_adders(texts))]))
    specs = set()
    for text in texts:
        for match in adds.finditer(text):
            specs.add(text[match.end():closing(text, match.end(), '<', '>') - 1].strip())
        for alias, named in ALIAS_SPEC.findall(text):
            aliases[alias] = named.strip()
        strings.update(STRING.findall(text))
    for path in glob.glob(os.path.join(root, 'content', 'lua', '**', '*.lua'), recursive=True):
        with open(path, errors='replace') as handle:
            strings.update(re.findall(r'["\']([\w.]+)["\']', handle.read()))
    return (specs, aliases), strings, registrations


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


def findings_of(names, classes, in_templates, added_classes, strings, registrations):
    """The registered names and the component classes that nothing puts on an object. A
    registered name is the class its registration adds, else the class its last part names."""
    made_by = {n: registrations.get(n) or {n.split('.')[-1]} for n in names}
    by_short = {}
    for name in names:
        for made in made_by[name]:
            by_short.setdefault(made, []).append(name)
    put = {n for n in names if n in in_templates or n in strings or made_by[n] & added_classes}
    # A class is its registered name's; one that no registered name ends with stands for itself.
    own = {full: [n for n in by_short.get(c.name, [])] or None for full, c in classes.items()}
    placed = {full for full, c in classes.items()
              if (any(n in put for n in own[full]) if own[full] else
                  full in strings or c.name in added_classes)}
    changed = True
    while changed:
        changed = False
        for full, c in classes.items():
            for base in c.bases:
                if full in placed and base in classes and base not in placed:
                    placed.add(base)
                    changed = True
    for full in classes:
        if full in placed and own[full]:
            put.update(own[full])
    registered_findings = {n for n in names if n not in put}
    class_findings = {full for full in classes if not own[full] and full not in placed}
    return sorted(registered_findings | class_findings)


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
    classes, templates = component_classes(args.root)
    (specs, aliases), strings, registrations = added(args.root)
    findings = findings_of(names, classes, carried(args.root), added_classes(specs, aliases, templates), strings,
                           registrations)
    known = set(names) | set(classes)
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
        if name not in known:
            print('%s: %s is listed but names no template component and no component class: take it off the list'
                  % (listed, name))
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
