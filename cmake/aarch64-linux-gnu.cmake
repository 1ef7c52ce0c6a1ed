# Cross build for 64-bit ARM Linux with Debian's cross compiler (g++-aarch64-linux-gnu) and
# the libraries' arm64 -dev packages installed beside the native ones (multiarch):
# `scripts/install-deps.sh arm64` installs them, `scripts/test-arm64.sh` builds and tests.
#
# The programs run under qemu-user, named here because a machine need not have the binfmt
# handler that would start them by themselves: ctest, test discovery and the build's own
# steps (the content compiler) run them through CMAKE_CROSSCOMPILING_EMULATOR. Its -L
# gives the cross compiler's C library loader; the other arm64 libraries are found in
# their multiarch folder, /usr/lib/aarch64-linux-gnu.
#
# The C library itself must come from the loader's folder too. The multiarch one
# (libc6:arm64, which the -dev packages bring) is a different Debian revision than the
# cross compiler's loader, and the two do not work together: a program's first
# pthread_create spins for ever, so every test that starts a thread (a connection's I/O
# thread) hung before its first line. LD_LIBRARY_PATH puts the loader's own C and C++
# libraries, the ones the programs were linked against, first.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(VEK_ARM64_SYSROOT /usr/aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${VEK_ARM64_SYSROOT} -E LD_LIBRARY_PATH=${VEK_ARM64_SYSROOT}/lib)

# Libraries and headers are looked up in the usual prefixes, where multiarch keeps each
# processor's libraries apart; the build-time programs (protoc, python) are the host's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# pkg-config reads the arm64 packages' files, and the processor-independent ones.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
