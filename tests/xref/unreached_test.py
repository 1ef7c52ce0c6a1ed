#!/usr/bin/env python3
"""The cross-reference check on a small tree: what only tests call is found, and so is what only
unreached code, the local peers or its own body name; what the program, a script or a template
names is reached, and so is what reached code and the code a generator emits call; const readers and listed methods pass, a
name on the lists is no use of it, and a listed method that something now calls is reported as
stale."""

import os
import subprocess
import sys
import tempfile
import textwrap

CHECK = sys.argv[1]

FILES = {
    'src/shop/ShopService.h': '''
        #pragma once
        class ShopService {
        public:
            ShopService();
            void Buy(int id);          // called by the program
            void OnRefresh();          // bound by a window template
            void Restock();            // called by a script
            void Forgotten();          // only a test calls it
            void LeftForScripts();     // listed with its reason
            void NowCalled();          // listed, but the program calls it now
            void Chained();            // only Forgotten calls it
            void Reached();            // only Buy calls it, which the program calls
            void ForPeers();           // only the local peers call it
            void Logged();             // only its own log line names it
            static ShopService Made(); // only the code a generator emits calls it
            int Count() const;         // a reader: not a behaviour
            // void Commented();       a name in a comment is no use
        };
        ''',
    'src/shop/ShopService.cpp': '''
        #include "ShopService.h"
        void ShopService::Forgotten() { Chained(); }
        void ShopService::Buy(int) { Reached(); }
        void ShopService::Logged() {
            Log("ShopService Logged");
        }
        ''',
    'tools/devserver/ShopPeer.cpp': 'void Serve(ShopService& s) { s.ForPeers(); }\n',
    'tools/protogen/gen.py': 'out.append("static ShopService shop = ShopService::Made();")\n',
    'app/main.cpp': '''
        #include "shop/ShopService.h"
        int main() { ShopService s; s.Buy(1); s.NowCalled(); /* s.Forgotten(); */ return s.Count(); }
        ''',
    'content/ui/windows/Shop.json': '{"click": "OnRefresh"}\n',
    'content/lua/shop.lua': 'service:Restock()\n-- service:Forgotten()\n',
    'tests/shop/ShopTest.cpp': 'void T(ShopService& s) { s.Forgotten(); s.LeftForScripts(); }\n',
    # The lists are read as lists only: a name listed there is not a use of it.
    'tools/xref/unreached-allowed/shop.txt':
        '# reasons\nShopService::LeftForScripts the scripts call it\nShopService::NowCalled was left\n',
}


def main():
    with tempfile.TemporaryDirectory() as root:
        for path, text in FILES.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as handle:
                handle.write(textwrap.dedent(text).lstrip('\n'))
        subprocess.run(['git', 'init', '-q', root], check=True)
        result = subprocess.run([sys.executable, CHECK, '--root', root, '--allowed',
                                 os.path.join(root, 'tools/xref/unreached-allowed')], capture_output=True, text=True)
        out = result.stdout
        failures = []
        if result.returncode != 1:
            failures.append('exit code %d, expected 1' % result.returncode)
        for expected in ('ShopService::Forgotten is called, subscribed or bound by nothing outside tests/',
                         'ShopService::Chained is called', 'ShopService::ForPeers is called',
                         'ShopService::Logged is called', 'ShopService::NowCalled is listed but no longer unreached'):
            if expected not in out:
                failures.append('missing: ' + expected)
        if 'LeftForScripts is listed but no longer unreached' in out:
            failures.append('a name on the list counted as a use of it')
        for reached in ('::Buy ', '::Reached ', '::OnRefresh ', '::Restock ', '::Count ', '::LeftForScripts ',
                        '::ShopService ', '::Made '):
            if reached in out:
                failures.append('reported although reached, read-only or listed: ' + reached)
        if failures:
            print(out)
            print('\n'.join(failures))
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
