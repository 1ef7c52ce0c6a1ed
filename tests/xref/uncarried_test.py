#!/usr/bin/env python3
"""The component check on a small tree: a component a template carries, the program adds, a
class name the program hands over or a script names passes; one that only its registration,
its factory, its own type name or a test adds is found; a listed one passes, and a listed one
that is carried now or no longer registered is reported as stale."""

import os
import subprocess
import sys
import tempfile
import textwrap

CHECK = sys.argv[1]

TYPES = '''
    Vek.Shop.ShopCell
    Vek.Shop.Added
    Vek.Shop.ByName
    Vek.Shop.Scripted
    Vek.Shop.Forgotten
    Vek.Shop.Factory
    Vek.Shop.OnlyTests
    Vek.Shop.Listed
    Vek.Shop.NowCarried
    '''

FILES = {
    'src/shop/ShopParts.cpp': '''
        #include "shop/ShopParts.h"
        namespace {
        Engine::Component* MakeFactory(Engine::GameObject& node, const UI::TemplateTexts&) {
            return node.AddComponent<Factory>();
        }
        }
        void RegisterShopParts() {
            UI::RegisterTemplateComponent<ShopCell>("Vek.Shop.ShopCell");
            UI::RegisterTemplateComponent("Vek.Shop.Forgotten", [](Engine::GameObject& node) {
                return node.AddComponent<Forgotten>();
            });
            UI::RegisterTemplateComponentWithTexts("Vek.Shop.Factory", &MakeFactory);
            UI::RegisterTemplateComponent<Listed>("Vek.Shop.Listed");
        }
        void ShopView::Awake() { GetGameObject()->AddComponent<Shop::Added>(); }
        // node.AddComponent<OnlyTests>();  a comment adds nothing
        ''',
    'src/shop/ShopParts.h': '''
        class Forgotten : public Engine::CloneableComponent<Forgotten> {
            std::string_view TypeName() const override { return "Vek.Shop.Forgotten"; }
        };
        ''',
    'app/ShopWiring.cpp': 'void Plug(GameObject* o) { UI::AddTemplateClass(*o, "Vek.Shop.ByName"); }\n',
    'content/lua/shop.lua': 'Helper.AddComponent(obj, "Vek.Shop.Scripted")\n',
    'content/ui/windows/Shop.json':
        '{"prefab": "UI/Shop", "root": {"name": "Shop", "children": [{"name": "Cell", "components": '
        '[{"type": "UISprite"}, {"type": "Vek.Shop.ShopCell"}, {"type": "Vek.Shop.NowCarried"}]}]}}\n',
    'tests/shop/ShopTest.cpp': 'void T(GameObject* o) { o->AddComponent<OnlyTests>(); }\n',
    'tools/xref/uncarried-allowed.txt':
        '# reasons\nVek.Shop.Listed only scripts add it\nVek.Shop.NowCarried was left\n'
        'Vek.Shop.Gone its class was removed\n',
}


def main():
    with tempfile.TemporaryDirectory() as root:
        for path, text in FILES.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as handle:
                handle.write(textwrap.dedent(text).lstrip('\n'))
        types = os.path.join(root, 'types.txt')
        with open(types, 'w') as handle:
            handle.write(textwrap.dedent(TYPES).strip() + '\n')
        subprocess.run(['git', 'init', '-q', root], check=True)
        result = subprocess.run([sys.executable, CHECK, '--root', root, '--types', types, '--allowed',
                                 os.path.join(root, 'tools/xref/uncarried-allowed.txt')],
                                capture_output=True, text=True)
        out = result.stdout
        failures = []
        if result.returncode != 1:
            failures.append('exit code %d, expected 1' % result.returncode)
        for found in ('Forgotten', 'Factory', 'OnlyTests'):
            if 'Vek.Shop.%s is carried by no shipped template' % found not in out:
                failures.append('not found: ' + found)
        for stale in ('Vek.Shop.NowCarried is listed but is carried or added now',
                      'Vek.Shop.Gone is listed but no template component of that name is registered'):
            if stale not in out:
                failures.append('missing: ' + stale)
        for passed in ('ShopCell', 'Added', 'ByName', 'Scripted', 'Listed is'):
            if 'Vek.Shop.' + passed in out:
                failures.append('reported although carried, added or listed: ' + passed)
        if failures:
            print(out)
            print('\n'.join(failures))
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
