#!/usr/bin/env python3
"""The component check on a small tree: a component a template carries, the program adds, a
class name the program hands over or a script names passes; one that only its registration,
its factory, its own type name or a test adds is found; a listed one passes, and a listed one
that is carried now or no longer registered is reported as stale. Component classes that no
registration names are found too, unless the program adds them (through a function template
that adds its type argument, an alias, or a template that derives from its argument) or a
class derived from them is put on an object; a class that only takes a component as a
template argument is none."""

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
        namespace Vek::Shop {
        class ShopCell : public Engine::CloneableComponent<ShopCell> {};
        class Forgotten : public Engine::CloneableComponent<Forgotten> {
            std::string_view TypeName() const override { return "Vek.Shop.Forgotten"; }
        };
        }
        ''',
    'engine/scene/Component.h': '''
        namespace Vek::Engine {
        class Component : public Object {};
        template <class Derived, class Base = Component>
        class CloneableComponent : public Base {};
        template <class... Args>
        class Signal {};
        }
        ''',
    'src/shop/ShopEffects.h': '''
        namespace Vek::Shop {
        class Glow : public Engine::Component {};
        class GlowBase : public Engine::Component {};
        class Sparkle : public Engine::CloneableComponent<Sparkle, GlowBase> {};
        class Unplaced : public Engine::Component {};
        class UnplacedBase : public Engine::Component {};
        class OnlyDerived : public UnplacedBase {};
        class Behaviour : public Engine::Component {};
        class Run : public Behaviour {};
        class Walk : public Behaviour {};
        template <class Cell, class Base>
        class CellList : public Engine::CloneableComponent<CellList<Cell, Base>, Base> {};
        class ListBase : public Engine::Component {};
        class Lister : public CellList<ShopCell, ListBase> {};
        class ListedEffect : public Engine::Component {};
        class CellSignal : public Engine::Signal<Glow*> {};
        class Owner {
            template <class B>
            B* Become() { return GetGameObject()->AddComponent<B>(); }
            template <class B>
            B* Switch() { return Become<B>(); }
        };
        using Twinkle = Glow;
        template <class Base>
        class Controlled : public Base {};
        class Lord : public Engine::Component {};
        using LordUnit = Controlled<Lord>;
        }
        ''',
    'src/shop/ShopEffects.cpp': '''
        void Owner::Start() {
            Switch<Shop::Run>();
            GetGameObject()->AddComponent<Sparkle>();
            GetGameObject()->AddComponent<Twinkle>();
            GetGameObject()->AddComponent<Lister>();
            GetGameObject()->AddComponent<LordUnit>();
        }
        ''',
    'app/ShopWiring.cpp': 'void Plug(GameObject* o) { UI::AddTemplateClass(*o, "Vek.Shop.ByName"); }\n',
    'content/lua/shop.lua': 'Helper.AddComponent(obj, "Vek.Shop.Scripted")\n',
    'content/ui/windows/Shop.json':
        '{"prefab": "UI/Shop", "root": {"name": "Shop", "children": [{"name": "Cell", "components": '
        '[{"type": "UISprite"}, {"type": "Vek.Shop.ShopCell"}, {"type": "Vek.Shop.NowCarried"}]}]}}\n',
    'tests/shop/ShopTest.cpp': 'void T(GameObject* o) { o->AddComponent<OnlyTests>(); }\n',
    'tools/xref/uncarried-allowed.txt':
        '# reasons\nVek.Shop.Listed only scripts add it\nVek.Shop.NowCarried was left\n'
        'Vek.Shop.Gone its class was removed\nVek.Shop.ListedEffect only scripts add it\n'
        'Vek.Shop.Sparkle was left\n',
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
        for found in ('Forgotten', 'Factory', 'OnlyTests', 'Unplaced', 'UnplacedBase', 'OnlyDerived', 'Walk'):
            if 'Vek.Shop.%s is carried by no shipped template' % found not in out:
                failures.append('not found: ' + found)
        for stale in ('Vek.Shop.NowCarried is listed but is carried or added now',
                      'Vek.Shop.Sparkle is listed but is carried or added now',
                      'Vek.Shop.Gone is listed but names no template component and no component class'):
            if stale not in out:
                failures.append('missing: ' + stale)
        for passed in ('ShopCell', 'Added', 'ByName', 'Scripted', 'Listed is', 'ListedEffect', 'Glow ',
                       'GlowBase', 'Behaviour', 'Run', 'CellList', 'ListBase', 'Lister', 'CellSignal', 'Owner', 'Lord ',
                       'Controlled'):
            if 'Vek.Shop.' + passed in out:
                failures.append('reported although carried, added or listed: ' + passed)
        if failures:
            print(out)
            print('\n'.join(failures))
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
