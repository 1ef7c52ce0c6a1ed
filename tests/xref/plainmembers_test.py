#!/usr/bin/env python3
"""The plain-member check on a small tree: in the Setup, ports, links and services structs a
plain pointer, a shared pointer, a std::function, a function pointer and an alias of a function
are found, also in a struct declared inside one; hooks, values, member functions, nested types
and the members of other structs pass."""

import os
import subprocess
import sys
import tempfile
import textwrap

CHECK = sys.argv[1]

FILES = {
    'src/shop/ShopPorts.h': '''
        #pragma once
        #include "core/Hook.h"
        using Loader = std::function<void(const std::string& name)>;
        class Audio;
        struct ShopPorts {
            Core::Hook<void(int id)> buy{"ShopPorts.buy"};   // a hook
            Core::Hook<Audio*> audio{"ShopPorts.audio"};     // a hook
            Audio* sound = nullptr;                          // found
            std::shared_ptr<Audio> music;                    // found
            std::function<int()> count;                      // found
            Loader load;                                     // found through the alias
            void (*report)(int code) = nullptr;              // found
            bool open = true;                                // a value
            std::vector<Audio*> sources;                     // a list, not a pointer
            struct Row { Audio* audio = nullptr; };          // a type, no member
            struct Chat {
                Core::Hook<void()> join{"ShopPorts.chat.join"};
                Audio* voice = nullptr;                      // found inside
            } chat;
            void Buy(int id) const { if (buy) buy(id); }     // a member function
            static ShopPorts& Current();
        };
        struct ShopRow { Audio* audio = nullptr; };          // not a ports struct
        class Mixer {
        public:
            struct Setup {
                std::shared_ptr<Audio> out;                  // found
            };
        };
        ''',
    'src/shop/ShopServices.h': '''
        #pragma once
        struct ShopServices {
            std::weak_ptr<Audio> later;                      // found
            Core::Hook<std::shared_ptr<Audio>> now{"ShopServices.now"};
        };
        ''',
}

FOUND = ['ShopPorts.sound is a plain pointer', 'ShopPorts.music is a plain pointer',
         'ShopPorts.count is a plain function', 'ShopPorts.load is a plain function',
         'ShopPorts.report is a plain function', 'ShopPorts.chat.voice is a plain pointer',
         'Mixer.Setup.out is a plain pointer', 'ShopServices.later is a plain pointer']
PASSED = ['.buy ', '.audio ', '.open ', '.sources ', 'Row.', '.join ', '.Buy ', 'ShopRow', '.now ', 'Current']


def main():
    with tempfile.TemporaryDirectory() as root:
        for path, text in FILES.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w') as handle:
                handle.write(textwrap.dedent(text).lstrip('\n'))
        result = subprocess.run([sys.executable, CHECK, '--root', root], capture_output=True, text=True)
        out = result.stdout
        failures = []
        if result.returncode != 1:
            failures.append('exit code %d, expected 1' % result.returncode)
        failures += ['missing: ' + expected for expected in FOUND if expected not in out]
        failures += ['reported although a hook, a value or no member: ' + name for name in PASSED if name in out]
        if 'plainmembers: %d finding(s)' % len(FOUND) not in out:
            failures.append('not %d findings' % len(FOUND))
        if failures:
            print(out)
            print('\n'.join(failures))
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
