# Compiler settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_DEBUG "-g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -D_GLIBCXX_ASSERTIONS")

add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 reports these falsely from inside std::string and std::optional when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What the game, the server and their tests are built with. The art packer goes without: it only runs during the build.
add_library(instrumented INTERFACE)
if(VEVIZIR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(instrumented INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(instrumented INTERFACE ${sanitizers})
endif()
if(VEVIZIR_FUZZ)
    target_compile_options(instrumented INTERFACE -fsanitize=fuzzer-no-link -O1
                           -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/FuzzIgnore.txt)
    target_link_options(instrumented INTERFACE -fsanitize=fuzzer-no-link)
endif()
