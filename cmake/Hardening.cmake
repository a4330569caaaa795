# The hardening flags Debian builds its packages with (what dpkg-buildflags gives), for every
# target of every build: checked string and memory functions, stack protection, format checks,
# position-independent programs and a read-only relocation table resolved at start.

# -D_FORTIFY_SOURCE=2 swaps memcpy and kin for checking variants, which needs optimization (glibc
# warns without it). Under the sanitizers it is left out: AddressSanitizer intercepts the plain
# functions, and the fortified variants would slip past its checks.
string(FIND "${CMAKE_CXX_FLAGS}" "-fsanitize=" sanitized)
if(sanitized EQUAL -1 AND NOT TESSAVIEW_FUZZ)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)

# Programs built as position-independent executables, so that their addresses are randomized.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# Relocations resolved at start and their table made read-only.
add_link_options(LINKER:-z,relro LINKER:-z,now)
