set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# The runnable program directory: ORVMAIN, ORVCALC.so and the data files.
set(ORVANTA_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)

# The distribution disk: the installer and all that it installs.
set(ORVANTA_DISK_DIR ${PROJECT_BINARY_DIR}/disks)

# Fused multiply-add would make the last pfennig depend on the processor.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -ffp-contract=off)
add_compile_definitions(QT_NO_KEYWORDS)
add_link_options(LINKER:--as-needed)

option(ORVANTA_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(ORVANTA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

option(ORVANTA_FUZZ "Build the targets of tests/fuzz for libFuzzer, which needs clang" OFF)
if(ORVANTA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# One folder of the tree as a static library. USES names all that the folder may include.
function(orvanta_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${name} STATIC ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()
